/*
 * Moves two indexes around a fixed array, so no entry is ever shifted.
 */
#include "help/help_history.h"

namespace vedo::help {

void HelpHistory::Push(const HelpHistoryEntry& entry) {
  entries[static_cast<std::size_t>(top)] = entry;
  top = (top + 1) % Size;
  // Equal indexes mean empty, so a full ring gives up its oldest entry.
  if (top == bottom) bottom = (bottom + 1) % Size;
}

bool HelpHistory::Pop(HelpHistoryEntry& entry) {
  if (Empty()) return false;
  // Adding Size keeps the sum from going negative: 0 steps back to 19.
  top = (top + Size - 1) % Size;
  entry = entries[static_cast<std::size_t>(top)];
  return true;
}

}  // namespace vedo::help
