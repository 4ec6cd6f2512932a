// PC key words (see platform/key_words.h) for what a browser reports of a
// key press: the physical key (KeyboardEvent.code), what the layout types
// with it (KeyboardEvent.key) and the modifiers held.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vedo::platform::web {

// The modifiers of a browser key event as bits.
enum WebModifiers : std::uint8_t { WebShift = 1, WebCtrl = 2, WebAlt = 4 };

// The word of one key press, or none for a key the PC keyboard has no word
// for (a modifier alone, a dead key, anything unknown): that press is
// dropped. Alt wins over Ctrl, Ctrl over Shift, as on the PC. A typed
// character is its code page 866 byte or the first character of its plain
// form (platform/plain_forms.h); an invisible one is dropped, and one the
// code page lacks is keys::Untypable. Ctrl with Pause or with
// \ is Ctrl-Break. A press without a physical key (code empty, as a paste
// gives) is taken by its character alone.
std::optional<std::uint16_t> WebKeyWord(std::string_view code, std::string_view key,
                                        std::uint8_t modifiers);

}  // namespace vedo::platform::web
