#pragma once

namespace radikon {

// Puts the terminal back the way the program found it: mouse reporting off, the keypad's
// application mode off, the cursor shown, curses ended, the normal screen back, and the size it
// had when the program asked for a larger one. Does nothing when the terminal console is not
// running, so it may be called any number of times, from any exit path.
void RestoreTerminal();

// Before curses starts: remembers the terminal modes and installs RestoreTerminal for every way
// out of the program (std::atexit; SIGINT, SIGTERM, SIGHUP end the program with 128 + the
// signal; SIGSEGV, SIGABRT, SIGFPE, SIGBUS go on to their default action). Installing the
// handlers first keeps curses from putting in its own. Runs its work only once.
void PrepareTerminalRestore();

// Once curses runs: switches mouse reporting on (see MouseReportingOn) and from now on
// RestoreTerminal has work to do.
void ArmTerminalRestore();

// Once armed: the terminal is asked for `rows` x `columns` on the way out, on every exit path
// (the size it had before the program asked for a larger one).
void RestoreSizeAtExit(int rows, int columns);

// Mouse reporting: clicks (1000) first, so that a terminal without the motion modes still
// reports them, then motion (1002 while a button is held, 1003 any motion) and SGR coordinates
// (1006). Off switches every one of them off. For leaving the terminal to another program.
void MouseReportingOn();
void MouseReportingOff();

}  // namespace radikon
