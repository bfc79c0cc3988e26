#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Layout.h"
#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace tamri::test {

// Page 2 whole in its own font, above the short help, never larger than the help font; at the
// smallest font it may not fit, and must stay readable.
inline void expectPageTwoFits(const GameState& state)
{
    const LayoutState& layout = state.screen.layout;
    EXPECT_LE(layout.m_nPageTwoFontHeight, layout.m_nHelpFontHeight);
    EXPECT_GE(layout.m_nPageTwoFontHeight, kSmallestHelpFont);
    if (layout.m_nPageTwoFontHeight - 2 < kSmallestHelpFont)
        return;
    Rect page = layout.m_rcHelpText;
    page.bottom = layout.m_rcShortHelp.top - layout.m_sizeW.cy / 2;
    const QFont font = fontWithCellHeight(kTextFamily, true, layout.m_nPageTwoFontHeight);
    EXPECT_LE(QFontMetrics(font).boundingRect(toQRect(page), kWordBreak, toQString(state.screen.texts.m_strHelp[1])).height(),
              page.height())
        << "page 2 at font " << layout.m_nPageTwoFontHeight;
}

} // namespace tamri::test
