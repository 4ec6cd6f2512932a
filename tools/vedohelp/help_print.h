// Prints an open help file back in its source form, so that it can be read
// and compared: compiling the printout of a compiled source gives the same
// file again. Topic keys are made up as t1, t2, ... since files keep none.
#pragma once

#include <string>

#include "help/file/help_file.h"

namespace vedo::vedohelp {

// The source text, always as much of it as can be read. False, with the
// reason of the first fault, when the index order cannot be read or a topic's
// text cannot be read or holds bytes the source form cannot express; a
// comment stands in the source in place of what is missing.
bool PrintHelpFile(help::HelpReader& reader, std::string& source, std::string& reason);

}  // namespace vedo::vedohelp
