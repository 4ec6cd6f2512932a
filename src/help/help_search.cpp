#include "help/help_search.h"

#include <vector>

#include "platform/file_paths.h"

namespace vedo::help {

bool FindHelpFileFrom(std::string_view name, std::string_view programDirectory,
                      std::string_view pathList, std::string& path) {
  path = std::string(name);
  if (name.empty()) return false;
  std::vector<std::string> candidates{std::string(name)};
  // An absolute name names one place only.
  if (name.front() != '/') {
    if (!programDirectory.empty()) candidates.push_back(platform::JoinPath(programDirectory, name));
    const std::string data = platform::DataDirectory(programDirectory);
    if (!data.empty()) candidates.push_back(platform::JoinPath(data, name));
    for (const std::string& directory : platform::SplitPathList(pathList))
      candidates.push_back(platform::JoinPath(directory, name));
  }
  for (const std::string& candidate : candidates) {
    if (platform::FileExists(candidate)) {
      path = candidate;
      return true;
    }
  }
  return false;
}

bool FindHelpFile(std::string_view name, std::string_view programDirectory, std::string& path) {
  return FindHelpFileFrom(name, programDirectory, platform::GetEnv("PATH"), path);
}

}  // namespace vedo::help
