#pragma once

// The exit statuses of RADIKON's programs (radikon, radikon-report, radikon-dose,
// radikon-deposition, Filguard, radikon-sample-data). A number means the same in every program,
// so that a script can tell a mistake in its own command from a problem of the data; each
// program's --help lists the ones it uses.

namespace radikon {

// Done: everything asked for was written. Filguard: no problem found (warnings allowed).
inline constexpr int kExitOk = 0;

// The data or the system kept the program from its work, the command being right: an unknown
// nuclide or one without the data asked for, a missing or damaged data file, no data root, an
// output file that could not be written, something skipped. Filguard: problems found in the
// data files. radikon: it cannot start (no usable terminal, data root or nuclide index).
inline constexpr int kExitDataProblem = 1;

// Bad usage: the command line (an unknown option, a missing or malformed argument, a value out
// of range), or an input file the user wrote for the command, such as an intakes file of
// radikon-dose with a bad row. CLI11's own usage errors end with it too (ParseCommandLine).
inline constexpr int kExitUsage = 2;

// Filguard: the result of the check could not be written (a full disk, a closed pipe), so
// nobody has seen it, whatever it found.
inline constexpr int kExitNotWritten = 3;

// radikon ended by a signal (SIGINT, SIGTERM, SIGHUP, or its terminal hanging up) exits with
// 128 + the signal's number, as a shell reports it. That status is made where the terminal is
// restored, in src/platform/ (terminal_restore.cpp, terminal_session.cpp), a layer below this
// header, so it is written there as the sum and has no name here.

}  // namespace radikon
