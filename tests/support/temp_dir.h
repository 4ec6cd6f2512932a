// A fresh temporary directory for each test, removed with everything in it
// afterwards; the test may work inside it as the current directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vedo::testing {

// The directory itself, for fixtures of any kind.
class TempDir {
 public:
  // False when no directory could be made.
  bool Make();
  // Removes it and gives back the current directory it replaced.
  void Remove();

  // The full path of a name inside the directory.
  std::string Path(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::string ReadFile(std::string_view name) const;
  // Makes the directory, or a folder inside it, current until it is removed.
  void EnterDirectory(std::string_view folder = {});

  std::string dir;

 private:
  std::string savedCurrent_;
};

class TempDirTest : public ::testing::Test, public TempDir {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace vedo::testing
