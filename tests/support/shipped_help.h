// The help source the program ships, read from the source tree that the
// test runner names in VEDO_SOURCE_DIR; empty when it names none.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vedo::testing {

inline std::string ShippedHelpSource() {
  const char* root = std::getenv("VEDO_SOURCE_DIR");
  if (!root || !*root) return {};
  std::ifstream file(std::string(root) + "/data/help/vedo.help", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace vedo::testing
