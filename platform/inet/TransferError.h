#pragma once
// Why the last transfer of the calling thread failed, for a caller that reports failures in words
// (the update check writes it to stderr). The request calls themselves only say yes or no.

#include <string>

namespace cinevora {

// libcurl's description of the last failed transfer on this thread ("Couldn't connect to
// server"), or why libcurl could not be loaded ("cannot load libcurl from libcurl.so.4: " and the
// dynamic loader's reason); empty when the last transfer succeeded or none ran. Thread-local, so one thread's
// failure never shows up in another's report.
const std::string& LastTransferError();

// Records the outcome of a transfer on this thread; an empty text marks a success. Called by the
// transfer itself.
void NoteTransferError(std::string error);

}  // namespace cinevora
