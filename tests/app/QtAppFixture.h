#pragma once
// One whole program on the Qt toolkit (offscreen) for every Qt test of this binary: the start-up
// has run against a loopback update server and MainWindow stays up from the first test to the
// last, as it would for a user.

#include <gtest/gtest.h>

#include "platform/drive/Drive.h"
#include "platform/inet/InternetService.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/toolkit/QtToolkit.h"
#include "program/Program.h"
#include "tests/skin/SkinTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace cinevora::testing {

class QtAppTest : public ::testing::Test {
 protected:
  // Builds the program and runs its start-up once per process, whichever suite comes first. The
  // toolkit and the skin stay until the process ends, as in the program; the server and the
  // scratch drive C go after the last test.
  static void SetUpTestSuite();

  void SetUp() override { ASSERT_TRUE(started_); }

  static inline skintest::ScratchFolder* scratch_ = nullptr;
  static inline LoopbackServer* server_ = nullptr;
  static inline InternetService* inet_ = nullptr;
  static inline QtToolkit* toolkit_ = nullptr;
  static inline Drive* drive_ = nullptr;
  static inline SkinLibrary* skin_ = nullptr;
  static inline Program* program_ = nullptr;
  static inline bool started_ = false;
};

}  // namespace cinevora::testing
