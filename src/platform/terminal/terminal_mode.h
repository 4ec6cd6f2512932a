// The terminal in the program's mode — raw keys, the alternate screen, mouse
// reports — and the way back on every way out: a normal end, exit(), every
// signal whose default is to end the program (exit code 128 + the signal) and
// those that also dump core, a crash among them (the signal is raised again
// once the terminal is back).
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
// again, and a return to the program's mode after a stop asks anew; both
// only while the window has one of these two sizes, so that a size the
// user has chosen since stays.
void RequestWindowSize(int columns, int rows, int foundColumns, int foundRows);

// Sends the program's output whole to the terminal taken over, waiting as
// long as it takes no more; a stop or continue is handled only between two
// sends, so that nothing it writes lands inside a frame.
void SendToTerminal(std::string_view bytes);

// Readable after the terminal was resized or the program continued after a
// stop; TakeRepaintRequest says whether that happened and clears it.
int RepaintNotifyFd();
bool TakeRepaintRequest();

}  // namespace vedo::platform::terminal
