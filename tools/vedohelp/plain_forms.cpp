#include "plain_forms.h"

#include "platform/plain_forms.h"

namespace vedo::vedohelp {

std::optional<std::string_view> PlainForm(char32_t code) {
  // The single guillemets are single quotes in the help, and it takes the
  // reversed quotation marks too.
  switch (code) {
    case 0x2039:  // ‹
    case 0x203A:  // ›
    case 0x201B:  // ‛
      return "'";
    case 0x201F:  // ‟
      return "\"";
    default:
      return platform::PlainForm(code);
  }
}

}  // namespace vedo::vedohelp
