// vedohelp: compiles a help source into a help file, and prints a help file
// back as source.
//
//   vedohelp compile <source> <out.HLP>
//   vedohelp print <file.HLP>
//
// Faults of a source go to stderr as "file:line: reason", one a line, and the
// exit status is 1; nothing is written then.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "help/file/help_file.h"
#include "help_print.h"
#include "help_source.h"
#include "help_writer.h"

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

// Written beside the target and renamed, so a failure leaves no half file.
bool WriteWhole(const std::string& outName, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = outName + ".tmp";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out || std::rename(temporary.c_str(), outName.c_str()) != 0) {
    std::remove(temporary.c_str());
    std::cerr << outName << ": cannot be written\n";
    return false;
  }
  return true;
}

int Compile(const std::string& sourceName, const std::string& outName) {
  std::ifstream in(sourceName, std::ios::binary);
  if (!in) {
    std::cerr << sourceName << ": cannot be read\n";
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<SourceError> errors;
  const auto source = vedo::vedohelp::ParseHelpSource(text, errors);
  if (!errors.empty()) return ReportErrors(sourceName, errors);
  const auto bytes = vedo::vedohelp::WriteHelpFile(source, errors);
  if (!errors.empty()) return ReportErrors(sourceName, errors);
  return WriteWhole(outName, bytes) ? 0 : 1;
}

int Print(const std::string& fileName) {
  vedo::help::HelpReader reader;
  vedo::platform::IoCode code = reader.File.Open(fileName);
  if (code == vedo::platform::IoOk) code = vedo::help::ReadHelpHeader(reader);
  if (code != vedo::platform::IoOk) {
    std::cerr << fileName << ": not a help file that can be read (code " << code << ")\n";
    return 1;
  }
  std::string source;
  std::string reason;
  const bool whole = vedo::vedohelp::PrintHelpFile(reader, source, reason);
  std::cout << source << std::flush;
  if (!whole) std::cerr << fileName << ": " << reason << "\n";
  return whole && std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "compile") return Compile(args[1], args[2]);
  if (args.size() == 2 && args[0] == "print") return Print(args[1]);
  return Usage();
}
