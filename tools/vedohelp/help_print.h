// Prints an open help file back in its source form, so that it can be read
// and compared: compiling the printout gives a file that the viewer shows
// exactly as the printed one, byte for byte where the source can say it.
// Topic keys are made up as t1, t2, ... since files keep none.
#pragma once

#include <string>
#include <vector>

#include "help/file/help_file.h"

namespace vedo::vedohelp {

// What print makes of a file: the source, and a line for each kind of thing
// the viewer does not show and the source therefore leaves out.
struct PrintedHelp {
  std::string source;
  std::vector<std::string> warnings;
};

// The source of the whole file, or false with the reason: a count that the
// file's size cannot back (refused before anything else is read), or a text
// whose markup the source form cannot express. Work and output are bounded
// by the file's size. A topic whose text cannot be read is printed, as the
// viewer treats it, as a topic without text.
bool PrintHelpFile(help::HelpReader& reader, PrintedHelp& printed, std::string& reason);

}  // namespace vedo::vedohelp
