#pragma once
#include <QString>

class QWidget;

namespace tamri {

// A message for the player, with "TAMRI" as its caption. In a window it is a warning box that
// waits for OK; where no one can answer a box (the program runs without a display), it goes to
// standard error instead and the program goes on.
void showMessage(QWidget* parent, const QString& text);

// The same for news that is no warning: an information box, or standard output.
void showInformation(QWidget* parent, const QString& text);

// Chosen once at start-up by the program; tests keep the boxes.
void sendMessagesToStandardError(bool enabled);

} // namespace tamri
