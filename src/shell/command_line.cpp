/*
 * Answers the arguments that need no screen and tells the caller whether to start the program.
 * AnswerCommandLine compares the first argument with the known options. An answer goes to out
 * through the checked writers, whose status becomes the exit code, so a failed write ends in 1 and
 * not 0. Arguments it does not accept are named on err and give 2. The usage text is put together
 * when asked for, because it shows the data directory and the journal path in force for this user.
 */
#include "shell/command_line.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "journal/journal_file.h"
#include "platform/file_paths.h"
#include "shell/checked_output.h"
#include "shell/journal_listing.h"

namespace vedo::shell {

namespace {

// Where this copy of the program looks for its data, as the user would
// write the path.
std::string ShownDataDirectory() {
  // Without the program's own directory there is nothing to build a path on, so a description in
  // words takes its place in the help text.
  const std::string programDirectory = platform::ProgramDirectory();
  if (programDirectory.empty()) return "../share/vedo/ beside the program";
  // weakly_canonical resolves links and ".." for the part of the path that exists and keeps the
  // rest, so a data directory that is not there still gives a readable path. With the error
  // argument a failure is reported in error and not thrown as a filesystem_error; the unresolved
  // path is shown then.
  std::error_code error;
  const std::filesystem::path data =
      std::filesystem::weakly_canonical(platform::DataDirectory(programDirectory), error);
  return (error ? platform::DataDirectory(programDirectory) : data.string()) + "/";
}

void PrintUsage(std::FILE* to) {
  const std::string data = ShownDataDirectory();
  const std::string journalPath = journal::JournalPath();
  // An empty path has two causes, and JournalSwitchedOff tells them apart, so the help can say why
  // no journal is kept.
  const std::string journal = !journalPath.empty()          ? journalPath
                              : journal::JournalSwitchedOff() ? "none (VEDO_JOURNAL=off)"
                                                              : "none (no HOME)";
  // The three %s take data, data and journal in that order: the texts' directory, the help file's
  // directory and the journal. A percent sign added to the text has to be doubled. The result of
  // fprintf is not looked at here, since the caller's FinishOutput finds a failed write in the
  // stream's error flag.
  std::fprintf(to,
               "Usage: vedo [--help | --version]\n"
               "       vedo --journal\n"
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
               "  exercise texts   the current directory first, then\n"
               "                   %s\n"
               "  help file        vedo.HLP as named, beside the program, in\n"
               "                   %s, then along PATH\n"
               "  results          vedo.res in the current directory\n"
               "  journal          every exercise run, one JSON line each (the newest\n"
               "                   10,000): $XDG_DATA_HOME/vedo/journal, by default\n"
               "                   ~/.local/share/vedo/journal; now\n"
               "                   %s\n"
               "\n"
               "Environment:\n"
               "  TERM             the terminal's type; it must move the cursor and set\n"
               "                   colours by ANSI sequences (not vt52, vt100 or dumb)\n"
               "  COLORTERM        when set, sixteen colours are used\n"
               "  VEDO_NO_MOUSE    1 leaves the mouse to the terminal\n"
               "  VEDO_JOURNAL     another file for the journal; off keeps none\n"
               "  XDG_DATA_HOME    where the journal is, in vedo/journal\n"
               "  PATH             searched for the help file last\n"
               "\n"
               "Options:\n"
               "  --help           this text\n"
               "  --version        the version\n"
               "  --journal        the journal as CSV on standard output, a header row\n"
               "                   and one row a run (status 1 where it cannot be read)\n",
               data.c_str(), data.c_str(), journal.c_str());
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
  // Covers an argc of 0 as well as 1, so argv[1] is read only when it exists.
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") {
    // With out null the usage is skipped, but FinishOutput is still called: it reports the closed
    // output on err and returns 1.
    if (out) PrintUsage(out);
    return FinishOutput(out, err);
  }
  // VEDO_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
  if (argc == 2 && first == "--version")
    return WriteCheckedOutput("vedo " VEDO_VERSION "\n", out, err);
  if (argc == 2 && first == "--journal") return ListJournal(journal::JournalPath(), out, err);
  const bool option = first == "--help" || first == "--version" || first == "--journal";
  // A known option standing alone has returned above, so option being true here means argc is at
  // least 3 and argv[2] exists. The option itself is then fine and what follows it is at fault:
  // "vedo --help x" names x, while "vedo --foo x" names --foo.
  const std::string_view wrong = option ? std::string_view(argv[2]) : first;
  // The test of option comes first because the argument after a known option may begin with a dash
  // too: "vedo --help --version" is told of an unexpected argument, not of an unknown option.
  if (!option && wrong.starts_with('-'))
    std::fprintf(err, "vedo: unknown option '%.*s'\n", static_cast<int>(wrong.size()),
                 wrong.data());
  else
    std::fprintf(err, "vedo: unexpected argument '%.*s'\n", static_cast<int>(wrong.size()),
                 wrong.data());
  std::fputs("Try 'vedo --help' for more.\n", err);
  return 2;
}

}  // namespace vedo::shell
