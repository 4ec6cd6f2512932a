// A fresh temporary directory, removed with everything in it afterwards;
// the test may work inside it as the current directory.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vedo::testing {

// Every byte of the file at path; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

class TempDir {
 public:
  TempDir();
  // Gives back the current directory it was entered from, then removes it.
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The full path of a name inside the directory.
  std::string Path(std::string_view name) const;
  void WriteFile(std::string_view name, std::string_view bytes) const;
  std::string ReadFile(std::string_view name) const;
  // Every name in the directory, sorted.
  std::vector<std::string> Names() const;
  // Makes the directory, or a folder inside it, current until it is removed.
  void Enter(std::string_view folder = {});

  const std::string& Directory() const { return dir_; }

 private:
  std::string dir_;
  std::string savedCurrent_;
};

class TempDirTest : public ::testing::Test {
 protected:
  std::string Path(std::string_view name) const { return temp_.Path(name); }
  void WriteFile(std::string_view name, std::string_view bytes) const {
    temp_.WriteFile(name, bytes);
  }
  std::string ReadFile(std::string_view name) const { return temp_.ReadFile(name); }
  std::vector<std::string> Names() const { return temp_.Names(); }
  void EnterDirectory(std::string_view folder = {}) { temp_.Enter(folder); }

 private:
  TempDir temp_;

 protected:
  const std::string& dir = temp_.Directory();
};

}  // namespace vedo::testing
