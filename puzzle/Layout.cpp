#include "puzzle/Layout.h"

#include "puzzle/HelpTexts.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/Translation.h"

#include <optional>
#include <string>

namespace tamri {
namespace {

// The short help stands five of the help font's lines above the bottom margin, with half a line
// between it and the page above.
int shortHelpTop(const LayoutState& layout, int lineHeight)
{
    return layout.m_rcClient.bottom - layout.m_nMarginX - 5 * lineHeight;
}

// With the current font: page 2 and the short help measured together in the whole height, and
// each page and the short help in the rectangle it will be drawn in.
bool helpFits(LayoutState& layout, Texts& texts, TextMeasurer& measurer)
{
    texts.m_strWork = texts.m_strHelp[1] + "\n\n" + texts.m_strShortHelp;
    layout.m_rcMeasure = measurer.measureWrapped(texts.m_strWork, layout.m_rcHelpText);
    if (layout.m_rcMeasure.bottom > layout.m_rcHelpText.bottom)
        return false;
    const int h = measurer.measureLine("W").cy;
    const int top = shortHelpTop(layout, h);
    Rect page = layout.m_rcHelpText;
    page.bottom = top - h / 2;
    for (const std::string& text : texts.m_strHelp)
        if (measurer.measureWrapped(text, page).bottom > page.bottom)
            return false;
    const Rect shortHelp{layout.m_rcHelpText.left, top, layout.m_rcHelpText.right, top + 5 * h};
    return measurer.measureWrapped(texts.m_strShortHelp, shortHelp).bottom <= shortHelp.bottom;
}

void fitHelpFont(LayoutState& layout, Texts& texts, TextMeasurer& measurer)
{
    // Both pages are drawn with this font, so both must fit, and the short help under them.
    layout.m_nHelpFontHeight = 3 * layout.m_nMarginY;
    measurer.selectHelpFont(layout.m_nHelpFontHeight);
    while (!helpFits(layout, texts, measurer) && layout.m_nHelpFontHeight - 2 >= kSmallestHelpFont) {
        layout.m_nHelpFontHeight -= 2;
        measurer.selectHelpFont(layout.m_nHelpFontHeight);
    }
}

// Page 2 whole, above the short help as the help font places it: in the help font where it fits,
// else in the largest smaller one that does. The measurer is left on the help font.
void fitPageTwoFont(LayoutState& layout, const std::string& pageTwo, TextMeasurer& measurer)
{
    Rect page = layout.m_rcHelpText;
    const int h = measurer.measureLine("W").cy;
    page.bottom = shortHelpTop(layout, h) - h / 2;
    layout.m_nPageTwoFontHeight = layout.m_nHelpFontHeight;
    while (measurer.measureWrapped(pageTwo, page).bottom > page.bottom &&
           layout.m_nPageTwoFontHeight - 2 >= kSmallestHelpFont) {
        layout.m_nPageTwoFontHeight -= 2;
        measurer.selectHelpFont(layout.m_nPageTwoFontHeight);
    }
    if (layout.m_nPageTwoFontHeight != layout.m_nHelpFontHeight)
        measurer.selectHelpFont(layout.m_nHelpFontHeight);
}

// Page 2's word on the samples for this screen, before the font is fitted to the pages.
std::string screenAdvice(Size pictureScreen, SampleAdvisor advisor)
{
    const std::string area = std::to_string(pictureScreen.cx) + " x " + std::to_string(pictureScreen.cy);
    const std::optional<Size> sample = advisor(pictureScreen);
    if (!sample)
        return withArguments(
            translated(TAMRI_TRANSLATABLE("HelpTexts", "On this screen the game area is %1, which none of the sample sizes fits.")),
            {area});
    return withArguments(translated(TAMRI_TRANSLATABLE("HelpTexts", "On this screen the game area is %1: the %2 samples fit it best.")),
                         {area, std::to_string(sample->cx) + "x" + std::to_string(sample->cy)});
}

void makeLayout(ScreenState& screen, const LayoutRow& row, TextMeasurer& measurer, SampleAdvisor advisor)
{
    LayoutState& layout = screen.layout;
    const Rect& client = layout.m_rcClient;
    screen.texts.m_strScreenAdvice =
        screenAdvice(row.fixedScreen.value_or(Size{client.width(), client.height()}), advisor);
    layout.m_rcLayout = client;
    fitHelpTexts(screen, measurer);

    // A game under way keeps its position, which names cells: only where the cells lie changes.
    placeGrid(screen.board, row.cellHalf, row.borderX, row.borderY);
    layout.m_bLayoutDone = true;
}

} // namespace

void fitHelpTexts(ScreenState& screen, TextMeasurer& measurer)
{
    LayoutState& layout = screen.layout;
    Texts& texts = screen.texts;
    const Rect& client = layout.m_rcLayout;
    texts.m_strShortHelp = shortHelpText(texts.m_padNames);
    texts.m_strHelp[1] = helpPageTwo(texts.m_strScreenAdvice, false, texts.m_padNames);
    layout.m_rcHelpText = {client.left + layout.m_nMarginX, client.top + layout.m_nMarginY,
                           client.right - layout.m_nMarginX, client.bottom};
    layout.m_rcShortHelp = {layout.m_rcHelpText.left, 0, layout.m_rcHelpText.right,
                            client.bottom - layout.m_nMarginX};

    fitHelpFont(layout, texts, measurer);
    texts.m_strHelp[1] = helpPageTwo(texts.m_strScreenAdvice, true, texts.m_padNames);
    fitPageTwoFont(layout, texts.m_strHelp[1], measurer);
    layout.m_sizeW = measurer.measureLine("W");

    const int h = layout.m_sizeW.cy;
    layout.m_rcShortHelp.top = shortHelpTop(layout, h);
    layout.m_rcButton = {layout.m_rcShortHelp.right - 5 * h, layout.m_rcShortHelp.top,
                         layout.m_rcShortHelp.right, layout.m_rcShortHelp.bottom};
    layout.m_rcHelpText.bottom = layout.m_rcShortHelp.top - h / 2;
}

LayoutResult layoutStep(ScreenState& screen, Rect client, TextMeasurer& measurer, SampleAdvisor advisor)
{
    LayoutState& layout = screen.layout;
    layout.m_rcClient = client;
    const int width = client.width();
    const int height = client.height();
    if (width < kMinClientWidth || height < kMinClientHeight)
        return {LayoutOutcome::ScreenTooSmall, {}};

    const std::optional<LayoutRow> row = findLayoutRow(width, height);
    if (!row)
        return {LayoutOutcome::NoLayoutRow, {}};

    const bool relaid = !layout.m_bLayoutDone || client != layout.m_rcLayout;
    layout.m_nMarginX = row->marginX;
    layout.m_nMarginY = row->marginY;
    if (relaid)
        makeLayout(screen, *row, measurer, advisor);
    screen.pictureArea = row->fixedScreen.value_or(Size{width, height});
    return {LayoutOutcome::Ready, screen.pictureArea, relaid};
}

std::string abortMessage(LayoutOutcome outcome)
{
    switch (outcome) {
    case LayoutOutcome::ScreenTooSmall:
        return translated(TAMRI_TRANSLATABLE(
            "Layout", "Program Abort: This game will not run unless the screen is at least 800 wide and 600 high."));
    case LayoutOutcome::NoLayoutRow:
        return translated(
            TAMRI_TRANSLATABLE("Layout", "Program Abort: The screen size is too big for this program. Try a smaller size."));
    case LayoutOutcome::Ready:
        break;
    }
    return {};
}

int buttonFontHeight(const LayoutState& layout)
{
    return 2 * layout.m_nMarginY - 2;
}

} // namespace tamri
