// A fresh temporary directory for each test, removed with everything in it
// afterwards; the test may work inside it as the current directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vedo::testing {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The full path of a name inside the directory.
  std::string Path(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::string ReadFile(std::string_view name) const;
  // Makes the directory, or a folder inside it, current until the test ends.
  void EnterDirectory(std::string_view folder = {});

  std::string dir;

 private:
  std::string savedCurrent_;
};

}  // namespace vedo::testing
