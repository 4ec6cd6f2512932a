// vedohelp: compiles a help source into a help file, and prints a help file
// back as source.
//
//   vedohelp compile <source> <out.HLP>
//   vedohelp print <file.HLP>
//
// Faults of a source go to stderr as "file:line: reason", one a line, and the
// exit status is 1; nothing is written then. A file that cannot be read or
// written, or a help file that cannot be printed, gives "file: reason" and
// status 1. What print leaves out because the viewer does not show it is
// told on stderr, one "file: warning: ..." line for each kind.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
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

int Usage() {
  std::cerr << "usage: vedohelp compile <source> <out.HLP>\n"
               "       vedohelp print <file.HLP>\n";
  return 2;
}

int ReportErrors(const std::string& file, const std::vector<SourceError>& errors) {
  for (const SourceError& error : errors) {
    std::cerr << file << ":" << error.line << ": " << error.reason << "\n";
  }
  return 1;
}

// What a file code means to someone who typed the name.
std::string Reason(vedo::platform::IoCode code) {
  using namespace vedo::platform;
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
    Refuse(outName, "cannot be written (no new file can be made in its place)");
    return false;
  }
  vedo::platform::IoCode code = out.Write(bytes.data(), bytes.size());
  if (code == vedo::platform::IoOk) code = out.Commit();
  if (code != vedo::platform::IoOk) {
    Refuse(outName, Reason(code));
    return false;
  }
  return true;
}

int Compile(const std::string& sourceName, const std::string& outName) {
  std::string text;
  if (const auto code = ReadWhole(sourceName, text); code != vedo::platform::IoOk)
    return Refuse(sourceName, Reason(code));
  std::vector<SourceError> errors;
  const auto source = vedo::vedohelp::ParseHelpSource(text, errors);
  if (!errors.empty()) return ReportErrors(sourceName, errors);
  const auto bytes = vedo::vedohelp::WriteHelpFile(source, errors);
  if (!errors.empty()) return ReportErrors(sourceName, errors);
  return WriteWhole(outName, bytes) ? 0 : 1;
}

std::string HeaderReason(vedo::platform::IoCode code) {
  if (code == vedo::platform::IoReadError) return "shorter than a help file's header";
  if (code == vedo::platform::IoBadFormat) return "not a help file (it does not start with TPH2)";
  return Reason(code);
}

// Standard output gets the source only once the whole file has printed.
int Print(const std::string& fileName) {
  vedo::help::HelpReader reader;
  vedo::platform::IoCode code = reader.File.Open(fileName);
  if (code != vedo::platform::IoOk) return Refuse(fileName, Reason(code));
  if (code = vedo::help::ReadHelpHeader(reader); code != vedo::platform::IoOk)
    return Refuse(fileName, HeaderReason(code));
  vedo::vedohelp::PrintedHelp printed;
  std::string reason;
  if (!vedo::vedohelp::PrintHelpFile(reader, printed, reason)) return Refuse(fileName, reason);
  for (const std::string& warning : printed.warnings)
    std::cerr << fileName << ": warning: " << warning << "\n";
  std::cout << printed.source << std::flush;
  return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 2 && args[0] == "print") return Print(args[1]);
  return Usage();
}
