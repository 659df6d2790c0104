#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/options_window.h"
#include "support/recording_messages.h"
#include "support/sample_copy.h"
#include "support/temp_folder.h"

namespace kestro::testing {

inline const std::string kSampleData = std::string(KESTRO_SOURCE_DIR) + "/data/sample/";

// A main window whose message boxes are recorded, with a settings file in a fresh folder.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { main_.setMessages(&messages_); }

  // A settings file on the given data folder with the given extra lines.
  void WriteSettings(const std::string& extra, const std::string& dataFolder = kSampleData) {
    temp_.Write("Kestro.ini", "[Options]\r\nDataPath=" + dataFolder +
                                  "\r\nSpeed=120\r\nGPH=9\r\nFOB=48\r\n" + extra);
  }

  TempFolder temp_;
  std::filesystem::path folder_ = temp_.path();
  std::filesystem::path settings_ = temp_ / "Kestro.ini";
  RecordingMessages messages_;
  TMain main_;
};

// A main window with its options applied on a copy of the sample data folder that the test may
// change (chart files are written when a chart is shown).
class SampleFolderWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    CopySampleData(folder_ / "data");
    WriteSettings("", (folder_ / "data").string() + "/");
    options_ = std::make_unique<TOptions>(main_, settings_);
    ASSERT_FALSE(main_.state().airports.NameIndex.empty());
  }

  std::unique_ptr<TOptions> options_;
};

}  // namespace kestro::testing
