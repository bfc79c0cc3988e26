#pragma once
#include "puzzle/CalendarDate.h"
#include "puzzle/GameCode.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tamri {

// What the command line asks for. The traditional switches come in both "/p" and "-p" forms;
// an argument such as /home/me/a.bmp is a file, never a switch.
struct CommandLine {
    enum class Action {
        Run,        // start the game, opening `file` when one is given
        Print,      // print the instructions on the default printer (or `printer`), then end
        Unregister, // remove the stored settings, report, then end
        Help,
        Version,
        Error,      // `error` says what was wrong
        Refused,    // a game code or date refused: `error` says why, in one line
    };

    Action action = Action::Run;
    QString file;
    QString printer, driver, port; // "pt" names the printer to use
    std::optional<QSize> clientSize; // --size WxH
    std::optional<std::uint32_t> seed; // --seed N
    std::optional<GameCode> code;      // --code CODE
    bool daily = false;                // --daily, or --date
    std::optional<CalendarDate> date;  // --date YYYY-MM-DD: that day's puzzle rather than today's
    QString error;
};

// `arguments` excludes the program name.
CommandLine parseCommandLine(const QStringList& arguments);

QString usageText();

} // namespace tamri
