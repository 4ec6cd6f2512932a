// vedohelp: compiles a help source into a help file, and prints a help file
// back as source.
//
//   vedohelp compile <source> <out.HLP>
//   vedohelp print <file.HLP>
//   vedohelp --help | --version
//
// Faults of a source go to stderr as "file:line: reason", one a line (the
// first MostFaultsTold of them), and the exit status is 1; nothing is written
// then. A file that cannot be read or written, an output that is the source
// itself, or a help file that cannot be printed, gives "file: reason" and
// status 1; so does a standard output that cannot take the printout. What
// print leaves out because the viewer does not show it, and what compile
// writes in its plain form, is told on stderr, one "warning" line for each
// kind. Arguments it does not know give one line and status 2.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "help/file/help_file.h"
#include "help_print.h"
#include "help_source.h"
#include "help_writer.h"
#include "platform/byte_file.h"
#include "platform/io_codes.h"
#include "platform/replacement_file.h"

namespace {

using vedo::vedohelp::SourceError;

constexpr std::size_t MostFaultsTold = 20;

constexpr const char* Usage =
    "Usage: vedohelp compile <source> <out.HLP>\n"
    "       vedohelp print <file.HLP>\n"
    "       vedohelp --help | --version\n"
    "\n"
    "compile  turns a help source (UTF-8 text) into the help file vedo reads;\n"
    "         faults go to standard error as \"file:line: reason\"\n"
    "print    writes a help file back as source on standard output\n"
    "\n"
    "The source is described in vedohelp(1).\n";

// The text on standard output, all of it or an error told on stderr: a
// full disk or a closed standard output is a failure, not a success.
int WriteOutput(std::string_view text, bool outputOpen) {
  errno = EBADF;
  const bool written = outputOpen &&
                       std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                       std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (written) return 0;
  std::cerr << "vedohelp: standard output: " << std::strerror(errno) << "\n";
  return 1;
}

int Refused(const std::string& line) {
  std::cerr << "vedohelp: " << line << "\nTry 'vedohelp --help' for more.\n";
  return 2;
}

int ReportErrors(const std::string& file, const std::vector<SourceError>& errors) {
  for (std::size_t k = 0; k < errors.size() && k < MostFaultsTold; ++k)
    std::cerr << file << ":" << errors[k].line << ": " << errors[k].reason << "\n";
  if (errors.size() > MostFaultsTold)
    std::cerr << file << ": … and " << errors.size() - MostFaultsTold << " more\n";
  return 1;
}

void ReportWarnings(const std::string& file, const std::vector<SourceError>& warnings) {
  for (const SourceError& warning : warnings)
    std::cerr << file << ":" << warning.line << ": warning: " << warning.reason << "\n";
}

// Whether the path, or a part of it, is longer than its file system takes.
bool NameTooLong(const std::string& path) {
  if (path.size() >= PATH_MAX) return true;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string directory = start == 0 ? "." : path.substr(0, start);
    long longest = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    if (end - start > static_cast<std::size_t>(longest)) return true;
    start = end + 1;
  }
  return false;
}

bool DirectoryExists(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  struct stat info {};
  return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What a file code means to someone who typed the name.
std::string Reason(const std::string& name, vedo::platform::IoCode code) {
  using namespace vedo::platform;
  if (code == IoPathNotFound && NameTooLong(name)) return "file name too long";
  switch (code) {
    case IoFileNotFound:
      return "no such file";
    case IoPathNotFound:
      return "no such directory";
    case IoAccessDenied:
      return "cannot be opened (a directory, not a regular file, or not permitted)";
    case IoNoMemory:
      return "not enough memory";
    default:
      return "cannot be read or written (I/O error " + std::to_string(code) + ")";
  }
}

int Refuse(const std::string& file, const std::string& reason) {
  std::cerr << file << ": " << reason << "\n";
  return 1;
}

// The whole file, or a code.
vedo::platform::IoCode ReadWhole(const std::string& name, std::string& text) {
  vedo::platform::ByteFile file;
  std::uint64_t size = 0;
  vedo::platform::IoCode code = file.Open(name);
  if (code == vedo::platform::IoOk) code = file.Size(size);
  if (code != vedo::platform::IoOk) return code;
  text.assign(static_cast<std::size_t>(size), '\0');
  return file.Read(text.data(), text.size());
}

// A new version beside the target, renamed over it only once it is whole
// and on the disk; a failure leaves the target as it was.
bool WriteWhole(const std::string& outName, const std::vector<std::uint8_t>& bytes) {
  vedo::platform::ReplacementFile out;
  if (!out.Begin(outName)) {
    Refuse(outName, NameTooLong(outName) ? "file name too long"
                    : !DirectoryExists(outName)
                        ? "no such directory"
                        : "cannot be written (no new file can be made in its place)");
    return false;
  }
  vedo::platform::IoCode code = out.Write(bytes.data(), bytes.size());
  if (code == vedo::platform::IoOk) code = out.Commit();
  if (code != vedo::platform::IoOk) {
    Refuse(outName, Reason(outName, code));
    return false;
  }
  return true;
}

// Whether the two names are one file, through a link or not.
bool SameFile(const std::string& one, const std::string& other) {
  struct stat first {};
  struct stat second {};
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int Compile(const std::string& sourceName, const std::string& outName) {
  std::string text;
  if (const auto code = ReadWhole(sourceName, text); code != vedo::platform::IoOk)
    return Refuse(sourceName, Reason(sourceName, code));
  // The help file would take the source's place, and the source be lost.
  if (SameFile(sourceName, outName))
    return Refuse(outName, "is the source itself; the help file needs a name of its own");
  std::vector<SourceError> errors;
  const auto source = vedo::vedohelp::ParseHelpSource(text, errors);
  ReportWarnings(sourceName, source.warnings);
  if (!errors.empty()) return ReportErrors(sourceName, errors);
  const auto bytes = vedo::vedohelp::WriteHelpFile(source, errors);
  if (!errors.empty()) return ReportErrors(sourceName, errors);
  return WriteWhole(outName, bytes) ? 0 : 1;
}

std::string HeaderReason(const std::string& name, vedo::platform::IoCode code) {
  if (code == vedo::platform::IoReadError) return "shorter than a help file's header";
  if (code == vedo::platform::IoBadFormat) return "not a help file (it does not start with TPH2)";
  return Reason(name, code);
}

// Standard output gets the source only once the whole file has printed.
int Print(const std::string& fileName, bool outputOpen) {
  vedo::help::HelpReader reader;
  vedo::platform::IoCode code = reader.File.Open(fileName);
  if (code != vedo::platform::IoOk) return Refuse(fileName, Reason(fileName, code));
  if (code = vedo::help::ReadHelpHeader(reader); code != vedo::platform::IoOk)
    return Refuse(fileName, HeaderReason(fileName, code));
  vedo::vedohelp::PrintedHelp printed;
  std::string reason;
  if (!vedo::vedohelp::PrintHelpFile(reader, printed, reason)) return Refuse(fileName, reason);
  for (const std::string& warning : printed.warnings)
    std::cerr << fileName << ": warning: " << warning << "\n";
  return WriteOutput(printed.source, outputOpen);
}

}  // namespace

int main(int argc, char** argv) {
  // Looked at before any file is opened, which could take its descriptor.
  const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) >= 0;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--help") return WriteOutput(Usage, outputOpen);
  if (args.size() == 1 && args[0] == "--version")
    return WriteOutput("vedohelp " VEDO_VERSION "\n", outputOpen);
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 2 && args[0] == "print") return Print(args[1], outputOpen);
  for (const std::string& arg : args) {
    if (arg.starts_with('-') && arg != "--help" && arg != "--version")
      return Refused("unknown option '" + arg + "'");
  }
  if (args.empty()) return Refused("no command given");
  if (args[0] != "compile" && args[0] != "print" && args[0] != "--help" && args[0] != "--version")
    return Refused("unknown command '" + args[0] + "'");
  return Refused("wrong number of arguments for " + args[0]);
}
