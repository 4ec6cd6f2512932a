#include "shell/command_line.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_paths.h"

namespace vedo::shell {

namespace {

// Where this copy of the program looks for its data, as the user would
// write the path.
std::string ShownDataDirectory() {
  const std::string programDirectory = platform::ProgramDirectory();
  if (programDirectory.empty()) return "../share/vedo/ beside the program";
  std::error_code error;
  const std::filesystem::path data =
      std::filesystem::weakly_canonical(platform::DataDirectory(programDirectory), error);
  return (error ? platform::DataDirectory(programDirectory) : data.string()) + "/";
}

// The text of --help, with this copy's data directory.
std::string UsageText() {
  const std::string data = ShownDataDirectory();
  const char* const format =
               "Usage: vedo [--help | --version]\n"
               "\n"
               "VEDO is a touch-typing tutor for Russian and English on an 80 x 25 colour\n"
               "text screen: exercises graded by keyboard row, per-letter error counts,\n"
               "speed and points, a results register and a help viewer. It needs a\n"
               "terminal of at least 80 x 25 and a UTF-8 locale. Its menus, help and\n"
               "texts are in Russian; the English exercises are switched on under\n"
               "Параметры -> Предлагаемый текст.\n"
               "\n"
               "Keys a terminal lacks:\n"
               "  Ctrl-\\           Ctrl-Break: ends the program (status 130) while an\n"
               "                   exercise or a message waits for a key, and from the\n"
               "                   notice of a window too small\n"
               "  Ctrl-H           Ctrl-Backspace: deletes left of the cursor in a field\n"
               "  Esc and a key    Alt with that key, when both come within 40 ms\n"
               "\n"
               "Files:\n"
               "  exercise texts   the current directory first, then %s\n"
               "  help file        vedo.HLP as named, beside the program, in\n"
               "                   %s, then along PATH\n"
               "  results          vedo.res in the current directory\n"
               "\n"
               "Environment:\n"
               "  TERM             the terminal's type; it must move the cursor and set\n"
               "                   colours by ANSI sequences (not vt52, vt100 or dumb)\n"
               "  COLORTERM        when set, sixteen colours are used\n"
               "  VEDO_NO_MOUSE    1 leaves the mouse to the terminal\n"
               "  PATH             searched for the help file last\n"
               "\n"
               "Options:\n"
               "  --help           this text\n"
               "  --version        the version\n";
  const int length = std::snprintf(nullptr, 0, format, data.c_str(), data.c_str());
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, data.c_str(), data.c_str());
  return text;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") return WriteCheckedOutput(UsageText(), out, err);
  if (argc == 2 && first == "--version")
    return WriteCheckedOutput("vedo " VEDO_VERSION "\n", out, err);
  const bool option = first == "--help" || first == "--version";
  const std::string_view wrong = option ? std::string_view(argv[2]) : first;
  if (!option && wrong.starts_with('-'))
    std::fprintf(err, "vedo: unknown option '%.*s'\n", static_cast<int>(wrong.size()),
                 wrong.data());
  else
    std::fprintf(err, "vedo: unexpected argument '%.*s'\n", static_cast<int>(wrong.size()),
                 wrong.data());
  std::fputs("Try 'vedo --help' for more.\n", err);
  return 2;
}

int WriteCheckedOutput(std::string_view text, std::FILE* out, std::FILE* err) {
  errno = EBADF;
  if (out && std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
      std::fflush(out) == 0 && !std::ferror(out))
    return 0;
  std::fprintf(err, "vedo: standard output: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace vedo::shell
