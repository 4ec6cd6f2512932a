#include "plain_forms.h"

#include <array>

namespace vedo::vedohelp {

namespace {

struct PlainFormEntry {
  char32_t code;
  std::string_view form;
};

constexpr std::array<PlainFormEntry, 25> kPlainForms = {{
    {0x00AB, "\""},   // «
    {0x00BB, "\""},   // »
    {0x201C, "\""},   // “
    {0x201D, "\""},   // ”
    {0x201E, "\""},   // „
    {0x201F, "\""},   // ‟
    {0x2033, "\""},   // ″
    {0x2018, "'"},    // ‘
    {0x2019, "'"},    // ’
    {0x201A, "'"},    // ‚
    {0x201B, "'"},    // ‛
    {0x2039, "'"},    // ‹
    {0x203A, "'"},    // ›
    {0x2032, "'"},    // ′
    {0x2014, "-"},    // —
    {0x2013, "-"},    // –
    {0x2026, "..."},  // …
    {0x202F, " "},    // narrow no-break space
    {0x00AD, ""},     // soft hyphen
    {0x200B, ""},     // zero-width space
    {0x200C, ""},     // zero-width non-joiner
    {0x200D, ""},     // zero-width joiner
    {0x2060, ""},     // word joiner
    {0xFEFF, ""},     // zero-width no-break space inside the text
    {0x2011, "-"},    // non-breaking hyphen
}};

}  // namespace

std::optional<std::string_view> PlainForm(char32_t code) {
  for (const PlainFormEntry& entry : kPlainForms) {
    if (entry.code == code) return entry.form;
  }
  return std::nullopt;
}

}  // namespace vedo::vedohelp
