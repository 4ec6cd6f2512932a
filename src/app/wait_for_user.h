// The one wait for any key, shared by every information window.
#pragma once

namespace vedo::app {

// Waits for a key or a mouse button with a spinner one column right of the
// cursor in the current window. A key is consumed whole; a held button is not.
void WaitForUser();

}  // namespace vedo::app
