#include "app/UpdateCheck.h"

#include <cstdio>
#include <string>

#include "platform/codepage/Codepage.h"
#include "platform/inet/TransferError.h"
#include "program/Program.h"

namespace cinevora {
namespace {

// Why the check failed, in a few words: the transfer's error, else what the server answered.
std::string FailureReason(std::size_t bodyBytes) {
  if (const std::string& error = LastTransferError(); !error.empty()) return error;
  if (bodyBytes == 0) return "empty answer";
  return "the answer is not the expected version (" + std::to_string(bodyBytes) +
         (bodyBytes == 1 ? " byte)" : " bytes)");
}

// One line on stderr for whoever started the program from a terminal or reads the journal: the
// boxes only say "update", which hides an unreachable server.
void ReportFailedCheck(const Text& address, std::size_t bodyBytes) {
  std::fprintf(stderr, "cinevora: update check failed: %s: %s\n", address.c_str(),
               FailureReason(bodyBytes).c_str());
}

}  // namespace

bool UpdateCheckPassed(const Program& program) {
  return program.FetchedVersion == program.ExpectedVersion;
}

bool UpdateCheck(Program& program) {
  Toolkit& toolkit = program.toolkit;
  const Text& updateBase = program.addresses.updateBase;
  const Text address = updateBase + "/qatrelux.txt";
  NoteTransferError({});
  const Bytes body = toolkit.PlainDownload(address);
  program.FetchedVersion = TextFromBytes(body);
  if (UpdateCheckPassed(program)) return true;
  ReportFailedCheck(address, body.size());

  // Any Yes skips the remaining boxes; every path ends in the browser and the program's end.
  if (toolkit.MessageBox(Gbk("系统发现最新版本，请下载最新的版本。"), MB_STYLE_YES_NO_QUESTION) !=
          MB_RESULT_YES &&
      toolkit.MessageBox(Gbk("当前不是最新版本，请下载最新的版本。"), MB_STYLE_YES_NO_QUESTION) !=
          MB_RESULT_YES) {
    toolkit.MessageBox(Gbk("很抱歉，当前版本已失效停用，请下载最新版本使用。"),
                       MB_STYLE_OK_INFORMATION);
  }
  toolkit.OpenUrl(updateBase);
  toolkit.EndProgram(0);
  return false;
}

}  // namespace cinevora
