#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vedo::testing {

void TempDirTest::SetUp() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vedo-test-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "no temporary directory";
  dir = pattern;
}

void TempDirTest::TearDown() {
  if (!savedCurrent_.empty()) std::filesystem::current_path(savedCurrent_);
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}

std::string TempDirTest::Path(std::string_view name) const {
  return dir + "/" + std::string(name);
}

void TempDirTest::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << Path(name);
}

std::string TempDirTest::ReadFile(std::string_view name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDirTest::EnterDirectory(std::string_view folder) {
  if (savedCurrent_.empty()) savedCurrent_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder.empty() ? dir : Path(folder));
}

}  // namespace vedo::testing
