#pragma once
#include "puzzle/GameState.h"

class QPrinter;

namespace tamri {

// Prints the instructions as two pages on a printer already chosen: a header line with the
// version, the date of the run and the page number, then one help page in large type (page 2
// followed by the maker's paragraph). Text below a page's body is cut, never carried over.
// False when the printer could not be started.
bool printInstructions(QPrinter& printer, const Texts& texts);

} // namespace tamri
