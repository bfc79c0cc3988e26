// Every screen of the view in each look, read back from what the window shows: the look's colours
// where the screen has them, the picture untouched, classic exactly as it always was, and the
// contrast each look promises measured on the drawn pixels rather than on the table of colours.
#include "tests/support/ViewHarness.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Theme.h"
#include "tests/support/Solver.h"
#include "ui/DrawingTypes.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

namespace tamri::test {
namespace {

using Role = Colour ThemeColours::*;

const char* themeName(Theme theme)
{
    switch (theme) {
    case Theme::Dark:
        return "Dark";
    case Theme::HighContrast:
        return "HighContrast";
    case Theme::Classic:
        break;
    }
    return "Classic";
}

// Where a screen's parts lie in the window. The layout is in the game's pixels, which the window
// shows from the placement's origin on; a window too small to play in has no game in it at all.
enum class Area { HelpText, ShortHelp, ButtonLabel, Window };

QPoint gameOrigin(const ViewHarness& h)
{
    return h.view->placement() ? toQPoint(h.view->placement()->origin) : QPoint();
}

QRect buttonRect(const ViewHarness& h)
{
    return toQRect(h.view->state().screen.layout.m_rcButton).translated(gameOrigin(h));
}

QRect areaOf(const ViewHarness& h, Area area)
{
    const LayoutState& layout = h.view->state().screen.layout;
    switch (area) {
    case Area::HelpText:
        return toQRect(layout.m_rcHelpText).translated(gameOrigin(h));
    case Area::ShortHelp:
        return toQRect(layout.m_rcShortHelp).translated(gameOrigin(h));
    case Area::ButtonLabel: {
        // The label's line across the middle of the circle, clear of the outline.
        const QRect b = buttonRect(h);
        return b.adjusted(b.width() / 6, b.height() / 4, -b.width() / 6, -b.height() / 4);
    }
    case Area::Window:
        break;
    }
    return h.view->rect();
}

// The window as it is painted: the canvas, what lies around the game, and what the paint adds.
QImage shown(const ViewHarness& h)
{
    return h.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// Equal images, or where they differ.
::testing::AssertionResult sameImage(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.width() << "x" << a.height() << " and " << b.width()
                                             << "x" << b.height();
    int differing = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, within " << where.width() << "x"
                                         << where.height() << " from " << where.x() << "," << where.y();
}

// The colour most pixels of `area` have, leaving out those `skip` is true for.
template <typename Skip>
QRgb commonestColour(const QImage& image, const QRect& area, Skip skip)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!skip(x, y))
                ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            commonest = colour;
            most = count;
        }
    return commonest;
}

Colour colourOf(QRgb rgb)
{
    return tamri::rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

struct Measured {
    int pixels = 0;     // of the measured colour
    QRgb ground = 0;    // the colour around them
    double ratio = 0.0; // between the two, as WCAG counts it
};

// A text's pixels, those exactly in its colour, against the colour that fills most of the box
// they lie in: what the eye reads the text on, whatever the antialiasing blends at their edges.
Measured measureText(const QImage& image, const QRect& area, QRgb text)
{
    Measured m;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == text) {
                ++m.pixels;
                box |= QRect(x, y, 1, 1);
            }
    if (m.pixels == 0)
        return m;
    m.ground = commonestColour(image, box, [&](int x, int y) { return image.pixel(x, y) == text; });
    m.ratio = contrastRatio(colourOf(text), colourOf(m.ground));
    return m;
}

// The button's outline against what lies outside the circle, inside the button's square.
Measured measureOutline(const QImage& image, const QRect& button, QRgb outline)
{
    Measured m;
    m.pixels = countColour(image, button, outline);
    const QPointF centre = QRectF(button).center();
    const double outside = button.width() / 2.0 + 1.0;
    m.ground = commonestColour(image, button, [&](int x, int y) {
        return std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < outside;
    });
    m.ratio = contrastRatio(colourOf(outline), colourOf(m.ground));
    return m;
}

void resize(ViewHarness& h, QSize client)
{
    h.view->setFixedSize(client);
    QCoreApplication::processEvents();
}

void openRefused(ViewHarness& h, const char* name, int width, int height)
{
    h.options.shape = PictureShape::OnlyFitting; // the refusals as the game has always given them
    ASSERT_EQ(h.open(h.writePicture(name, width, height)), OpenResult::Opened);
    ASSERT_TRUE(h.view->state().screen.message);
}

// A window wider than any layout row, so that the page's background shows beside the game.
const QSize kWideClient(1920, 1020);

void startGame(ViewHarness& h)
{
    resize(h, kWideClient);
    ASSERT_TRUE(h.view->placement());
    ASSERT_NE(h.view->placement()->origin, (Point{0, 0})) << "nothing around the game to look at";
    ASSERT_EQ(h.view->placement()->factor, 1);
    const Size area = h.view->pictureArea();
    ASSERT_EQ(h.open(h.writePicture("picture.bmp", area.cx, area.cy)), OpenResult::Opened);
    h.view->handle(Input::previewTick());
    ASSERT_TRUE(h.view->state().position.course.m_bGameOn);
    // Two moves: the screen then shows the stripes as they were painted, not a fresh board.
    const std::vector<Drag> drags = solvingDrags(h.view->state());
    ASSERT_GE(drags.size(), 2u);
    for (const Drag& drag : {drags[0], drags[1]})
        h.drag(toQPoint(drag.down) + gameOrigin(h), toQPoint(drag.up) + gameOrigin(h));
    ASSERT_EQ(h.view->state().position.course.m_nMoves, 2);
}

struct Text {
    Area area;
    Role colour;
    Role ground;
};

enum class Button { None, Normal, Xtra };

struct ScreenCase {
    const char* name;
    void (*reach)(ViewHarness&);
    Role background;        // at the window's top corners
    std::vector<Text> texts;
    Button button;
    bool board;             // a game in play: its picture, and the page's background around it
};

const QSize kClient(1024, 768);

const ScreenCase kScreens[] = {
    {"HomePage", [](ViewHarness&) {}, &ThemeColours::page,
     {{Area::HelpText, &ThemeColours::bodyText, &ThemeColours::page},
      {Area::ShortHelp, &ThemeColours::shortHelp, &ThemeColours::page},
      {Area::ButtonLabel, &ThemeColours::bodyText, &ThemeColours::buttonFace}},
     Button::Normal, false},
    {"HomePageXtra", [](ViewHarness& h) { h.view->setDifficulty(kXtra); }, &ThemeColours::page,
     {{Area::ButtonLabel, &ThemeColours::bodyText, &ThemeColours::buttonFaceXtra}},
     Button::Xtra, false},
    {"HelpPageTwo", [](ViewHarness& h) { h.key(Qt::Key_PageDown); }, &ThemeColours::page,
     {{Area::HelpText, &ThemeColours::bodyText, &ThemeColours::page},
      {Area::ShortHelp, &ThemeColours::shortHelp, &ThemeColours::page}},
     Button::Normal, false},
    {"TooBig", [](ViewHarness& h) { openRefused(h, "big.bmp", 2000, 768); }, &ThemeColours::page,
     {{Area::ShortHelp, &ThemeColours::shortHelp, &ThemeColours::message}},
     Button::None, false},
    {"TooSmall", [](ViewHarness& h) { openRefused(h, "small.bmp", 600, 768); }, &ThemeColours::page,
     {{Area::ShortHelp, &ThemeColours::shortHelp, &ThemeColours::message}},
     Button::None, false},
    {"WrongExtension", [](ViewHarness& h) { openRefused(h, "picture.txt", 1024, 768); }, &ThemeColours::page,
     {{Area::ShortHelp, &ThemeColours::shortHelp, &ThemeColours::message}},
     Button::None, false},
    {"SizeOutOfRange", [](ViewHarness& h) { openRefused(h, "narrow.bmp", 40, 768); }, &ThemeColours::page,
     {{Area::ShortHelp, &ThemeColours::shortHelp, &ThemeColours::message}},
     Button::None, false},
    {"WindowTooSmall",
     [](ViewHarness& h) {
         h.view->setAnyWindowSize(true);
         resize(h, QSize(700, 500));
         ASSERT_FALSE(h.view->placement());
     },
     &ThemeColours::page,
     {{Area::Window, &ThemeColours::shortHelp, &ThemeColours::page}},
     Button::None, false},
    {"BoardInPlay", startGame, &ThemeColours::page, {}, Button::None, true},
    {"WhiteAfterSpace", [](ViewHarness& h) { h.key(Qt::Key_Space); }, &ThemeColours::message, {}, Button::None, false},
};

const Theme kThemes[] = {Theme::Classic, Theme::Dark, Theme::HighContrast};

// The board's cells: the canvas above the short help, all of it the picture once a game is on.
QImage boardCells(const ViewHarness& h)
{
    const int shortHelpTop = h.view->state().screen.layout.m_rcShortHelp.top;
    return h.view->canvas().copy(0, 0, h.view->pictureArea().cx, shortHelpTop);
}

// A screen reached in a view that was in `theme` before it came.
struct Reached {
    explicit Reached(const ScreenCase& screen, std::optional<Theme> before = {}, std::uint32_t seed = 5)
        : h(kClient, seed)
    {
        if (before)
            h.view->setTheme(*before);
        screen.reach(h);
    }
    ViewHarness h;
};

void PrintTo(const ScreenCase& screen, std::ostream* os)
{
    *os << screen.name;
}

struct LookScreen {
    Theme theme;
    ScreenCase screen;
};

void PrintTo(const LookScreen& c, std::ostream* os)
{
    *os << themeName(c.theme) << " " << c.screen.name;
}

std::vector<LookScreen> everyLookAndScreen()
{
    std::vector<LookScreen> all;
    for (const Theme theme : kThemes)
        for (const ScreenCase& screen : kScreens)
            all.push_back({theme, screen});
    return all;
}

class ThemeScreens : public ::testing::TestWithParam<LookScreen> {};

TEST_P(ThemeScreens, DrawnInTheLooksColours)
{
    const auto& [theme, screen] = GetParam();
    const ThemeColours colours = themeColours(theme);
    Reached in(screen, theme);
    if (HasFatalFailure())
        return;
    const ViewHarness& h = in.h;
    const QImage window = shown(h);
    const QRect all = window.rect();

    for (const QPoint corner : {QPoint(3, 3), QPoint(all.right() - 3, 3)})
        EXPECT_EQ(window.pixel(corner), rgbOf(colours.*screen.background)) << "at " << corner.x() << "," << corner.y();
    for (const Text& text : screen.texts) {
        const QRect area = areaOf(h, text.area);
        const Measured m = measureText(window, area, rgbOf(colours.*text.colour));
        EXPECT_GT(m.pixels, 0) << "no text in the look's colour in area " << static_cast<int>(text.area);
        EXPECT_EQ(m.ground, rgbOf(colours.*text.ground)) << "behind the text in area " << static_cast<int>(text.area);
    }
    if (screen.texts.empty() && !screen.board) {
        const QRgb background = rgbOf(colours.*screen.background);
        EXPECT_EQ(countColour(window, all, background), all.width() * all.height()) << "one colour throughout";
    }

    if (screen.button != Button::None) {
        const bool xtra = screen.button == Button::Xtra;
        const QRect b = buttonRect(h);
        const QPoint centre = b.center();
        const QRgb face = rgbOf(xtra ? colours.buttonFaceXtra : colours.buttonFace);
        const QRgb outline = rgbOf(xtra ? colours.buttonOutlineXtra : colours.buttonOutline);
        EXPECT_EQ(window.pixel(centre.x(), b.top() + 8), face);
        EXPECT_EQ(window.pixel(b.left(), centre.y()), outline) << "left of the circle";
        EXPECT_EQ(window.pixel(centre.x(), b.top()), outline) << "top of the circle";
        EXPECT_EQ(window.pixel(b.topLeft()), rgbOf(colours.page)) << "the page outside the circle";
    }

    if (screen.board) {
        // Around the game, on both sides, the page; the picture on the board whatever the look.
        const QPoint origin = gameOrigin(h);
        const int right = origin.x() + h.view->pictureArea().cx;
        ASSERT_LT(right, all.right());
        EXPECT_EQ(window.pixel(origin.x() - 1, all.height() / 2), rgbOf(colours.page));
        EXPECT_EQ(window.pixel(right, all.height() / 2), rgbOf(colours.page));
        Reached classic(screen);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(sameImage(boardCells(h), boardCells(classic.h))) << "the picture is the same in every look";
    }
}

// The look chosen while the screen is up draws it as a view that was in that look all along.
TEST_P(ThemeScreens, SwitchedOnTheScreenAsIfInTheLookAllAlong)
{
    const auto& [theme, screen] = GetParam();
    Reached throughout(screen, theme);
    Reached switched(screen);
    if (HasFatalFailure())
        return;
    const Position before = switched.h.view->state().position;
    switched.h.view->setTheme(theme);
    EXPECT_EQ(switched.h.view->theme(), theme);
    EXPECT_EQ(switched.h.view->state().position, before);
    EXPECT_TRUE(sameImage(shown(switched.h), shown(throughout.h)));
    if (switched.h.view->placement()) {
        EXPECT_TRUE(sameImage(switched.h.view->canvas(), throughout.h.view->canvas())) << "the canvas";
    }
}

INSTANTIATE_TEST_SUITE_P(LooksAndScreens, ThemeScreens, ::testing::ValuesIn(everyLookAndScreen()),
                         [](const auto& param) {
                             return std::string(themeName(param.param.theme)) + "_" + param.param.screen.name;
                         });

class ClassicAgain : public ::testing::TestWithParam<ScreenCase> {};

// Classic is the look the game always had: a round of the other looks leaves not a pixel changed.
TEST_P(ClassicAgain, IsPixelIdenticalToNeverLeavingIt)
{
    const ScreenCase& screen = GetParam();
    Reached never(screen);
    Reached round(screen);
    if (HasFatalFailure())
        return;
    for (const Theme theme : {Theme::Dark, Theme::HighContrast, Theme::Classic})
        round.h.view->setTheme(theme);
    const QImage canvas = round.h.view->canvas();
    EXPECT_TRUE(canvas == never.h.view->canvas()) << sameImage(canvas, never.h.view->canvas());
    const QImage window = shown(round.h);
    EXPECT_TRUE(window == shown(never.h)) << sameImage(window, shown(never.h));
}

INSTANTIATE_TEST_SUITE_P(Screens, ClassicAgain, ::testing::ValuesIn(kScreens),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ThemeGame, ALookChosenInPlayKeepsThePositionAndTheCells)
{
    ViewHarness h(kClient, 11);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    h.view->handle(Input::previewTick());
    const std::vector<Drag> drags = solvingDrags(h.view->state());
    ASSERT_GE(drags.size(), 3u);
    h.drag(toQPoint(drags[0].down), toQPoint(drags[0].up));
    h.drag(toQPoint(drags[1].down), toQPoint(drags[1].up));
    h.clock.time += 42;
    const Position before = h.view->state().position;
    const std::optional<SavedGame> saved = h.view->gameInProgress();
    ASSERT_TRUE(saved);
    ASSERT_EQ(before.course.m_nMoves, 2);
    const QImage cells = boardCells(h);

    h.view->setTheme(Theme::Dark);
    EXPECT_EQ(h.view->state().position, before);
    EXPECT_EQ(h.view->gameInProgress(), saved) << "moves, history and the time played are the game's own";
    EXPECT_FALSE(h.view->previewTimerActive()) << "no new preview";
    EXPECT_TRUE(sameImage(boardCells(h), cells)) << "the cells as the player last saw them";

    // The game goes on in the new look: the next move is taken as before.
    h.drag(toQPoint(drags[2].down), toQPoint(drags[2].up));
    EXPECT_EQ(h.view->state().position.course.m_nMoves, 3);
}

// The contrast each look promises, measured on what it drew. The figures are printed so that
// they can be quoted as they are.
enum class Measure { BodyText, ShortHelp, Label, Outline };

struct ContrastCase {
    const char* screen;
    const char* what;
    Measure measure;
    Area area;
};

const ContrastCase kContrasts[] = {
    {"HomePage", "help text on the page", Measure::BodyText, Area::HelpText},
    {"HelpPageTwo", "page two's text on the page", Measure::BodyText, Area::HelpText},
    {"HomePage", "short help on the page", Measure::ShortHelp, Area::ShortHelp},
    {"TooBig", "refusal on the message", Measure::ShortHelp, Area::ShortHelp},
    {"WindowTooSmall", "too small on the page", Measure::ShortHelp, Area::Window},
    {"HomePage", "button label on its face", Measure::Label, Area::ButtonLabel},
    {"HomePageXtra", "XTRA label on its face", Measure::Label, Area::ButtonLabel},
    {"HomePage", "button outline on the page", Measure::Outline, Area::Window},
    {"HomePageXtra", "XTRA outline on the page", Measure::Outline, Area::Window},
};

// The least each look must reach; none where the look promises nothing.
double leastRatio(Theme theme, Measure measure)
{
    switch (theme) {
    case Theme::HighContrast:
        return measure == Measure::BodyText || measure == Measure::ShortHelp ? 7.0 : 4.5;
    case Theme::Dark:
        return measure == Measure::Outline ? 0.0 : 4.5;
    case Theme::Classic:
        break;
    }
    return 0.0;
}

const ScreenCase& screenNamed(std::string_view name)
{
    for (const ScreenCase& screen : kScreens)
        if (name == screen.name)
            return screen;
    throw std::invalid_argument("no such screen");
}

TEST(ThemeContrast, MeasuredOnTheDrawnScreens)
{
    for (const Theme theme : kThemes) {
        const ThemeColours colours = themeColours(theme);
        for (const ContrastCase& c : kContrasts) {
            SCOPED_TRACE(::testing::Message() << themeName(theme) << ": " << c.what);
            Reached in(screenNamed(c.screen), theme);
            ASSERT_FALSE(HasFatalFailure());
            const QImage window = shown(in.h);
            const bool xtra = in.h.view->state().ui.flags.m_nDifficulty == kXtra;
            Measured m;
            Colour measured = 0;
            switch (c.measure) {
            case Measure::BodyText:
            case Measure::Label:
                measured = colours.bodyText;
                m = measureText(window, areaOf(in.h, c.area), rgbOf(measured));
                break;
            case Measure::ShortHelp:
                measured = colours.shortHelp;
                m = measureText(window, areaOf(in.h, c.area), rgbOf(measured));
                break;
            case Measure::Outline:
                measured = xtra ? colours.buttonOutlineXtra : colours.buttonOutline;
                m = measureOutline(window, buttonRect(in.h), rgbOf(measured));
                break;
            }
            ASSERT_GT(m.pixels, 0) << "nothing drawn in the look's colour";
            const double least = leastRatio(theme, c.measure);
            std::cout << std::left << std::setw(13) << themeName(theme) << std::setw(30) << c.what << std::right
                      << std::hex << std::setfill('0') << " #" << std::setw(6) << (rgbOf(measured) & 0xffffff)
                      << " on #" << std::setw(6) << (m.ground & 0xffffff) << std::dec << std::setfill(' ')
                      << std::fixed << std::setprecision(2) << "  " << std::setw(5) << m.ratio << ":1";
            if (least > 0)
                std::cout << "  (at least " << std::setprecision(1) << least << ":1)";
            std::cout << std::defaultfloat << "\n";
            EXPECT_GE(m.ratio, least);
        }
    }
}

} // namespace
} // namespace tamri::test
