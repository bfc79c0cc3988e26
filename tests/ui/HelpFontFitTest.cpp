// The help font as the game fits it with the real fonts: on every layout, both pages of the
// instructions and the short help fit their rectangles, unless the font is at its floor.
#include "picture/SampleFit.h"
#include "puzzle/GameState.h"
#include "puzzle/Layout.h"
#include "tests/support/LayoutExtremes.h"
#include "tests/support/PageTwoFit.h"
#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"
#include "ui/QtTextMeasurer.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace tamri {
namespace {

// The height the text takes when drawn wrapped into the box, as the home page draws it.
int wrappedHeight(const QFont& font, const Rect& box, const std::string& text)
{
    return QFontMetrics(font).boundingRect(toQRect(box), kWordBreak, toQString(text)).height();
}

TEST(HelpFontFit, BothPagesAndTheShortHelpFitOnEveryLayout)
{
    for (const auto& [row, range] : test::layoutExtremes()) {
        for (const Size& client : {range.first, range.second}) {
            SCOPED_TRACE(::testing::Message() << "row " << row << " at " << client.cx << "x" << client.cy);
            GameState state = newGameState(0);
            QtTextMeasurer measurer;
            ASSERT_EQ(layoutStep(state.screen, Rect{0, 0, client.cx, client.cy}, measurer, bestSampleSize).outcome, LayoutOutcome::Ready);
            const LayoutState& layout = state.screen.layout;
            if (layout.m_nHelpFontHeight - 2 < kSmallestHelpFont)
                continue; // at the floor the text may not fit; it must stay readable
            const QFont font = fontWithCellHeight(kTextFamily, true, layout.m_nHelpFontHeight);
            EXPECT_LE(wrappedHeight(font, layout.m_rcHelpText, state.screen.texts.m_strHelp[0]),
                      layout.m_rcHelpText.height())
                << "page 1 at font " << layout.m_nHelpFontHeight;
            test::expectPageTwoFits(state);
            EXPECT_LE(wrappedHeight(font, layout.m_rcShortHelp, state.screen.texts.m_strShortHelp),
                      layout.m_rcShortHelp.height());
        }
    }
}

} // namespace
} // namespace tamri
