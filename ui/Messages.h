#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace tamri {

// A message for the player, with "TAMRI" as its caption. In a window it is a warning box, shown
// window-modal over `parent`; the call returns at once and `closed` runs once the player has
// answered it. Where no one can answer a box (the program runs without a display), the message
// goes to standard error instead and `closed` runs just after the call.
void showMessage(QWidget* parent, const QString& text, std::function<void()> closed = {});

// The same for news that is no warning: an information box, or standard output.
void showInformation(QWidget* parent, const QString& text, std::function<void()> closed = {});

// Chosen once at start-up by the program; tests keep the boxes.
void sendMessagesToStandardError(bool enabled);

} // namespace tamri
