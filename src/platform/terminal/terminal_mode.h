// The terminal in the program's mode — raw keys, the alternate screen, mouse
// reports, output that does not block — and the way back on every way out:
// a normal end, exit(), every signal whose default is to end the program
// (exit code 128 + the signal) and those that also dump core, a crash among
// them (the signal is raised again once the terminal is back).
#pragma once

#include <string_view>

namespace vedo::platform::terminal {

// Takes over the terminal on inFd/outFd. False when termios cannot be set.
bool EnterTerminalMode(int inFd, int outFd, bool mouse);
// Gives the terminal back as it was found. Async-signal-safe; does nothing
// when the terminal is not taken over.
void LeaveTerminalMode();

// Asks the terminal window to become columns × rows (the window-size
// request CSI 8 ; rows ; columns t, which many terminals honour and others
// ignore). From then on every way out asks for foundColumns × foundRows
// again, but only while the window is still the size asked for and the
// program's own: no resize has come after the one the request brought
// about, and the terminal, asked for its size (CSI 18 t, with a short
// wait for the answer), says it is that size; one that does not answer is
// taken at the window's size as the system has it. A return to the
// program's mode after a stop asks anew, while the window is as small as
// it was found. So a size the user has chosen since stays.
void RequestWindowSize(int columns, int rows, int foundColumns, int foundRows);

// Sends the program's output whole to the terminal taken over, waiting as
// long as it takes no more. The wait is in poll on the non-blocking output,
// never in a blocking write, so that a signal that ends the program is
// seen at once: the way out then waits at most five seconds in all. A stop
// or continue in the middle gives the rest up, as the whole screen is drawn
// anew after it.
void SendToTerminal(std::string_view bytes);

// Readable after the terminal was resized or the program continued after a
// stop; TakeRepaintRequest says whether that happened and clears it.
int RepaintNotifyFd();
bool TakeRepaintRequest();

}  // namespace vedo::platform::terminal
