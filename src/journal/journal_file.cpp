#include "journal/journal_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "journal/journal_format.h"
#include "platform/byte_file.h"
#include "platform/console.h"
#include "platform/file_paths.h"
#include "platform/file_size_limit.h"
#include "platform/replacement_file.h"

namespace vedo::journal {

using namespace platform;

namespace {

constexpr std::string_view Opening = "opening";
constexpr std::string_view Reading = "reading";
constexpr std::string_view Writing = "writing";
constexpr std::string_view Closing = "closing";

// A journal smaller than the shortest line times the limit cannot be past
// its limit, and is not counted through.
constexpr std::uint64_t ShortestLine = ShortestJournalLine;
// A line longer than this is none of a journal's and is not held.
constexpr std::size_t LongestLine = 64 * 1024;
constexpr std::size_t Block = 64 * 1024;
// Each new try follows another copy's trimming that put a new version in
// place while this one waited.
constexpr int OpenAttempts = 100;

bool IsDirectory(const std::string& path) {
  std::uint8_t attributes = 0;
  return GetFileAttributes(path, attributes) == IoOk && (attributes & DirectoryAttribute) != 0;
}

// The directories above the journal, made as the user's own.
void MakeParentDirectories(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string directory = path.substr(0, slash);
    if (!directory.empty() && directory.back() != '/') ::mkdir(directory.c_str(), 0700);
  }
}

std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  return std::max(std::chrono::milliseconds::zero(),
                  std::chrono::duration_cast<std::chrono::milliseconds>(left));
}

// Whether the open journal ends otherwise than with a line end.
bool EndsTorn(ByteFile& file, std::uint64_t size) {
  if (size == 0) return false;
  char last = '\n';
  return file.Seek(size - 1) == IoOk && file.Read(&last, 1) == IoOk && last != '\n';
}

// Where the journal's lines after the first `drop` begin; reads from the start.
bool OffsetAfterLines(ByteFile& file, std::uint64_t drop, std::uint64_t& offset,
                      std::uint64_t& lines) {
  if (file.Seek(0) != IoOk) return false;
  std::array<char, Block> block;
  std::uint64_t position = 0;
  lines = 0;
  offset = 0;
  for (;;) {
    std::size_t done = 0;
    if (file.Read(block.data(), block.size(), done) != IoOk) return false;
    if (done == 0) return true;
    const char* const end = block.data() + done;
    for (const char* at = block.data();
         (at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr; ++at) {
      if (++lines == drop) offset = position + (at - block.data()) + 1;
    }
    position += done;
  }
}

// The open, locked journal without its oldest lines past the limit: a new
// version beside it, renamed into place while the lock is still held, so
// that a copy waiting for the lock finds the new version by the name. Where
// no new version can be made it stays as it is, to be trimmed next time.
void TrimJournal(const std::string& path, ByteFile& file) {
  std::uint64_t offset = 0, lines = 0;
  if (!OffsetAfterLines(file, 0, offset, lines) || lines <= JournalLimit) return;
  if (!OffsetAfterLines(file, lines - JournalLimit, offset, lines)) return;
  ReplacementFile replacement;
  if (!replacement.Begin(path) || file.Seek(offset) != IoOk) return;
  std::array<char, Block> block;
  for (;;) {
    std::size_t done = 0;
    if (file.Read(block.data(), block.size(), done) != IoOk) return;
    if (done == 0) break;
    if (replacement.Write(block.data(), done) != IoOk) return;
  }
  replacement.Commit();
}

JournalFailure AppendLocked(const std::string& path, ByteFile& file, const std::string& line) {
  std::uint64_t size = 0;
  if (const IoCode code = file.Size(size); code != IoOk) return {code, Reading};
  const std::string bytes = EndsTorn(file, size) ? "\n" + line : line;
  // O_APPEND: the one write goes to the end, wherever the reading left off.
  if (const IoCode code = file.Write(bytes.data(), bytes.size()); code != IoOk)
    return {code, Writing};
  if (size + bytes.size() >= ShortestLine * JournalLimit &&
      size / JournalTrimStep != (size + bytes.size()) / JournalTrimStep)
    TrimJournal(path, file);
  return {};
}

// One line of the journal: its record, or a skip.
void TakeLine(std::string_view line, JournalReading& reading) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find_first_not_of(" \t") == std::string_view::npos) return;  // a blank line
  std::optional<JournalRecord> record = DecodeJournalLine(line);
  if (!record) {
    ++reading.skipped;
    return;
  }
  reading.records.push_back(std::move(*record));
}

}  // namespace

bool JournalSwitchedOff() {
  return GetEnv("VEDO_JOURNAL") == "off";
}

std::string JournalPath() {
  const std::string named = GetEnv("VEDO_JOURNAL");
  if (named == "off") return {};
  if (!named.empty()) return named;
  const std::string data = GetEnv("XDG_DATA_HOME");
  if (!data.empty() && data.front() == '/') return JoinPath(data, "vedo/journal");
  const std::string home = GetEnv("HOME");
  if (!home.empty()) return JoinPath(home, ".local/share/vedo/journal");
  return {};
}

JournalFailure AppendToJournal(const std::string& path, const JournalRecord& record,
                               std::chrono::milliseconds lockWait) {
  const FileSizeLimitAsWriteError fileSizeLimit;
  const std::string line = EncodeJournalLine(record);
  const auto deadline = std::chrono::steady_clock::now() + lockWait;
  CurrentConsole().RefreshSharedFiles();
  MakeParentDirectories(path);
  for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
    ByteFile file;
    SharedOpening opening;
    if (const IoCode code = file.OpenShared(path, SharedOpen::AppendOrCreate, opening);
        code != IoOk)
      return {.code = code, .doing = Opening, .directory = IsDirectory(path)};
    if (!file.Lock(LockKind::Exclusive, TimeLeft(deadline))) return {.busy = true};
    if (!file.IsNamed(path)) continue;
    RemoveLeftoverVersions(path, lockWait);
    JournalFailure failure = AppendLocked(path, file, line);
    if (const IoCode closed = file.Close(); !failure.failed() && closed != IoOk)
      failure = {closed, Closing};
    // A device that keeps files elsewhere may refuse the save (a page over
    // its quota): the line is not kept, as on a full disk.
    if (!CurrentConsole().FilesChanged() && !failure.failed()) failure = {IoWriteError, Writing};
    return failure;
  }
  return {.busy = true};
}

JournalReading ReadJournalFile(const std::string& path) {
  JournalReading reading;
  CurrentConsole().RefreshSharedFiles();
  ByteFile file;
  if (const IoCode code = file.Open(path, FileAccess::Read); code != IoOk) {
    if (code == IoFileNotFound) {
      reading.missing = true;
    } else {
      reading.failure = {.code = code, .doing = Opening, .directory = IsDirectory(path)};
    }
    return reading;
  }
  // A copy appending holds it for a moment; one that holds it longer is
  // read past, as the lines it writes are whole or skipped anyway.
  file.Lock(LockKind::Shared, JournalReadWait);
  std::array<char, Block> block;
  std::string line;
  bool overlong = false;
  for (;;) {
    std::size_t done = 0;
    if (const IoCode code = file.Read(block.data(), block.size(), done); code != IoOk) {
      reading.failure = {code, Reading};
      break;
    }
    if (done == 0) break;
    std::string_view rest(block.data(), done);
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      if (!overlong && line.size() + piece.size() > LongestLine) {
        overlong = true;
        line.clear();
      }
      if (!overlong) line.append(piece);
      if (end == std::string_view::npos) break;
      if (overlong)
        ++reading.skipped;
      else
        TakeLine(line, reading);
      line.clear();
      overlong = false;
      rest.remove_prefix(end + 1);
    }
    // Only the newest are kept, so a foreign file of any size is read in
    // bounded memory.
    if (reading.records.size() > 2 * JournalLimit)
      reading.records.erase(reading.records.begin(),
                            reading.records.end() - static_cast<std::ptrdiff_t>(JournalLimit));
  }
  // A last line without its line end: whole when an editor left it so,
  // skipped when torn.
  if (overlong)
    ++reading.skipped;
  else if (!line.empty())
    TakeLine(line, reading);
  if (reading.records.size() > JournalLimit)
    reading.records.erase(reading.records.begin(),
                          reading.records.end() - static_cast<std::ptrdiff_t>(JournalLimit));
  return reading;
}

std::vector<JournalRecord> ReadJournal(const std::string& path) {
  if (path.empty()) return {};
  return std::move(ReadJournalFile(path).records);
}

}  // namespace vedo::journal
