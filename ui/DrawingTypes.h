#pragma once
#include "puzzle/Colour.h"
#include "puzzle/Geometry.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

namespace tamri {

// Text layouts of the game: a wrapped block from the top left, or one centred line.
inline constexpr int kWordBreak = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
inline constexpr int kCentredLine = Qt::AlignCenter | Qt::TextSingleLine;

// The core's rectangles exclude their right and bottom edges, as QRect's width and height do.
inline QRect toQRect(const Rect& r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

inline QSize toQSize(Size s)
{
    return QSize(s.cx, s.cy);
}

inline QPoint toQPoint(Point p)
{
    return QPoint(p.x, p.y);
}

inline QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tamri
