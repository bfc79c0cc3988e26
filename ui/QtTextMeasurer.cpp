#include "ui/QtTextMeasurer.h"

#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"

#include <QFontMetrics>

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
    const QFontMetrics metrics(m_font);
    return Size{metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

} // namespace tamri
