/*
 * Keeps each thread's last transfer error in a function-local thread_local string, which is made
 * on that thread's first use.
 */
#include "platform/inet/TransferError.h"

namespace cinevora {
namespace {

std::string& ThreadError() {
  thread_local std::string error;
  return error;
}

}  // namespace

const std::string& LastTransferError() { return ThreadError(); }

void NoteTransferError(std::string error) { ThreadError() = std::move(error); }

}  // namespace cinevora
