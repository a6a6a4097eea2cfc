#include "app/UpdateCheck.h"

#include <cstdio>
#include <future>
#include <memory>
#include <string>

#include "platform/codepage/Codepage.h"
#include "platform/inet/TransferError.h"
#include "program/Program.h"

namespace cinevora {
namespace {

// Why the check failed, in a few words: the transfer's error, else what the server answered.
std::string FailureReason(const FetchedFile& fetched) {
  if (!fetched.transferError.empty()) return fetched.transferError;
  const std::size_t bodyBytes = fetched.body.size();
  if (bodyBytes == 0) return "empty answer";
  return "the answer is not the expected version (" + std::to_string(bodyBytes) +
         (bodyBytes == 1 ? " byte)" : " bytes)");
}

// One line on stderr for whoever started the program from a terminal or reads the journal: the
// boxes only say "update", which hides an unreachable server.
void ReportFailedCheck(const Text& address, const FetchedFile& fetched) {
  std::fprintf(stderr, "cinevora: update check failed: %s: %s\n", address.c_str(),
               FailureReason(fetched).c_str());
}

Text UpdateFileAddress(const Program& program) { return program.addresses.updateBase + "/qatrelux.txt"; }

// The plain download of `address` on the calling thread, with its transfer error.
FetchedFile Fetch(Toolkit& toolkit, const Text& address) {
  NoteTransferError({});
  FetchedFile fetched;
  fetched.body = toolkit.PlainDownload(address);
  fetched.transferError = LastTransferError();
  return fetched;
}

}  // namespace

void StartUpdateDownload(Program& program) {
  auto promise = std::make_shared<std::promise<FetchedFile>>();
  program.UpdateDownload = promise->get_future();
  program.toolkit.StartThread([&toolkit = program.toolkit, address = UpdateFileAddress(program),
                               promise] { promise->set_value(Fetch(toolkit, address)); });
}

bool UpdateCheckPassed(const Program& program) {
  return program.FetchedVersion == program.ExpectedVersion;
}

bool UpdateCheck(Program& program) {
  Toolkit& toolkit = program.toolkit;
  const Text& updateBase = program.addresses.updateBase;
  const Text address = UpdateFileAddress(program);
  const FetchedFile fetched =
      program.UpdateDownload.valid() ? program.UpdateDownload.get() : Fetch(toolkit, address);
  program.FetchedVersion = TextFromBytes(fetched.body);
  if (UpdateCheckPassed(program)) return true;
  ReportFailedCheck(address, fetched);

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
