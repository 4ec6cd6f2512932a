/*
 * Gives a test its own directory under TMPDIR or /tmp and reads and writes files there by bare
 * name. A failed creation is reported as a test failure and leaves dir_ empty, which the
 * destructor checks before it removes anything.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vedo::testing {

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vedo-test-XXXXXX";
  // mkdtemp writes the unique name over the six X's, so pattern must be a writable string and
  // holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "no temporary directory";
    return;
  }
  dir_ = pattern;
}

TempDir::~TempDir() {
  // Leave the directory before it is deleted, or the process would be left in a current directory
  // that no longer exists.
  if (!savedCurrent_.empty()) std::filesystem::current_path(savedCurrent_);
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string TempDir::Path(std::string_view name) const {
  return dir_ + "/" + std::string(name);
}

void TempDir::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << Path(name);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempDir::ReadFile(std::string_view name) const { return ReadWholeFile(Path(name)); }

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void TempDir::Enter(std::string_view folder) {
  // Only the first call saves, so after Enter("a") and Enter("b") the destructor still returns to
  // where the test began.
  if (savedCurrent_.empty()) savedCurrent_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder.empty() ? dir_ : Path(folder));
}

}  // namespace vedo::testing
