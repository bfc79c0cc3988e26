// The main window's start-up: the game area it chooses for a desktop, where the frame goes, and
// the start itself on Qt's offscreen platform.
#include "tests/support/ViewHarness.h"

#include "app/CMainFrame.h"
#include "app/GameAreaChoice.h"
#include "app/RecentFiles.h"
#include "app/WorkAreaProbe.h"
#include "puzzle/LayoutTable.h"

#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

namespace tamri::test {
namespace {

// Openbox frames a window with a 20-pixel title and 1-pixel borders; Qt's own frame under weston
// is 30 and 3; the menu bar is 19 pixels high.
const QMargins kOpenbox(1, 20, 1, 1);
const QMargins kQtOnWeston(3, 30, 3, 3);
const QSize kMenuBar(0, 19);

struct AreaCase {
    const char* desktop;
    QSize workArea;
    QMargins frame;
    QSize expected;
};

const AreaCase kAreas[] = {
    // The maximised area has a layout: the window takes it whole.
    {"openbox 1024x768", {1024, 768}, kOpenbox, {1022, 728}},
    {"openbox 1280x1024", {1280, 1024}, kOpenbox, {1278, 984}},
    // No layout for the maximised area: the largest area with one.
    {"openbox 1366x768", {1366, 768}, kOpenbox, {1360, 728}},
    {"openbox 1920x1080", {1920, 1080}, kOpenbox, {1899, 1040}},
    {"openbox 2560x1440", {2560, 1440}, kOpenbox, {1899, 1400}},
    {"weston 1920x1080 under its panel", {1920, 1048}, kQtOnWeston, {1600, 996}},
    {"weston 1366x768 under its panel", {1366, 736}, kQtOnWeston, {1280, 684}},
};

TEST(GameAreaChoice, TakesAnAreaWithALayoutWhoseWholeFrameFits)
{
    for (const AreaCase& c : kAreas) {
        SCOPED_TRACE(c.desktop);
        const QSize area = chooseGameArea(c.workArea, c.frame, kMenuBar);
        EXPECT_EQ(area, c.expected);
        EXPECT_TRUE(findLayoutRow(area.width(), area.height()));
        const QSize frame = (area + kMenuBar).grownBy(c.frame);
        EXPECT_LE(frame.width(), c.workArea.width());
        EXPECT_LE(frame.height(), c.workArea.height());
    }
}

TEST(GameAreaChoice, AScreenTooSmallGetsTheMaximisedAreaSoTheGameCanSaySo)
{
    EXPECT_EQ(chooseGameArea({700, 500}, kOpenbox, kMenuBar), QSize(698, 460));
    EXPECT_EQ(chooseGameArea({780, 540}, kOpenbox, kMenuBar), QSize(778, 500));
    EXPECT_EQ(chooseGameArea({0, 0}, kOpenbox, kMenuBar), QSize(1, 1)) << "never an empty window";
    // Such a screen ends the start with a message, whatever size the window was left at.
    EXPECT_FALSE(holdsAGame({700, 500}, kOpenbox, kMenuBar));
    EXPECT_FALSE(holdsAGame({780, 540}, kOpenbox, kMenuBar));
    EXPECT_TRUE(holdsAGame({1024, 768}, kOpenbox, kMenuBar));
}

TEST(GameAreaChoice, TheFrameIsCentredInTheFreeAreaOrKeepsItsTitleBarInReach)
{
    const QRect belowPanel(0, 32, 1920, 1048);
    EXPECT_EQ(centredFramePosition(belowPanel, {1600, 1000}), QPoint(160, 56));
    EXPECT_EQ(centredFramePosition(QRect(0, 0, 1024, 768), {1024, 768}), QPoint(0, 0));
    EXPECT_EQ(centredFramePosition(belowPanel, {2000, 1100}), QPoint(0, 32));
}

// A main window and its view as the program builds them, with the view's quit recorded.
struct Game {
    Game() { view->setQuitFunction([this](int status) { quits.push_back(status); }); }

    // Starts the window and waits for its first screen.
    bool start(std::optional<QSize> clientSize, const QString& file = {})
    {
        QSignalSpy started(&frame, &CMainFrame::started);
        frame.start(clientSize, file);
        return started.wait(10000);
    }

    QTemporaryDir folder;
    QSettings settings{folder.filePath("settings.ini"), QSettings::IniFormat};
    RecentFiles recent{settings};
    CTAMRIDoc doc;
    CSummaryDlg summary;
    RecordingSound sound;
    SettableClock clock;
    CTAMRIView* view = new CTAMRIView(summary, sound, clock, 1); // the frame owns it
    CMainFrame frame{doc, *view, recent};
    std::vector<int> quits;
};

TEST(StartUp, WithoutASizeTheWindowIsNormalResizableAndOnScreenWithALayout)
{
    Game game;
    ASSERT_TRUE(game.start(std::nullopt));
    EXPECT_TRUE(game.view->layoutDone()) << "the first screen is painted at once";
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    EXPECT_FALSE(game.frame.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    EXPECT_NE(game.frame.minimumSize(), game.frame.maximumSize()) << "the size is the player's";
    // Once framed, the size follows the frame the platform really draws, not the first guess.
    const auto fitsTheFrame = [&] {
        const QMargins frame = game.frame.windowHandle()->frameMargins();
        return game.view->size() == chooseGameArea(available.size(), frame, game.frame.size() - game.view->size());
    };
    EXPECT_TRUE(QTest::qWaitFor(fitsTheFrame));
    EXPECT_TRUE(available.contains(game.frame.frameGeometry())) << "whole frame inside the free area";
    EXPECT_TRUE(game.quits.empty()) << "the start-up must not end the game";
}

TEST(StartUp, TheWindowComesBackAsItWasLeftUnlessASizeIsAsked)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
    {
        Game game;
        game.frame.keepPreferencesIn(settings);
        ASSERT_TRUE(game.start(std::nullopt));
        game.frame.resize(1100, 800);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.frame.size() == QSize(1100, 800); }));
        game.frame.close();
    }
    {
        Game game;
        game.frame.keepPreferencesIn(settings);
        ASSERT_TRUE(game.start(std::nullopt));
        EXPECT_EQ(game.frame.size(), QSize(1100, 800));
        game.frame.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.frame.isMaximized(); }));
        game.frame.close();
    }
    {
        Game game;
        game.frame.keepPreferencesIn(settings);
        ASSERT_TRUE(game.start(std::nullopt));
        EXPECT_TRUE(game.frame.isMaximized());
        game.frame.close();
    }
    Game asked;
    asked.frame.keepPreferencesIn(settings);
    ASSERT_TRUE(asked.start(QSize(1024, 768)));
    EXPECT_EQ(asked.view->size(), QSize(1024, 768)) << "an asked size wins over the remembered one";
    EXPECT_FALSE(asked.frame.isMaximized());
}

TEST(StartUp, F11AndTheMenuTurnFullScreenOnAndOff)
{
    Game game;
    ASSERT_TRUE(game.start(std::nullopt));
    QAction* item = nullptr;
    for (QAction* action : game.frame.findChildren<QAction*>())
        if (action->text().startsWith(QStringLiteral("&Full Screen")))
            item = action;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F11));
    item->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.frame.isFullScreen(); }));
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !game.frame.isFullScreen(); }));
    EXPECT_FALSE(item->isChecked());
}

TEST(StartUp, AnAskedSizeIsTheExactGameAreaAndTheFileOpensAfterTheLayout)
{
    Game game;
    ViewHarness pictures(QSize(1024, 768), 1);
    const QString path = pictures.writePicture("a.bmp", 1024, 768);
    ASSERT_TRUE(game.start(QSize(1024, 768), path));
    EXPECT_EQ(game.view->size(), QSize(1024, 768));
    EXPECT_TRUE(game.view->layoutDone());
    EXPECT_TRUE(game.view->previewTimerActive()) << "the picture's preview runs";
    EXPECT_EQ(game.recent.files(), QStringList{path});
    EXPECT_TRUE(game.quits.empty());
}

TEST(WorkAreaProbe, ReportsTheSizeOfAMaximisedWindow)
{
    WorkAreaProbe probe(Qt::Window, nullptr);
    QSignalSpy measured(&probe, &WorkAreaProbe::measured);
    probe.start(QSize(640, 480), 5000);
    ASSERT_TRUE(measured.wait(6000));
    EXPECT_EQ(measured[0][0].toSize(), QApplication::primaryScreen()->availableGeometry().size());
}

} // namespace
} // namespace tamri::test
