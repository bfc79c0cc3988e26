/*
 * Runs the two command-line actions that end without a game: removing the stored settings, and
 * printing the instructions. The first tells its outcome in a message and keeps an event loop
 * running until that is answered. The second opens the file, finds the printer and prints, in that
 * order; the first step to fail writes one line to standard error and gives exit status 1.
 */
#include "app/ShellCommands.h"

#include "app/CommandLine.h"
#include "app/Printing.h"
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "platform/SystemClock.h"
#include "platform/Translations.h"
#include "puzzle/TitleText.h"
#include "ui/Messages.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct ShellCommandsWords {
    Q_DECLARE_TR_FUNCTIONS(ShellCommands)
};

int fail(const QString& message)
{
    std::fprintf(stderr, "tamri: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int unregisterSettings()
{
    // The settings object lives only long enough to give the file's name. Its destructor can write
    // pending changes, so it must be gone before the file is removed.
    QString fileName;
    {
        QSettings settings;
        fileName = settings.fileName();
    }
    // Clearing the settings would still write an empty file: the file itself goes, and its
    // folder with it when nothing else is left there.
    const QFileInfo file(fileName);
    const bool removed = !file.exists() || QFile::remove(fileName);
    if (removed)
        QDir().rmdir(file.absolutePath());
    const QString message = removed ? ShellCommandsWords::tr("System registry entries have been removed and the INI file "
                                                             "(if any) was deleted.")
                                    : ShellCommandsWords::tr("Not all of the system registry entries (or INI file) were removed.");
    // The program ends once the box has been answered (or the line written).
    showInformation(nullptr, message, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    return 0;
}

int printWithoutDialog(const CommandLine& commandLine)
{
    CTAMRIDoc doc;
    // Only the two results tested below stop the printing. The picture itself is not printed:
    // `doc` is not used again.
    const OpenOutcome opened = openPicture(doc, commandLine.file);
    if (opened.result == OpenResult::CannotOpen || opened.result == OpenResult::UnexpectedFormat)
        return fail(opened.message);

    const QPrinterInfo printerInfo = commandLine.printer.isEmpty()
                                         ? QPrinterInfo::defaultPrinter()
                                         : QPrinterInfo::printerInfo(commandLine.printer);
    // Null both when there is no default printer and when the name given matches none.
    if (printerInfo.isNull()) {
        return fail(commandLine.printer.isEmpty()
                        ? ShellCommandsWords::tr("no printer is installed, so nothing was printed.")
                        : ShellCommandsWords::tr("there is no printer named '%1', so nothing was printed.")
                                           .arg(commandLine.printer));
    }
    QPrinter printer(printerInfo);
    // A new game's state is made only for its texts, whose title is refreshed with the start date
    // before they are printed.
    GameState state = newGameState(SystemClock().now());
    refreshTitle(state.screen.texts, titleDate(state.run.m_timeStart));
    if (!printInstructions(printer, state.screen.texts))
        return fail(ShellCommandsWords::tr("the printer '%1' could not be started.").arg(printerInfo.printerName()));
    return 0;
}

} // namespace tamri
