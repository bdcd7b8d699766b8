// A fixture for start-up tests: fresh state, a headless console, and a temporary directory
// as the current directory, where a test puts KOB.CFG or KOB.000.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/state.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "support/fresh_program.h"

namespace kob::shell {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::FreshProgram();
    home_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kob-shell-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    std::filesystem::current_path(directory_);
    console_ = std::make_unique<con::Headless>();
  }
  void TearDown() override {
    console_.reset();
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(directory_);
    sys::ResetForTests();
  }

  // Writes a file into the current directory, byte for byte.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }

  con::Headless& Console() { return *console_; }
  std::string Directory() const { return directory_.string(); }

 private:
  std::filesystem::path home_, directory_;
  std::unique_ptr<con::Headless> console_;
};

}  // namespace kob::shell
