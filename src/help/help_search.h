// Where the help file is: as named, in the program's own directory, in the
// program's data directory (../share/vedo/ from it), then along PATH.
#pragma once

#include <string>
#include <string_view>

namespace vedo::help {

// True with the path of the first place that holds the file; false, with
// the name unchanged, when none does. An empty name is found nowhere.
// programDirectory is the directory of the running program (empty when it
// is not known), PATH the environment's.
bool FindHelpFile(std::string_view name, std::string_view programDirectory, std::string& path);
// The same along a given PATH value.
bool FindHelpFileFrom(std::string_view name, std::string_view programDirectory,
                      std::string_view pathList, std::string& path);

}  // namespace vedo::help
