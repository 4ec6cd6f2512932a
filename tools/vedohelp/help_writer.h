// Turns a parsed help source into the bytes of a help file: the common
// characters, the packed texts, the tables and a buffer size that the
// reader's in-place unpacking can work in.
#pragma once

#include <cstdint>
#include <vector>

#include "help/file/help_unpack.h"
#include "help_source.h"

namespace vedo::vedohelp {

// The 15 bytes that occur most often in the texts, closing 0s and control
// bytes included; ties go to the lower byte. Unused slots take the lowest
// bytes that do not occur.
help::CommonCharSet ChooseCommonChars(const std::vector<std::vector<std::uint8_t>>& texts);

// Nibbles two to a byte, low first; a byte of commonChars as its index (its
// first place there), any other as 15, low nibble, high nibble; an odd count
// ends with the filler 0. unpackedLength counts the filler's character too.
std::vector<std::uint8_t> PackTopic(const help::CommonCharSet& commonChars,
                                    const std::vector<std::uint8_t>& text,
                                    std::size_t& unpackedLength);

// The whole file; empty, with the reasons in errors, when the source exceeds
// what the format can hold (too many topics for the name length, a topic too
// long for the 16-bit buffer, a file beyond 4 GB).
std::vector<std::uint8_t> WriteHelpFile(const HelpSource& source, std::vector<SourceError>& errors);

}  // namespace vedo::vedohelp
