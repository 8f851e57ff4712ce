#pragma once

namespace radikon {

// Puts the terminal back the way the program found it: mouse reporting off, the cursor shown,
// curses ended, the normal screen back. Does nothing when the terminal console is not running,
// so it may be called any number of times, from any exit path.
void RestoreTerminal();

// Before curses starts: remembers the terminal modes and installs RestoreTerminal for every way
// out of the program (std::atexit; SIGINT, SIGTERM, SIGHUP end the program with 128 + the
// signal; SIGSEGV, SIGABRT, SIGFPE, SIGBUS go on to their default action). Installing the
// handlers first keeps curses from putting in its own. Runs its work only once.
void PrepareTerminalRestore();

// Once curses runs: switches pointer tracking on (any motion, SGR coordinates) and from now on
// RestoreTerminal has work to do.
void ArmTerminalRestore();

}  // namespace radikon
