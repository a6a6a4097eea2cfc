#pragma once
// Fills DetailsWindow from the movie selected in MainWindow's list.

#include <optional>

#include "details/LinkBoxWrites.h"
#include "platform/inet/InternetService.h"
#include "program/Program.h"
#include "program/SiteAddresses.h"
#include "program/SiteProfile.h"
#include "text/Text.h"

namespace cinevora {

// What DetailsWindow shows once the movie's requests are done.
struct DetailsContent {
  Bytes poster;                     // the fetched poster, or the default one when none came
  LinkBoxWrites links;              // the link box's writes, in order
  std::optional<Text> description;  // none when the poster failed: the box keeps its content
};

// Fetches the movie page at `pageAddress` and its poster, has DownloadLinkExtractor fetch the
// links, and cuts and strips the description, all with `profile`'s markers. A poster that cannot be
// fetched (also when the page itself cannot be) gives the default poster and no description; a
// description that strips to nothing reads "暂无信息". Any thread; blocks while its three to five
// requests run one after another.
DetailsContent ReadDetails(InternetService& inet, const SiteAddresses& addresses,
                           const SiteProfile& profile, const Text& pageAddress);

// DetailsWindow's creation handler. Names the window after the selected movie's title at once,
// then reads the movie's content on a worker and fills the window with it on the user-interface
// thread, unless the window was closed meanwhile (program.DetailsGeneration has moved on): then
// the content is dropped. UI thread; returns without waiting for the network.
void DetailsReader(Program& program);

}  // namespace cinevora
