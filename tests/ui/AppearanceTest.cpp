// The looks as the player chooses them under View > Appearance and as the desktop asks for them:
// kept from run to run, followed live from a fake settings portal on a private bus with the game
// going on, and worn by the boxes around the game as well as by the view.
#include "tests/support/FakePortal.h"
#include "tests/support/FramedGame.h"

#include "app/AboutBox.h"
#include "app/Printing.h"
#include "app/RecordsStore.h"
#include "app/RecordsWindow.h"
#include "platform/DesktopAppearance.h"
#include "puzzle/Keys.h"
#include "puzzle/TitleText.h"
#include "ui/DrawingTypes.h"
#include "ui/ThemePalette.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrinter>
#include <QStandardPaths>

#include <map>

namespace tamri::test {
namespace {

// Serves only the traces and printed figures of these tests. Classic leaves the switch by break,
// so its name is also what a value outside the three cases would get.
QString themeName(Theme theme)
{
    switch (theme) {
    case Theme::Dark:
        return QStringLiteral("dark");
    case Theme::HighContrast:
        return QStringLiteral("high contrast");
    case Theme::Classic:
        break;
    }
    return QStringLiteral("classic");
}

// The game's position: what no change of look may touch.
struct Play {
    StripeTable rows, columns;
    int moves = 0;
    bool on = false;
    // The comparison goes member by member, so a field added to this struct is compared without a
    // change here, as long as playOf fills it.
    bool operator==(const Play&) const = default;
};

// The braces fill Play by position, so their order must follow its declaration: rows, columns,
// moves, on.
Play playOf(const CTAMRIView& view)
{
    const Position& p = view.state().position;
    return {p.board.m_anRowShift, p.board.m_anColShift, p.course.m_nMoves, p.course.m_bGameOn};
}

// The view and the boxes in `theme`, and the picture on the board as it was.
void expectLook(const FramedGame& g, Theme theme, const QPalette& desktopPalette, const QImage& board)
{
    // The caller must have taken `desktopPalette` before any look was applied. Once a look is
    // worn, QApplication::palette() returns that look's palette and could no longer serve as the
    // base for the expected one.
    SCOPED_TRACE(themeName(theme).toStdString());
    EXPECT_EQ(g.view->theme(), theme);
    EXPECT_EQ(g.view->canvas(), board) << "the picture is never changed";
    EXPECT_EQ(QApplication::palette(), themePalette(theme, desktopPalette));
}

class DesktopFollowed : public PrivateBus {};

// The portal's first answer sets the look, a game is begun under it, and each later signal must
// change the look and leave the game alone. At the end a look chosen by hand has to outlast a
// signal that really arrived.
TEST_F(DesktopFollowed, TheWindowTakesEachLookThePortalSendsWithTheGameGoingOn)
{
    const QPalette desktopPalette = QApplication::palette();
    FakePortal portal;
    // Set before the game connects, so the first dark look comes from the settings as the portal
    // already holds them and not from a change signal.
    portal.settings = {{QStringLiteral("color-scheme"), 1}, {QStringLiteral("contrast"), 0}};
    QDBusConnection portalBus = publish(portal);

    FramedGame g;
    ASSERT_EQ(g.frame->themeChoice(), ThemeChoice::System) << "the desktop's look is the default";
    DesktopAppearance desktop(connect(QStringLiteral("game")));
    g.frame->followDesktop(desktop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.view->theme() == Theme::Dark; }, 10000)) << "the portal said dark";
    EXPECT_EQ(g.h.pixel(3, 3), rgbOf(themeColours(Theme::Dark).page)) << "the home page";

    g.frame->openFile(g.h.writePicture("followed.bmp", 1024, 768));
    g.view->handle(Input::previewTick());
    // Three hints carry out one move, so six give the two moves asserted below. With moves made,
    // the later comparisons have something to lose.
    for (int i = 0; i < 6; ++i)
        g.view->handle(Input::keyPress(GameKey::Hint)); // two moves, by level-3 hints
    const Play play = playOf(*g.view);
    ASSERT_EQ(play.moves, 2);
    g.view->handle(Input::redraw()); // the board as a paint of the whole window draws it
    // Taken while the view is dark. The steps compare it in Classic and High Contrast too, which
    // shows that the canvas does not depend on the look.
    const QImage board = g.view->canvas();

    // The settings add up, starting from scheme 1 with contrast 0: scheme 2 gives Classic,
    // contrast 1 overrides it with High Contrast, contrast 0 falls back to the scheme still at 2,
    // and scheme 1 gives Dark. Each step must expect another theme than the one before it, or the
    // wait would succeed before the signal had arrived.
    const struct {
        const char* key;
        uint value;
        Theme theme;
    } steps[] = {{"color-scheme", 2, Theme::Classic}, {"contrast", 1, Theme::HighContrast},
                 {"contrast", 0, Theme::Classic}, {"color-scheme", 1, Theme::Dark}};
    for (const auto& step : steps) {
        // Started before the signal is sent, so the figure includes the way over the bus and the
        // polling of the wait.
        QElapsedTimer sent;
        sent.start();
        send(portalBus, FakePortal::group(), QString::fromLatin1(step.key), step.value);
        ASSERT_TRUE(QTest::qWaitFor([&] { return g.view->theme() == step.theme; }, 10000))
            << step.key << " " << step.value;
        // A figure to quote, not a limit: a busy machine may take longer.
        std::cout << step.key << ' ' << step.value << ": the window took the look " << sent.elapsed()
                  << " ms after the portal's signal was sent\n";
        expectLook(g, step.theme, desktopPalette, board);
        EXPECT_EQ(playOf(*g.view), play) << "nothing of the game is lost";
        // The comparison above would also hold if the game had been off both times; this makes
        // sure it is on.
        EXPECT_TRUE(g.view->state().position.course.m_bGameOn);
    }

    // No preference is classic, with the desktop's own palette back.
    send(portalBus, FakePortal::group(), QStringLiteral("color-scheme"), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.view->theme() == Theme::Classic; }, 10000));
    EXPECT_EQ(QApplication::palette(), desktopPalette);

    // A look the player chose is kept whatever the desktop says.
    g.frame->setThemeChoice(ThemeChoice::Classic);
    send(portalBus, FakePortal::group(), QStringLiteral("color-scheme"), 1);
    // Waits for the desktop's own record of the signal, because the view's theme is expected to
    // stay the same. Without this wait the next check would pass before the signal came in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.look().scheme == ColorScheme::Dark; }, 10000));
    EXPECT_EQ(g.view->theme(), Theme::Classic);
}

// Compares the whole text, mnemonic ampersand included, and returns the first match among the
// frame's descendants, or null if there is none. The caller has to check for null.
QAction* appearanceAction(const CMainFrame& frame, const QString& text)
{
    for (QAction* action : frame.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST(AppearanceChoice, TheMenuKeepsTheLookFromRunToRun)
{
    // Following the desktop expects Classic here because no desktop is connected in this test.
    // That row stands last, so the final run leaves the desktop's own palette in place for the
    // check after the loop.
    const struct {
        const char* menuText;
        const char* stored;
        Theme theme;
    } choices[] = {{"&Dark", "dark", Theme::Dark},
                   {"&High Contrast", "highContrast", Theme::HighContrast},
                   {"&Classic", "classic", Theme::Classic},
                   {"Follow the &Desktop", "system", Theme::Classic}};
    const QPalette desktopPalette = QApplication::palette();
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.stored);
        QString settingsFile;
        {
            FramedGame g;
            QAction* action = appearanceAction(*g.frame, QString::fromLatin1(choice.menuText));
            ASSERT_NE(action, nullptr);
            action->trigger();
            EXPECT_TRUE(action->isChecked());
            EXPECT_EQ(g.view->theme(), choice.theme);
            // Classic and following the desktop look the same here, so it is the stored word that
            // tells these two choices apart.
            EXPECT_EQ(g.settings.value(QStringLiteral("Appearance/Theme")).toString(), QLatin1String(choice.stored));
            EXPECT_EQ(QApplication::palette(), themePalette(choice.theme, desktopPalette));
            // Writes pending changes to disk first; the copy below takes the file and would
            // otherwise miss the choice just made.
            g.settings.sync();
            QFile::copy(g.settings.fileName(), QDir::temp().filePath(QStringLiteral("tamri-appearance.ini")));
        }
        FramedGame next;
        QSettings kept(QDir::temp().filePath(QStringLiteral("tamri-appearance.ini")), QSettings::IniFormat);
        next.frame->keepPreferencesIn(kept);
        EXPECT_EQ(next.view->theme(), choice.theme) << "the next run starts in the chosen look";
        // QFile::copy does not overwrite. If this file stayed, the pass for High Contrast would
        // read the "dark" stored by the pass before it.
        QFile::remove(kept.fileName());
    }
    EXPECT_EQ(QApplication::palette(), desktopPalette);
}

TEST(AppearanceChoice, AValueThatIsNoLookFollowsTheDesktop)
{
    FramedGame g;
    // The stored words must match exactly: "Dark" and "highcontrast" differ from "dark" and
    // "highContrast" in case alone.
    for (const char* stored : {"Dark", "", "highcontrast", "3"}) {
        g.settings.setValue(QStringLiteral("Appearance/Theme"), QString::fromLatin1(stored));
        g.frame->keepPreferencesIn(g.settings);
        EXPECT_EQ(g.frame->themeChoice(), ThemeChoice::System) << stored;
        EXPECT_EQ(g.view->theme(), Theme::Classic) << stored;
    }
}

// The darkest or lightest ink on a box's background: (lighter + 0.05) / (darker + 0.05).
double strongestInk(const QImage& image, QRgb background)
{
    const Colour paper = rgb(qRed(background), qGreen(background), qBlue(background));
    // 1 is the lowest ratio there is, that of a colour on itself. Black on white gives (1 + 0.05)
    // / (0 + 0.05) = 21, the highest.
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            best = std::max(best, contrastRatio(paper, rgb(qRed(p), qGreen(p), qBlue(p))));
        }
    return best;
}

// Takes the colour covering the most pixels as the box's ground. The image needs at least one
// pixel, since the largest entry of an empty map cannot be read.
QRgb commonest(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// The boxes around the game in each look: their ground is the look's, their text reads on it, and
// classic leaves them exactly as the desktop draws them.
TEST(AppearanceBoxes, EachBoxWearsTheLook)
{
    FramedGame g;
    RecordsStore records(g.h.folder.filePath(QStringLiteral("records.json")));
    // Builds the boxes anew on each call, so each is made under the look then in force. Their
    // order is fixed, because shots are compared by index with those of the first call.
    const auto boxes = [&] {
        std::vector<std::pair<QString, std::unique_ptr<QWidget>>> made;
        made.emplace_back(QStringLiteral("About"), std::make_unique<CAboutDlg>(g.frame.get()));
        auto summary = std::make_unique<CSummaryDlg>(g.frame.get());
        summary->present(QStringLiteral("DONE! Score: 500\r\nMoves: 10"), QStringLiteral("result"));
        made.emplace_back(QStringLiteral("summary"), std::move(summary));
        made.emplace_back(QStringLiteral("records"), std::make_unique<RecordsWindow>(records, g.frame.get()));
        made.emplace_back(QStringLiteral("message"),
                          std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("TAMRI"),
                                                        QStringLiteral("Game code copied."), QMessageBox::Ok,
                                                        g.frame.get()));
        std::vector<std::pair<QString, QImage>> shots;
        for (auto& [name, box] : made) {
            box->show();
            shots.emplace_back(name, box->grab().toImage());
            box->hide();
        }
        return shots;
    };
    // The reference is taken before a look is chosen. Classic comes last in the table below, so it
    // is compared after Dark and High Contrast have been worn and taken off.
    const auto classicShots = boxes();
    const struct {
        ThemeChoice choice;
        Theme theme;
        double inkAtLeast;
    } looks[] = {{ThemeChoice::Dark, Theme::Dark, 4.5},
                 {ThemeChoice::HighContrast, Theme::HighContrast, 7},
                 {ThemeChoice::Classic, Theme::Classic, 4.5}};
    for (const auto& look : looks) {
        g.frame->setThemeChoice(look.choice);
        // Read after the choice is set, so the grounds are compared with the palette of the look
        // being tested.
        const QPalette palette = QApplication::palette();
        const auto shots = boxes();
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const auto& [name, shot] = shots[i];
            SCOPED_TRACE((themeName(look.theme) + u' ' + name).toStdString());
            const QRgb ground = commonest(shot);
            const double ink = strongestInk(shot, ground);
            std::cout << themeName(look.theme).toStdString() << ' ' << name.toStdString() << ": text "
                      << ink << ":1 on its ground\n";
            EXPECT_GE(ink, look.inkAtLeast);
            // Classic must match pixel for pixel. In the other looks either the window's colour or
            // that of a text field or table may cover most of a box, so both count as its ground.
            if (look.theme == Theme::Classic)
                EXPECT_EQ(shot, classicShots[i].second) << "classic is the desktop's own";
            else
                EXPECT_TRUE(ground == palette.color(QPalette::Window).rgb() || ground == palette.color(QPalette::Base).rgb())
                    << std::hex << ground;
        }
    }
}

// Printing is for paper: black on white in every look.
TEST(AppearancePrinting, PrintedPagesStayBlackOnWhite)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    FramedGame g;
    g.frame->setThemeChoice(ThemeChoice::Dark);
    const QString pdf = g.h.folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    Texts texts = g.view->state().screen.texts;
    ASSERT_TRUE(printInstructions(printer, texts));
    QProcess render;
    // Renders page 1 alone, at 40 dots per inch, which keeps the pixel loop short. The tool adds
    // the page number to the name it is given, hence the pattern used to find the file.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, g.h.folder.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0);
    const QStringList pages = QDir(g.h.folder.path()).entryList({QStringLiteral("page*.png")});
    ASSERT_EQ(pages.size(), 1);
    const QImage page(g.h.folder.filePath(pages.front()));
    ASSERT_FALSE(page.isNull());
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            // Equal channels allow the greys of smoothed letter edges but no tint from a look.
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "a colour at " << x << ',' << y;
            // Adds one for each pixel darker than mid-grey: 127 counts, 128 does not.
            ink += qRed(p) < 128;
        }
    // A white corner rules out a dark ground, and the count after it rules out a blank page.
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_GT(ink, 1000) << "the text is printed";
    // The palette belongs to the whole application, so it is put back for tests that run later in
    // the same process.
    g.frame->setThemeChoice(ThemeChoice::Classic);
}

} // namespace
} // namespace tamri::test
