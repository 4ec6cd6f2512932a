// The plain forms of the typographic characters that editors write and code
// page 866 lacks: the program's own table (platform/plain_forms.h), as
// exercise texts read them, but for the few the help writes otherwise. The
// help compiler asks here only for characters the code page does not hold.
#pragma once

#include <optional>
#include <string_view>

namespace vedo::vedohelp {

// The plain form of a character, possibly empty (the character is dropped);
// none when the character has no plain form.
std::optional<std::string_view> PlainForm(char32_t code);

}  // namespace vedo::vedohelp
