#include "app/CommandLine.h"

#include "puzzle/DailyPuzzle.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <variant>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct CommandLineWords {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

enum class Switch { None, Print, PrintTo, Dde, Unregister, Server };

// The old switch words: "p", "pt" and "dde" exactly, the others in any letter case.
Switch switchWord(const QString& word)
{
    if (word == u"p")
        return Switch::Print;
    if (word == u"pt")
        return Switch::PrintTo;
    if (word == u"dde")
        return Switch::Dde;
    const QString lower = word.toLower();
    if (lower == u"unregister" || lower == u"unregserver")
        return Switch::Unregister;
    if (lower == u"embedding" || lower == u"automation")
        return Switch::Server;
    return Switch::None;
}

std::optional<QSize> parseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QSize(width, height);
}

std::optional<std::uint32_t> parseSeed(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > 0xffffffffULL)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// What the loop gathers besides the options it settles at once: the words that are no option (the
// file name, then printer, driver and port for "pt"), and the print switches, which need them.
struct Gathered {
    QStringList plain;
    bool print = false;
    bool printTo = false;
};

CommandLine failed(QString message, CommandLine::Action action = CommandLine::Action::Error)
{
    CommandLine result;
    result.action = action;
    result.error = std::move(message);
    return result;
}

// A code or date that reads as none: the line says what is wrong with it.
CommandLine refused(const std::string& reason)
{
    return failed(QString::fromStdString(reason), CommandLine::Action::Refused);
}

// The day's puzzle asked for: a real date, on or after the first.
std::optional<CommandLine> takeDate(const QString& text, CommandLine& result)
{
    const std::variant<CalendarDate, DateFault> date = parseDate(text.toStdString());
    if (const DateFault* fault = std::get_if<DateFault>(&date))
        return refused(dateFaultText(*fault, text.toStdString()));
    if (!dailyPuzzle(std::get<CalendarDate>(date)))
        return refused(noDailyPuzzleText());
    result.date = std::get<CalendarDate>(date);
    result.daily = true;
    return std::nullopt;
}

// The deal options that cannot go together, and the daily puzzle's own picture.
std::optional<CommandLine> clashingDeals(const CommandLine& result, const Gathered& gathered)
{
    if (result.code && (result.daily || result.seed))
        return failed(CommandLineWords::tr("--code cannot go with --daily, --date or --seed"));
    if (result.daily && result.seed)
        return failed(CommandLineWords::tr("--daily and --date cannot go with --seed"));
    if (result.daily && !gathered.plain.isEmpty())
        return failed(CommandLineWords::tr("--daily and --date play a sample picture and take no PICTURE"));
    return std::nullopt;
}


// A switch in either form, taken into the command line; the error it makes, if any. A word that
// starts with a slash and is no switch is an absolute path.
std::optional<QString> takeSwitch(const QString& arg, CommandLine& result, Gathered& gathered)
{
    const Switch kind = switchWord(arg.mid(1));
    if (kind == Switch::None && arg[0] == u'/') {
        gathered.plain.append(arg);
        return std::nullopt;
    }
    switch (kind) {
    case Switch::Print: gathered.print = true; break;
    case Switch::PrintTo: gathered.printTo = true; break;
    case Switch::Unregister: result.action = CommandLine::Action::Unregister; break;
    case Switch::Dde:
    case Switch::Server: break; // no server to offer: start as usual
    case Switch::None: return CommandLineWords::tr("unknown option '%1'").arg(arg);
    }
    return std::nullopt;
}

// The file to open and, for the print switches, where to print it.
CommandLine withPlainWords(CommandLine result, Gathered gathered)
{
    if (!gathered.plain.isEmpty())
        result.file = gathered.plain.takeFirst();
    if (gathered.printTo) {
        if (gathered.plain.size() < 3 || result.file.isEmpty())
            return failed(CommandLineWords::tr("-pt needs a file name, a printer, a driver and a port"));
        result.printer = gathered.plain[0];
        result.driver = gathered.plain[1];
        result.port = gathered.plain[2];
        result.action = CommandLine::Action::Print;
    } else if (gathered.print) {
        if (result.file.isEmpty())
            return failed(CommandLineWords::tr("-p needs a file name"));
        result.action = CommandLine::Action::Print;
    }
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    Gathered gathered;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (arg == u"--help" || arg == u"-h")
            result.action = CommandLine::Action::Help;
        else if (arg == u"--version")
            result.action = CommandLine::Action::Version;
        else if (arg == u"--size") {
            const auto text = value();
            result.clientSize = text ? parseSize(*text) : std::nullopt;
            if (!result.clientSize)
                return failed(CommandLineWords::tr("--size needs WIDTHxHEIGHT, for example --size 1280x1024"));
        } else if (arg == u"--seed") {
            const auto text = value();
            result.seed = text ? parseSeed(*text) : std::nullopt;
            if (!result.seed)
                return failed(CommandLineWords::tr("--seed needs a whole number from 0 to 4294967295"));
        } else if (arg == u"--code") {
            const auto text = value();
            if (!text)
                return failed(CommandLineWords::tr("--code needs a game code, for example --code 1ABCDEF-GHJKMNP-QRSTVWXY"));
            const auto code = decodeGameCode(text->toStdString());
            if (const GameCodeRefusal* refusal = std::get_if<GameCodeRefusal>(&code))
                return refused(gameCodeRefusalText(*refusal));
            result.code = std::get<GameCode>(code);
        } else if (arg == u"--daily") {
            result.daily = true;
        } else if (arg == u"--date") {
            const auto text = value();
            if (!text)
                return failed(CommandLineWords::tr("--date needs a day, for example --date 2026-12-24"));
            if (std::optional<CommandLine> refusal = takeDate(*text, result))
                return *refusal;
        } else if (arg == u"--") {
            gathered.plain.append(arguments.mid(i + 1));
            break;
        } else if (arg.size() > 1 && (arg[0] == u'/' || arg[0] == u'-')) {
            if (std::optional<QString> error = takeSwitch(arg, result, gathered))
                return failed(std::move(*error));
        } else {
            gathered.plain.append(arg);
        }
    }
    if (result.action != CommandLine::Action::Run)
        return result;
    if (std::optional<CommandLine> clash = clashingDeals(result, gathered))
        return *clash;
    return withPlainWords(std::move(result), std::move(gathered));
}

QString usageText()
{
    return CommandLineWords::tr("Usage: tamri [OPTION]... [PICTURE]\n"
                                "A picture puzzle: open a picture (JPEG, PNG, WebP, GIF, TIFF or BMP), then drag its\n"
                                "scrambled stripes back.\n"
                                "\n"
                                "  --size WxH        make the game area exactly W by H pixels\n"
                                "  --seed N          scramble with the random sequence N, to repeat a game\n"
                                "  --code CODE       play the game of a game code, on PICTURE or the last picture\n"
                                "  --daily           play today's daily puzzle\n"
                                "  --date YYYY-MM-DD play the daily puzzle of that day\n"
                                "  -p FILE           print the instructions on the default printer and end\n"
                                "  -pt FILE PRINTER DRIVER PORT\n"
                                "                    print the instructions on PRINTER and end\n"
                                "  -Unregister       remove the stored settings (recent files) and end\n"
                                "  --help            show this help and end\n"
                                "  --version         show the version and end\n"
                                "\n"
                                "Switches may also be written with a slash (/p, /pt, /Unregister).\n");
}

} // namespace tamri
