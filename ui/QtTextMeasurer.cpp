#include "ui/QtTextMeasurer.h"

#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>

namespace tamri {

void QtTextMeasurer::selectHelpFont(int cellHeight)
{
    m_font = fontWithCellHeight(kTextFamily, true, cellHeight);
}

Rect QtTextMeasurer::measureWrapped(std::string_view text, Rect box)
{
    const QRect bounds = QFontMetrics(m_font).boundingRect(toQRect(box), kWordBreak, toQString(text));
    return Rect{box.left, box.top, box.right, box.top + bounds.height()};
}

Size QtTextMeasurer::measureLine(std::string_view text)
{
    // The height of a line as wrapped text advances it, leading and fractions included, so that a
    // box of five such lines holds five lines of the short help.
    const QFontMetricsF metrics(m_font);
    return Size{static_cast<int>(std::ceil(metrics.horizontalAdvance(toQString(text)))),
                static_cast<int>(std::ceil(metrics.lineSpacing()))};
}

} // namespace tamri
