// What the view paints for each state of the document and the game, read back from its canvas.
#include "tests/support/ViewHarness.h"

#include "puzzle/Palette.h"
#include "tests/support/BmpWriter.h"
#include "ui/DrawingTypes.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

const QSize kClient(1024, 768); // layout row 2: pictures are fitted to 1024 x 768

int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

TEST(ViewScreens, StartsOnTheHomePageWithTheEasyButton)
{
    ViewHarness h(kClient, 1);
    const GameState& state = h.view->state();
    EXPECT_TRUE(state.ui.flags.m_bHelpShown);
    EXPECT_EQ(h.pixel(3, 3), rgbOf(kCreamBrush));
    const QRect button = toQRect(state.screen.layout.m_rcButton);
    EXPECT_EQ(h.pixel(button.center().x(), button.top() + 8), rgbOf(kSkyBlueBrush));
    EXPECT_GT(countColour(h.view->canvas(), button, rgbOf(kBluePen)), 0) << "blue outline";
    EXPECT_GT(countColour(h.view->canvas(), toQRect(state.screen.layout.m_rcShortHelp), rgbOf(kShortHelpText)), 0);
    EXPECT_TRUE(h.view->windowTitle().endsWith(QStringLiteral(" -- Version D606  -- EASY")))
        << h.view->windowTitle().toStdString();
    EXPECT_TRUE(h.quits.empty());
}

enum class Screen { Message, Preview };

struct LoadCase {
    const char* name;
    const char* file;
    int width, height;
    LoadStatus status;
    Screen screen;
    bool messageRepeats; // B and C stay until another file is read
};

class ViewLoadScreens : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ViewLoadScreens, ShowTheRightScreen)
{
    const LoadCase& c = GetParam();
    ViewHarness h(kClient, 1);
    h.options.shape = PictureShape::OnlyFitting; // the refusals as the game always gave them
    ASSERT_EQ(h.open(h.writePicture(c.file, c.width, c.height)), OpenResult::Opened);
    const GameState& state = h.view->state();
    EXPECT_EQ(h.doc.loadStatus(), c.status);
    const QRect shortHelp = toQRect(state.screen.layout.m_rcShortHelp);

    if (c.screen == Screen::Message) {
        EXPECT_TRUE(state.screen.message);
        EXPECT_FALSE(h.view->previewTimerActive());
        EXPECT_EQ(h.pixel(shortHelp.left(), shortHelp.top()), qRgb(255, 255, 255));
        EXPECT_EQ(h.pixel(3, 3), rgbOf(kCreamBrush)) << "nothing else is painted";
        EXPECT_GT(countColour(h.view->canvas(), shortHelp, rgbOf(kShortHelpText)), 0) << "the message";
        h.view->handle(Input::redraw());
        const bool stillMessage = h.pixel(shortHelp.left(), shortHelp.top()) == qRgb(255, 255, 255);
        EXPECT_EQ(stillMessage, c.messageRepeats);
    } else {
        EXPECT_TRUE(h.view->previewTimerActive());
        EXPECT_TRUE(state.position.course.m_bPreviewTimer);
        EXPECT_FALSE(state.ui.flags.m_bHelpShown);
        // The picture fills the client from its top row: stored row H - 1 is screen row 0.
        const BmpImage image = patternImage(c.width, c.height, 3);
        for (const QPoint p : {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 767), QPoint(500, 300)}) {
            const Colour expected = colourOf(image, {}, c.height - 1 - p.y(), p.x(), false);
            EXPECT_EQ(h.pixel(p.x(), p.y()), rgbOf(expected)) << p.x() << "," << p.y();
        }
        EXPECT_TRUE(h.view->windowTitle().contains(QStringLiteral(" -- ") + h.folder.filePath(c.file)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, ViewLoadScreens,
    ::testing::Values(
        LoadCase{"WrongExtension", "picture.txt", 1024, 768, LoadStatus::Accepted, Screen::Message, false},
        LoadCase{"TooBig", "big.bmp", 2000, 768, LoadStatus::TooBig, Screen::Message, true},
        LoadCase{"TooSmall", "small.bmp", 600, 768, LoadStatus::TooSmall, Screen::Message, true},
        LoadCase{"SizeOutOfRange", "narrow.bmp", 40, 768, LoadStatus::OutOfRange, Screen::Message, true},
        LoadCase{"Accepted", "picture.bmp", 1024, 768, LoadStatus::Accepted, Screen::Preview, false},
        LoadCase{"UpperCaseExtensionIsABitmap", "PICTURE.BMP", 1024, 768, LoadStatus::Accepted, Screen::Preview, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ViewScreens, TheTickScramblesAndLaterPaintsRepaintTheSameBoard)
{
    ViewHarness h(kClient, 5);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    const QImage preview = h.view->canvas();
    h.view->handle(Input::previewTick());
    EXPECT_FALSE(h.view->previewTimerActive());
    EXPECT_TRUE(h.view->state().position.course.m_bGameOn);
    const QImage board = h.view->canvas();
    EXPECT_NE(board, preview) << "the board shows the scramble";

    // A paint writes the short help over the strip below the board, then repaints the board.
    const int aboveShortHelp = h.view->state().screen.layout.m_rcShortHelp.top;
    h.view->handle(Input::redraw());
    EXPECT_EQ(h.view->canvas().copy(0, 0, 1024, aboveShortHelp), board.copy(0, 0, 1024, aboveShortHelp));
    // Each paint draws the short help again, so only the board is compared.
    const QImage painted = h.view->canvas().copy(0, 0, 1024, aboveShortHelp);
    h.view->handle(Input::redraw());
    const Position before = h.view->state().position;
    h.view->handle(Input::previewTick()); // no preview under way: a stale tick
    EXPECT_EQ(h.view->state().position, before);
    EXPECT_EQ(h.view->canvas().copy(0, 0, 1024, aboveShortHelp), painted);
}

TEST(ViewScreens, APaintDuringThePreviewChoosesAgainAndRestartsTheTimer)
{
    ViewHarness h(kClient, 5);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    const StripeTable firstShifts = h.view->state().position.board.m_anRowShift;
    h.view->handle(Input::redraw());
    EXPECT_TRUE(h.view->previewTimerActive());
    // A fresh draw from the generator; with this seed the second choice differs.
    EXPECT_NE(h.view->state().position.board.m_anRowShift, firstShifts);
}

TEST(ViewScreens, AClientSizeWithoutALayoutRowShowsWhyThenEnds)
{
    struct Case { QSize client; const char* message; };
    const Case cases[] = {
        {QSize(779, 600), "Program Abort: This game will not run unless the screen is at least 800 wide and 600 high."},
        {QSize(900, 600), "Program Abort: The screen size is too big for this program. Try a smaller size."},
    };
    for (const Case& c : cases) {
        ModalCloser closer;
        ViewHarness h(c.client, 1);
        ASSERT_TRUE(closer.waitForMessages(1));
        EXPECT_TRUE(QTest::qWaitFor([&h] { return !h.quits.empty(); })) << "the program ends once the box is closed";
        EXPECT_EQ(h.quits, std::vector<int>{0});
        EXPECT_FALSE(h.view->layoutDone());
        EXPECT_EQ(closer.messages, std::vector<QString>{QString::fromUtf8(c.message)});
    }
}

} // namespace
} // namespace tamri::test
