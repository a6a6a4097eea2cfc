#pragma once
// The details window's headless test bench: a loopback movie site, the real HTTP service, the
// headless toolkit and the program around them, and the window's three boxes as read back.

#include <gtest/gtest.h>

#include <memory>

#include "DetailsProgram.h"
#include "MovieSite.h"
#include "details/DetailsWindow.h"
#include "platform/inet/CurlInternetService.h"
#include "platform/toolkit/HeadlessToolkit.h"

namespace cinevora::test {

class DetailsFixture : public ::testing::Test {
 protected:
  Text Links() { return toolkit.GetEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX); }
  Text Description() { return toolkit.GetEditText(DETAILS_WINDOW, DESCRIPTION_BOX); }
  Bytes Poster() { return toolkit.GetPicture(DETAILS_WINDOW, POSTER_BOX); }

  MovieSite site;
  std::unique_ptr<InternetService> inet = MakeCurlInternetService();
  HeadlessToolkit toolkit{*inet};
  DetailsProgram parts{toolkit, *inet, site};
  Program& program = parts.program;
};

}  // namespace cinevora::test
