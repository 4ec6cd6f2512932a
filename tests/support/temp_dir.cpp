#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vedo::testing {

bool TempDir::Make() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vedo-test-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  dir = pattern;
  return true;
}

void TempDir::Remove() {
  if (!savedCurrent_.empty()) std::filesystem::current_path(savedCurrent_);
  savedCurrent_.clear();
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  dir.clear();
}

void TempDirTest::SetUp() {
  ASSERT_TRUE(Make()) << "no temporary directory";
}

void TempDirTest::TearDown() {
  Remove();
}

std::string TempDir::Path(std::string_view name) const {
  return dir + "/" + std::string(name);
}

void TempDir::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << Path(name);
}

std::string TempDir::ReadFile(std::string_view name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDir::EnterDirectory(std::string_view folder) {
  if (savedCurrent_.empty()) savedCurrent_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder.empty() ? dir : Path(folder));
}

}  // namespace vedo::testing
