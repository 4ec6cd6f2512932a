// The readable forms of the platform's values declared beside them (Cell,
// InputEvent, Rect), so that a failed test prints "Cell{'Ж' 0x1E}" rather
// than bytes; GoogleTest finds PrintTo by name.
#include <ostream>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/frame.h"
#include "platform/rect.h"

namespace vedo::platform {

namespace {

struct Hex {
  unsigned value;
  int digits;
};

std::ostream& operator<<(std::ostream& out, Hex hex) {
  constexpr char HexDigits[] = "0123456789ABCDEF";
  out << "0x";
  for (int shift = (hex.digits - 1) * 4; shift >= 0; shift -= 4)
    out << HexDigits[(hex.value >> shift) & 0xF];
  return out;
}

}  // namespace

void PrintTo(const Cell& cell, std::ostream* out) {
  *out << "Cell{'" << GlyphUtf8(cell.ch) << "' " << Hex{cell.attr, 2} << "}";
}

void PrintTo(const InputEvent& event, std::ostream* out) {
  if (event.kind == InputEvent::Kind::Key) {
    *out << "Key{" << Hex{event.key, 4} << "}";
    return;
  }
  *out << "Mouse{buttons " << static_cast<unsigned>(event.buttons) << " at " << event.column << ","
       << event.row << "}";
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "Rect{left " << rect.left << ", top " << rect.top << ", right " << rect.right
       << ", bottom " << rect.bottom << "}";
}

}  // namespace vedo::platform
