#pragma once

#include <sys/types.h>

#include <string>

// Starts a program from a command line and does not wait for it.
//
// The line is split by the Windows C runtime's rules (CommandLine) and the
// program found by ProgramSearch. It is started directly, never through a
// shell, in a session of its own, with an empty signal mask, every signal's
// default disposition and no descriptor but 0 to 2; its first argument is the
// path of the file started. It inherits the current directory and the
// environment as the user started the launcher (LaunchEnvironment).
// ChildReaper collects it when it ends.
namespace ProcessStart {

// The program's window at its normal size and position, activated.
constexpr int SW_SHOWNORMAL = 1;

// Starts the program; returns its pid. The window style is one of 0 (hidden),
// 1 (normal, activated), 2 (minimised), 3 (maximised), 4 (normal, not
// activated) and 6 (minimised, not activated). On X11 it is accepted and
// otherwise ignored: the window manager places and focuses new windows.
//
// Raises 5 (invalid procedure call) for a blank command line or an unknown
// window style, 53 (file not found) when no such program exists, 75
// (path/file access error) when the file found cannot be executed or started,
// 68 for a program on an unavailable drive, and 7 (out of memory) when the
// thread that is to reap the program cannot be made; then nothing starts.
pid_t Shell(const std::string& commandLine, int windowStyle);

}  // namespace ProcessStart
