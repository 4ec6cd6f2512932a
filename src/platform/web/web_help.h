// What the page's help topics are named by: a topic written for the page is
// named as the general one with this after it (console.h, HelpTopicVariant).
#pragma once

#include <string_view>

#include "platform/cp866.h"

namespace vedo::platform::web {

inline constexpr std::string_view PageHelpTopicVariant = [] {
  using namespace platform::literals;
  return " (в браузере)"_cp;
}();

}  // namespace vedo::platform::web
