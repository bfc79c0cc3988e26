#include "BuildInfo.h"
#include "app/CMainFrame.h"
#include "app/CommandLine.h"
#include "app/NamedDeal.h"
#include "app/RecentFiles.h"
#include "app/RecordsStore.h"
#include "app/SavedGameStore.h"
#include "app/Settings.h"
#include "app/ShellCommands.h"
#include "app/TerminationSignal.h"
#include "picture/CTAMRIDoc.h"
#include "platform/DesktopAppearance.h"
#include "platform/GameControllers.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemClock.h"
#include "platform/Translations.h"
#include "resources/ResourcePaths.h"
#include "ui/CSummaryDlg.h"
#include "ui/CTAMRIView.h"
#include "ui/DrawingTypes.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

using tamri::CommandLine;

// For the start-up benchmark: leave as soon as the first screen is on the window, before anything
// the start left for later and without what a close saves, and say how much memory the game holds
// at that point.
void quitOnceStarted(tamri::CMainFrame& frame)
{
    QObject::connect(&frame, &tamri::CMainFrame::started, &frame, [&frame] {
        frame.repaint();
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    std::fprintf(stderr, "tamri: resident at the first screen: %s\n",
                                 line.mid(6).trimmed().constData());
        QCoreApplication::exit(0);
    });
}

// The window's icon is on no screen of the game, and reading it (six pictures, each tried against
// every image plugin) waits until the first screen is on the window.
void setIconOnceStarted(tamri::CMainFrame& frame)
{
    QObject::connect(&frame, &tamri::CMainFrame::started, &frame, [] {
        QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(tamri::appIcon()); });
    });
}

// The first game's deal when the command line names one. A seed without a picture only starts the
// run's generator, and the saved game goes on.
std::optional<tamri::NamedDeal> namedDeal(const CommandLine& commandLine)
{
    if (commandLine.daily)
        return tamri::NamedDeal{std::nullopt, commandLine.date.value_or(tamri::utcToday()), std::nullopt};
    if (commandLine.code)
        return tamri::NamedDeal{commandLine.code, std::nullopt, std::nullopt};
    if (commandLine.seed && !commandLine.file.isEmpty())
        return tamri::NamedDeal{std::nullopt, std::nullopt, commandLine.seed};
    return std::nullopt;
}

int runGame(const CommandLine& commandLine)
{
    // Both files are read on their stores' workers while the window is made.
    tamri::RecordsStore records;
    tamri::SavedGameStore savedGame;

    const std::unique_ptr<QSettings> settings = tamri::openSettings();
    tamri::RecentFiles recent(*settings);
    tamri::CTAMRIDoc doc;
    tamri::CSummaryDlg summary;
    tamri::SdlSoundPlayer sound;
    tamri::SystemClock clock;
    const auto seed = commandLine.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    QFutureWatcher<void> recordsRead;
    QObject::connect(&recordsRead, &QFutureWatcher<void>::finished, &recordsRead,
                     [&records] { tamri::reportRecordsProblems(records); });
    recordsRead.setFuture(records.loaded());

    // The desktop's look is asked for now and arrives while the window is made.
    tamri::DesktopAppearance desktop;
    auto* view = new tamri::CTAMRIView(summary, sound, clock, seed);
    tamri::CMainFrame frame(doc, *view, recent);
    frame.keepPreferencesIn(*settings);
    frame.followDesktop(desktop);
    // SDL and its back ends are loaded once the window is up, so they never delay its first paint.
    tamri::GameControllers controllers;
    frame.followControllers(controllers);
    QObject::connect(&frame, &tamri::CMainFrame::started, &controllers, [&controllers] { controllers.start(); });
    frame.keepRecordsIn(records);
    frame.keepSavedGameIn(savedGame);
    summary.setParent(&frame, summary.windowFlags());
    if (qEnvironmentVariableIsSet("TAMRI_QUIT_AFTER_START"))
        quitOnceStarted(frame);
    setIconOnceStarted(frame);
    tamri::closeWindowsOnTermination();
    if (std::optional<tamri::NamedDeal> deal = namedDeal(commandLine))
        frame.dealAtStart(*deal);
    frame.start(commandLine.clientSize, commandLine.file);
    const int status = QApplication::exec();
    // Everything worth keeping is written as it changes; the window is gone, so the end is prompt.
    sound.leaveDevicesOpenAtExit();
    summary.setParent(nullptr);
    return status;
}

// The actions that end the program without a window need no display: they run offscreen when
// there is none, so they work from a plain terminal or a script.
void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// --help and a wrong command line answer in the player's language too, with no window: the line
// is read again once the translations are in.
int answerOnTerminal(int argc, char** argv, const QStringList& arguments)
{
    QCoreApplication app(argc, argv);
    tamri::Translations translations = tamri::Translations::forSystem();
    translations.install();
    const CommandLine commandLine = tamri::parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::Help) {
        std::fputs(qPrintable(tamri::usageText()), stdout);
        return 0;
    }
    // A code or date refused says only why: the rest of the line was understood.
    if (commandLine.action == CommandLine::Action::Refused) {
        std::fprintf(stderr, "tamri: %s\n", qPrintable(commandLine.error));
        return 2;
    }
    std::fprintf(stderr, "tamri: %s\n%s\n", qPrintable(commandLine.error),
                 qPrintable(QCoreApplication::translate("main", "Try 'tamri --help' for more information.")));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = tamri::parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Error:
    case CommandLine::Action::Refused:
        return answerOnTerminal(argc, argv, arguments);
    case CommandLine::Action::Version:
        std::printf("TAMRI Version %s (release %s)\n", std::string(tamri::kGameLabel).c_str(),
                    std::string(tamri::kReleaseVersion).c_str());
        return 0;
    case CommandLine::Action::Unregister:
    case CommandLine::Action::Print:
        useOffscreenWithoutDisplay();
        break;
    case CommandLine::Action::Run:
        break;
    }

    QApplication app(argc, argv);
    // Before the first window or text: every text of the game, the core's included, and Qt's
    // dialogs speak the player's language from here on.
    tamri::Translations translations = tamri::Translations::forSystem();
    translations.install();
    // The settings' location the game has always used.
    QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QApplication::setApplicationName(QStringLiteral("TAMRI"));
    QApplication::setApplicationVersion(tamri::toQString(tamri::kReleaseVersion));
    // Ties the window to its menu entry and icon on desktops that look the window up by it.
    QGuiApplication::setDesktopFileName(tamri::toQString(tamri::kAppId));
    // Without a display no one can answer a message box.
    tamri::sendMessagesToStandardError(QGuiApplication::platformName() == u"offscreen");
    if (commandLine.action == CommandLine::Action::Unregister)
        return tamri::unregisterSettings();
    if (commandLine.action == CommandLine::Action::Print)
        return tamri::printWithoutDialog(commandLine);
    return runGame(commandLine);
}
