/*
 * Runs the layout step on client areas of many sizes and checks what it refuses, what it measures
 * and what it stores. The step finds the row, shrinks the help font until the texts fit, then sets
 * the text rectangles and the places of the cells. A fake measurer supplies line counts and
 * records each font selected, so the expected fonts and rectangles can be worked out by hand. A
 * second call for the same area keeps the stored layout, while another area has it made again.
 */
#include "puzzle/HelpTexts.h"
#include "puzzle/Layout.h"

#include "PuzzleFakes.h"
#include "picture/SampleFit.h"
#include "puzzle/GameState.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using testing::FakeMeasurer;

Rect clientOf(int width, int height) { return {0, 0, width, height}; }

TEST(LayoutStep, RefusesSizesWithoutALayoutWithTheirMessages)
{
    const std::string_view tooSmall =
        "Program Abort: This game will not run unless the screen is at least 800 wide and 600 high.";
    const std::string_view noRow = "Program Abort: The screen size is too big for this program. Try a smaller size.";
    // Two kinds of refusal: 779 wide or 539 high is below the minimum, while 780 x 540 meets it
    // and is still turned away because no row takes it.
    const struct {
        Size client;
        LayoutOutcome outcome;
        std::string_view message;
    } cases[] = {
        {{779, 600}, LayoutOutcome::ScreenTooSmall, tooSmall},
        {{800, 539}, LayoutOutcome::ScreenTooSmall, tooSmall},
        {{780, 540}, LayoutOutcome::NoLayoutRow, noRow},
        {{900, 600}, LayoutOutcome::NoLayoutRow, noRow},
        {{1900, 1200}, LayoutOutcome::NoLayoutRow, noRow},
    };
    for (const auto& c : cases) {
        GameState state = newGameState(0);
        FakeMeasurer measurer;
        const LayoutResult result = layoutStep(state.screen, clientOf(c.client.cx, c.client.cy), measurer, bestSampleSize);
        EXPECT_EQ(result.outcome, c.outcome) << c.client.cx << " x " << c.client.cy;
        EXPECT_EQ(abortMessage(result.outcome), c.message);
        EXPECT_FALSE(state.screen.layout.m_bLayoutDone) << "a refused size must not freeze a layout";
    }
}

// The area for pictures is the client itself, except in row 4, which gives 1280 x 1020 whatever
// the client. So 1200 x 1000 gets a picture area larger than its window.
TEST(LayoutStep, PicturesFitTheClientExceptInRowFour)
{
    const struct {
        Size client;
        Size pictureScreen;
    } cases[] = {
        {{792, 553}, {792, 553}},
        {{1280, 961}, {1280, 1020}},
        {{1200, 1000}, {1280, 1020}},
        {{1899, 1559}, {1899, 1559}},
    };
    for (const auto& c : cases) {
        GameState state = newGameState(0);
        FakeMeasurer measurer;
        const LayoutResult result = layoutStep(state.screen, clientOf(c.client.cx, c.client.cy), measurer, bestSampleSize);
        // Stops the test here, as the picture area is worth comparing only after a layout was
        // made.
        ASSERT_EQ(result.outcome, LayoutOutcome::Ready);
        EXPECT_EQ(result.pictureScreen, c.pictureScreen) << c.client.cx << " x " << c.client.cy;
    }
}

TEST(LayoutStep, FirstLayoutOfTheSmallestRow)
{
    GameState state = newGameState(0);
    FakeMeasurer measurer;
    measurer.lines = 25; // page 2 fits once 9 + 25 h <= 553: at 21 pixels
    ASSERT_EQ(layoutStep(state.screen, clientOf(792, 553), measurer, bestSampleSize).outcome, LayoutOutcome::Ready);

    const LayoutState& layout = state.screen.layout;
    EXPECT_EQ(layout.m_nMarginX, 10);
    EXPECT_EQ(layout.m_nMarginY, 9);
    EXPECT_EQ(buttonFontHeight(layout), 16);
    // The search starts at 27 and goes down by 2. With 25 lines, 23 still needs 9 + 575 = 584 of
    // the 553 pixels, and 21 needs 534, so it stops there.
    EXPECT_EQ(measurer.fontsSelected, (std::vector<int>{27, 25, 23, 21}));
    EXPECT_EQ(layout.m_nHelpFontHeight, 21);
    EXPECT_EQ(layout.m_nPageTwoFontHeight, 21);
    // The font is fitted to page 2 as it was before its paragraph on hints, so the home page keeps
    // its look; page 2 whole gets its own font.
    const std::string advice = "On this screen the game area is 792 x 553: the 800x600 samples fit it best.";
    // The first text measured is page 2 without its hint paragraph, joined to the short help by a
    // blank line. The stored page is the whole one, so the two must not be exchanged.
    EXPECT_EQ(measurer.firstMeasured, helpPageTwo(advice, false) + "\n\n" + state.screen.texts.m_strShortHelp);
    EXPECT_EQ(state.screen.texts.m_strHelp[1], helpPageTwo(advice));

    // "W" is 22 high in the fitted font: the short help is five of those above the margin.
    EXPECT_EQ(layout.m_sizeW, (Size{21, 22}));
    // The bottom is 553 - 10 = 543 and the top 543 - 5 x 22 = 433; the sides keep the margin of 10
    // from 0 and 792.
    EXPECT_EQ(layout.m_rcShortHelp, (Rect{10, 433, 782, 543}));
    // A square at the right end of the short help: its height of 110 is taken as its width too, so
    // it starts at 782 - 110 = 672.
    EXPECT_EQ(layout.m_rcButton, (Rect{672, 433, 782, 543}));
    // Begins at the upper margin of 9 and ends 11 pixels above the short help, so the two texts
    // cannot overlap.
    EXPECT_EQ(layout.m_rcHelpText, (Rect{10, 9, 782, 422}));
    EXPECT_EQ(layout.m_rcLayout, clientOf(792, 553));

    EXPECT_EQ(state.screen.board.m_nCellHalf, 47);
    EXPECT_EQ(state.screen.board.m_nBorderX, 24);
    EXPECT_EQ(state.screen.board.m_nBorderY, -3);
    // Half a cell to the left of the border: 24 - 47 = -23. A negative place is expected, as this
    // cell starts outside the window.
    EXPECT_EQ(state.screen.board.m_ptCell[8][0], (Point{-23, -3}));
}

TEST(LayoutStep, TheFontShrinksUntilEachPageFitsAboveTheShortHelp)
{
    // Page 2 with the short help fits at 27 pixels (9 + 20 x 27 <= 553), but a page alone of 20
    // lines does not fit above the short help until 19: 9 + 20 x 19 <= 553 - 10 - 5 x 20 - 10.
    GameState state = newGameState(0);
    FakeMeasurer measurer;
    // This count is for page 2 together with the short help, the next one for a page alone.
    // Setting both to 20 makes the second condition the one that decides.
    measurer.lines = 20;
    measurer.pageLines = 20;
    ASSERT_EQ(layoutStep(state.screen, clientOf(792, 553), measurer, bestSampleSize).outcome, LayoutOutcome::Ready);
    EXPECT_EQ(state.screen.layout.m_nHelpFontHeight, 19);
    EXPECT_LE(state.screen.layout.m_rcHelpText.top + 20 * 19, state.screen.layout.m_rcHelpText.bottom);
}

// The advice follows the picture area and not the window: a client of 1280 x 1000 is described as
// 1280 x 1020.
TEST(LayoutStep, PageTwoNamesTheSampleSizeThatFitsTheGameArea)
{
    const struct {
        Rect client;
        const char* advice;
    } cases[] = {
        {clientOf(1024, 768), "game area is 1024 x 768: the 1024x768 samples fit it best."},
        {clientOf(1280, 1000), "game area is 1280 x 1020: the 1280x1024 samples fit it best."}, // row 4's fixed area
        {clientOf(1899, 1040), "game area is 1899 x 1040: the 1920x1080 samples fit it best."},
    };
    for (const auto& c : cases) {
        GameState state = newGameState(0);
        FakeMeasurer measurer;
        ASSERT_EQ(layoutStep(state.screen, c.client, measurer, bestSampleSize).outcome, LayoutOutcome::Ready);
        // Looks for the sentence within the second page, so the text around it may change without
        // failing here.
        EXPECT_NE(state.screen.texts.m_strHelp[1].find(c.advice), std::string::npos) << c.advice;
    }
}

TEST(LayoutStep, HelpFontStopsShrinkingAtAReadableHeight)
{
    // One start is odd and the other even, so steps of 2 reach the limit from both sides of
    // parity.
    for (const int width : {800, 1024}) { // help fonts start at 27 and 36
        GameState state = newGameState(0);
        FakeMeasurer measurer;
        // No font can fit so many lines, which leaves the lower limit as the one thing that ends
        // the search.
        measurer.lines = 100000; // never fits
        ASSERT_EQ(layoutStep(state.screen, clientOf(width, 768), measurer, bestSampleSize).outcome, LayoutOutcome::Ready);
        EXPECT_GE(state.screen.layout.m_nHelpFontHeight, kSmallestHelpFont);
        // The height kept must be the last one allowed: another step of 2 would go below the
        // limit.
        EXPECT_LT(state.screen.layout.m_nHelpFontHeight - 2, kSmallestHelpFont);
        // The font selected last has to be the one stored, or later measurements would be made in
        // a different font from the one kept.
        EXPECT_EQ(measurer.fontsSelected.back(), state.screen.layout.m_nHelpFontHeight);
    }
}

TEST(LayoutStep, TheLayoutIsKeptForTheSameAreaAndMadeAnewForAnotherWithThePositionOfPlay)
{
    GameState state = newGameState(0);
    FakeMeasurer measurer;
    const LayoutResult first = layoutStep(state.screen, clientOf(1280, 1000), measurer, bestSampleSize);
    ASSERT_EQ(first.outcome, LayoutOutcome::Ready);
    EXPECT_TRUE(first.relaid);
    // Copied, because the layout in the state is overwritten when the area changes.
    const LayoutState firstLayout = state.screen.layout;
    // The number of fonts tried so far; if it is the same after the second call, the fitting was
    // skipped.
    const std::size_t measured = measurer.fontsSelected.size();
    // A game in play must survive a repaint, and a new layout too.
    state.position.board.m_anRowShift[8] = 3;
    state.position.board.m_mapShown[8][5] = {8, 6};

    const LayoutResult again = layoutStep(state.screen, clientOf(1280, 1000), measurer, bestSampleSize);
    EXPECT_EQ(again.outcome, LayoutOutcome::Ready);
    EXPECT_FALSE(again.relaid);
    // Even when nothing is laid out again, the result must still carry row 4's fixed picture area.
    EXPECT_EQ(again.pictureScreen, (Size{1280, 1020}));
    EXPECT_EQ(measurer.fontsSelected.size(), measured);
    EXPECT_EQ(state.screen.layout.m_rcHelpText, firstLayout.m_rcHelpText);

    const LayoutResult other = layoutStep(state.screen, clientOf(1899, 1040), measurer, bestSampleSize);
    EXPECT_EQ(other.outcome, LayoutOutcome::Ready);
    EXPECT_TRUE(other.relaid);
    EXPECT_EQ(other.pictureScreen, (Size{1899, 1040}));
    EXPECT_EQ(state.screen.layout.m_rcLayout, (Rect{0, 0, 1899, 1040}));
    EXPECT_NE(state.screen.layout.m_rcHelpText, firstLayout.m_rcHelpText);
    EXPECT_EQ(state.screen.board.m_nCellHalf, 84) << "the cells of the new row";
    // The first cell again starts half a cell left of the border: 168 - 84 = 84.
    EXPECT_EQ(state.screen.board.m_ptCell[8][0], (Point{168 - 84, state.screen.board.m_nBorderY}));
    // The shifts and the shown cells are in the position, which the step is not given; it gets the
    // screen part alone. Moving them into the screen state would put a game in play at risk on
    // every resize.
    EXPECT_EQ(state.position.board.m_anRowShift[8], 3);
    EXPECT_EQ(state.position.board.m_mapShown[8][5], (CellRef{8, 6}));
}

} // namespace
} // namespace tamri
