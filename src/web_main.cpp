// VEDO in a web page: a web console, then the shell. The page has put the
// data files in place (page.cmake) and made the working directory the one
// on the browser's storage before this starts; that is the program's home
// too.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#include "platform/file_paths.h"
#include "platform/pc.h"
#include "platform/web/web_console.h"
#include "shell/program.h"

namespace {
// Where page.cmake preloads the data files.
constexpr const char* WebDataDirectory = "/vedo/share/vedo";
}  // namespace

int main() {
  // Emscripten starts with a mask of 0777, which would make every new file
  // unreadable; a file the program writes is the user's as on a desktop.
  umask(022);
  // The learner's home is the directory kept in the browser's storage, so
  // that the journal under it survives a reload and is shared by the tabs
  // as the register is.
  char home[PATH_MAX];
  if (getcwd(home, sizeof home)) setenv("HOME", home, 1);
  const char* clock = std::getenv("VEDO_CLOCK");
  vedo::platform::web::WebConsole console(clock && std::string_view(clock) == "pauses"
                                              ? vedo::platform::web::WebClock::Pauses
                                              : vedo::platform::web::WebClock::Page,
                                          WebDataDirectory);
  // The PC of the run, on the page: installed until main returns.
  const vedo::platform::Pc pc{&console};
  const int exitCode = vedo::shell::RunProgram(vedo::platform::ProgramDirectory());
  console.Shutdown();
  return exitCode;
}
