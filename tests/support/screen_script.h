// Drives a whole program run through the scripted console: at each wait
// for input, the next step looks at the screen and gives the next keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "platform/scripted_console.h"

namespace vedo::testing {

struct ScreenStep {
  std::string name;
  std::function<void()> check;  // assertions on the screen as it stands
  std::vector<std::uint16_t> keys;
};

// Installs the steps as the console's wait hook; each wait takes one step.
// Returns a counter of the steps taken.
inline std::shared_ptr<std::size_t> RunSteps(platform::ScriptedConsole& console,
                                             std::vector<ScreenStep> steps) {
  auto taken = std::make_shared<std::size_t>(0);
  console.OnWait([steps = std::move(steps), taken](platform::ScriptedConsole& c) {
    if (*taken >= steps.size()) return;
    const ScreenStep& step = steps[(*taken)++];
    SCOPED_TRACE("step " + step.name);
    if (step.check) step.check();
    for (const auto key : step.keys) c.Key(key);
  });
  return taken;
}

}  // namespace vedo::testing
