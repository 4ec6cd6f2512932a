#include "results/list_results.h"

#include <memory>
#include <string>

#include "app/problem_box.h"
#include "app/wait_for_user.h"
#include "platform/cp866.h"
#include "platform/record_file.h"
#include "platform/screen.h"
#include "results/register_file.h"
#include "results/result_record.h"
#include "toolkit/window.h"

namespace vedo::results {

using namespace platform;
using namespace toolkit;
using namespace platform::literals;

namespace {

constexpr std::size_t FieldWidth = 10;
// The first letter of "Cлова" is a Latin C.
constexpr std::string_view ListHeader = "  Имя      Очки    Cлова/мин    Ошибки "_cp;
constexpr char RecordMarker = 0x13;
constexpr std::uint8_t ListMarkerAttr = 0x34;

void AppendField(std::string& line, std::string_view field) {
  if (field.size() < FieldWidth) line.append(FieldWidth - field.size(), ' ');
  line.append(field);
}

std::string RecordLine(const ResultRecord& record) {
  std::string line;
  AppendField(line, RecordName(record));
  AppendField(line, std::to_string(record.Points));
  AppendField(line, std::to_string(record.WordsPerMinute));
  AppendField(line, std::to_string(record.Errors));
  return line;
}

// On the next line of the window, scrolling below its last row. The cells
// take the name's bytes as they are, so that a control character in a name
// shows as its glyph rather than moving the output.
void WriteRecordLine(const ResultRecord& record) {
  WriteText("\r\n");
  const std::string line = RecordLine(record);
  WindowWrite(line, 1, WhereY(), Video().textAttr);
  GotoXY(static_cast<int>(line.size()) + 1, WhereY());
}

}  // namespace

void ListResults(bool errorBell) {
  RecordFile file;
  SharedOpening opening;
  if (file.OpenShared(RegisterFileName, ResultRecordSize, SharedOpen::Existing, opening) != IoOk) {
    app::ProblemBox(app::ResultsRegisterMissing, errorBell);
    return;
  }
  // Shared, so that no registration writes while the list is read. A
  // registration holds the lock for moments; one that holds it longer (a
  // copy stopped half way) is not waited for past ListLockWait.
  file.Lock(LockKind::Shared, ListLockWait);
  std::unique_ptr<FramedWindow> window = ShowWindowOrHalt({.rect = {13, 5, 64, 17},
                                                           .windowAttr = 0x30,
                                                           .frameAttr = 0x33,
                                                           .headerAttr = 0x31,
                                                           .header = ListHeader});

  for (;;) {
    RecordBytes bytes{};
    std::size_t done = 0;
    if (const IoCode code = file.Read(bytes.data(), 1, done); code != IoOk)
      EndWithRegisterFailure({code, "reading"});
    if (done == 0) break;
    WriteRecordLine(DecodeRecord(bytes));
  }
  if (const IoCode code = file.Close(); code != IoOk) EndWithRegisterFailure({code, "closing"});

  WindowWrite(std::string_view(&RecordMarker, 1), 1, 2, ListMarkerAttr);
  app::WaitForUser();
  WindowClose(window);
}

}  // namespace vedo::results
