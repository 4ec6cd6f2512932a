// Prints an open help file back in its source form, so that it can be read
// and compared: compiling the printout of a compiled source gives the same
// file again. Topic keys are made up as t1, t2, ... since files keep none.
#pragma once

#include <string>

#include "help/help_file.h"

namespace vedo::vedohelp {

// The source text; false, with the reason, when a table or a topic cannot be
// read or a text holds bytes the source form cannot express.
bool PrintHelpFile(help::HelpReader& reader, std::string& source, std::string& reason);

}  // namespace vedo::vedohelp
