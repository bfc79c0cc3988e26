#pragma once

namespace tamri {

// On SIGTERM (the session ending, or `kill`) the game closes its windows as File > Exit does,
// instead of dying with the signal. A second SIGTERM ends it at once.
void closeWindowsOnTermination();

} // namespace tamri
