#pragma once
#include "puzzle/ScreenState.h"
#include "puzzle/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace tamri {

// The few text measurements the first layout needs; the view implements them with its fonts.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Makes the bold help font with this cell height in pixels the current font.
    virtual void selectHelpFont(int cellHeight) = 0;
    // Wraps text at word breaks into box's width from its top, drawing nothing: box with its
    // bottom moved to the bottom of the wrapped text.
    virtual Rect measureWrapped(std::string_view text, Rect box) = 0;
    // Extent of one line of text in the current font.
    virtual Size measureLine(std::string_view text) = 0;
};

// The help font shrinks in steps of 2 until both pages fit, but never below a readable height.
inline constexpr int kSmallestHelpFont = 8;

enum class LayoutOutcome {
    Ready,          // painting goes on
    ScreenTooSmall, // below 780 x 540: at start, the abort message, then the end with status 0
    NoLayoutRow,    // likewise, with the other message
};

struct LayoutResult {
    LayoutOutcome outcome;
    // The size the document fits pictures to; meaningful when Ready.
    Size pictureScreen;
    // The layout was made anew (the first time, or for another game area).
    bool relaid = false;
};

// The sample size that suits a game area best, for page 2's advice, or none: the fit knows which
// sizes it takes, and the layout only asks.
using SampleAdvisor = std::optional<Size> (*)(Size pictureScreen);

// The first thing of every paint, for the game area `client`. A call that is Ready for a game area
// other than the last one's makes the layout anew: text rectangles, help font, button and where
// the board's cells lie. The game's position names cells, not pixels, and is left as it is.
LayoutResult layoutStep(ScreenState& screen, Rect client, TextMeasurer& measurer, SampleAdvisor advisor);

// Fits the help font, page 2's and the boxes of the pages, the short help and the button to the
// help as it names the controls in use (`Texts::m_padNames`), on the layout made last.
void fitHelpTexts(ScreenState& screen, TextMeasurer& measurer);

// The message box text for an outcome that ends the program; empty when there is none.
std::string abortMessage(LayoutOutcome outcome);

// The cell height of the font for the button labels, the short help and the load messages.
int buttonFontHeight(const LayoutState& layout);

} // namespace tamri
