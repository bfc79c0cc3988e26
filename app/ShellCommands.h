#pragma once

namespace tamri {

struct CommandLine;

// The command-line actions that end the program without starting the game. Each returns the
// exit status.

// -Unregister: removes the stored settings and says whether that worked.
int unregisterSettings();

// -p / -pt: opens the file as a start-up with it would, then prints the instructions on the
// default printer (or the one named) without a dialog. Problems go to standard error.
int printWithoutDialog(const CommandLine& commandLine);

} // namespace tamri
