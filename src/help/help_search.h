// Where the help file is: as named, in the program's own directory, in the
// program's data directory (../share/vedo/ from it), then along PATH.
#pragma once

#include <string>
#include <string_view>

namespace vedo::help {

// True with the path of the first place that holds the file; false, with
// the name unchanged, when none does. An empty name is found nowhere.
bool FindHelpFile(std::string_view name, std::string& path);
// The same from a given program directory and PATH value.
bool FindHelpFileFrom(std::string_view name, std::string_view programDirectory,
                      std::string_view pathList, std::string& path);

// Tests run the program without a help file beside the test binary.
void SetHelpProgramDirectoryForTests(std::string directory);
void ResetHelpSearchForTests();

}  // namespace vedo::help
