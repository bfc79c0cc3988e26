#include "ui/Fonts.h"

#include <QFontMetrics>

#include <algorithm>

namespace tamri {

QFont fontWithCellHeight(const QString& family, bool bold, int cellHeight)
{
    QFont font(family);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    // A font's line height is a little more than its pixel size, so search downward from the cell.
    for (int pixels = std::max(1, cellHeight); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= cellHeight)
            return font;
    }
    font.setPixelSize(1);
    return font;
}

} // namespace tamri
