/*
 * Turns the outcome of a journal write into one CP866 line: nothing where nothing failed,
 * otherwise a fixed lead, one cause and a pointer to the help.
 */
#include "journal/journal_note.h"

#include "platform/cp866.h"

namespace vedo::journal {

using namespace platform;
using namespace platform::literals;

std::string JournalFailureNote(const JournalFailure& failure) {
  if (!failure.failed()) return {};
  constexpr std::string_view NotWritten = " Журнал занятий не записан: "_cp;
  constexpr std::string_view Error = "ошибка "_cp;
  // The tests run in order of precedence: busy and directory win over whatever code stands beside
  // them, and a code without words of its own is shown as its number.
  std::string note(NotWritten);
  if (failure.busy)
    note += "его держит другая копия VEDO"_cp;
  else if (failure.directory)
    note += "на его месте каталог"_cp;
  else if (failure.code == IoWriteError)
    note += "ошибка записи, диск полон?"_cp;
  else if (failure.code == IoAccessDenied)
    note += "нет доступа к файлу"_cp;
  else if (failure.code == IoFileNotFound || failure.code == IoPathNotFound)
    note += "нет пути к файлу"_cp;
  else
    note += std::string(Error) + std::to_string(failure.code);
  note += " (vedo --help)";
  return note;
}

}  // namespace vedo::journal
