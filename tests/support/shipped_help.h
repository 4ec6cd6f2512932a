// The help source the program ships, read from the source tree that the
// test runner names in VEDO_SOURCE_DIR (ctest and `make test` set it).
#pragma once

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace vedo::testing {

// The source; empty, with why in missing, when there is none to read.
inline std::string ShippedHelpSource(std::string& missing) {
  const char* root = std::getenv("VEDO_SOURCE_DIR");
  if (!root || !*root) {
    missing = "VEDO_SOURCE_DIR is not set, so the shipped help source cannot be found";
    return {};
  }
  const std::string path = std::string(root) + "/data/help/vedo.help";
  std::string text = ReadWholeFile(path);
  if (text.empty()) missing = "no help source at " + path + " (from VEDO_SOURCE_DIR)";
  return text;
}

}  // namespace vedo::testing
