#pragma once
// The program object: the platform services and the program-wide state that the routines share.
// One instance per run of the program (tests build a fresh one per case); nothing of it lives in
// hidden globals.

#include <atomic>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>

#include "platform/toolkit/Toolkit.h"
#include "program/SiteAddresses.h"
#include "program/SiteProfile.h"
#include "text/Text.h"

namespace cinevora {

class InternetService;
class SkinLibrary;
class Drive;

// A file fetched on a worker: its bytes, and why the transfer failed when it did (empty after a
// success).
struct FetchedFile {
  Bytes body;
  std::string transferError;
};

struct Program {
  Toolkit& toolkit;
  InternetService& inet;
  SkinLibrary& skin;
  Drive& drive;
  SiteAddresses addresses;
  // What the catalogue and the details window cut the site's pages with.
  SiteProfile profile = BuiltInSiteProfile();

  // Program-wide state. ExpectedVersion, FetchedVersion and SpinnerFontHandle are touched on the
  // user-interface thread only; SpinnerGlyph too, but it is atomic so tests may read it anywhere.
  Text ExpectedVersion{};
  Text FetchedVersion{};
  std::atomic<int> SpinnerGlyph{0};
  FontHandle SpinnerFontHandle = 0;
  // The update file, when the start fetches it on a worker while MainWindow is built: the update
  // check takes it from here instead of downloading it. Set and taken on the UI thread.
  std::future<FetchedFile> UpdateDownload{};

  // Generation of the newest category run: a run whose number is no longer the newest stops at
  // its next step and never touches the window again.
  std::atomic<std::uint64_t> CategoryGeneration{0};
  // Held by a category run while it checks its generation and writes the movie list, so that a
  // newer run's clearing never falls between an older run's check and its row. Never held while
  // a message box is open; the user-interface thread never takes it.
  std::mutex CategoryListMutex{};

  // Moves on when a DetailsWindow is created and when it closes: a details reader hands its
  // content to the window only while the number is still the one its window was created with, so
  // a result for a window the user closed meanwhile is dropped.
  std::atomic<std::uint64_t> DetailsGeneration{0};
};

}  // namespace cinevora
