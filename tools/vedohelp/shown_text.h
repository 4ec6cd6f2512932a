// A topic text as the viewer shows it, in the form the help source can say:
// what the viewer never shows is left out, and markup left open at the end,
// which shows nothing, is closed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vedo::vedohelp {

// What was left out of a text because the viewer does not show it.
struct LeftOut {
  bool wideLines = false;        // characters beyond the window's text columns
  bool lastPages = false;        // pages beyond the last one the viewer shows
  bool lateCrossRefs = false;    // cross-references beyond those it can select (kept as text)
  bool hiddenCrossRefs = false;  // cross-references whose characters all lie beyond the window
};

// The text (up to and with its EndOfTopic) as shown in a window of
// windowWidth, paged as the help window pages it, ending in EndOfTopic.
// False, with the reason, when its markup is beyond the source form: a
// highlight, page break or cross-reference inside a cross-reference text,
// highlights that cross, a LinkMark without its cross-reference, a
// cross-reference to no topic or without text, or a last page of blanks.
// A cross-reference cut away whole loses its markup: the viewer shows
// nothing of it.
bool ShownTopicText(std::span<const std::uint8_t> text, int windowWidth, std::uint16_t topicCount,
                    std::vector<std::uint8_t>& shown, LeftOut& leftOut, std::string& reason);

}  // namespace vedo::vedohelp
