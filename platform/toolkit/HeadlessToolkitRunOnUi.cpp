// HeadlessToolkit::RunOnUiThread. The test thread plays the user-interface thread only while it
// injects events, so a worker's routine runs where it is called, like an event handler.

#include "platform/toolkit/HeadlessToolkit.h"

namespace cinevora {

void HeadlessToolkit::RunOnUiThread(const std::function<void()>& routine) { routine(); }

}  // namespace cinevora
