// Prints the Unicode code point of the glyph the program shows for each
// code page 866 byte, one hexadecimal number a line, bytes 0 to 255: the
// table the web page's font is picked by (make_font.py).
#include <cstdio>

#include "platform/cp866.h"

int main() {
  for (const char32_t code : vedo::platform::Cp866Unicode)
    std::printf("%04X\n", static_cast<unsigned>(code));
  return 0;
}
