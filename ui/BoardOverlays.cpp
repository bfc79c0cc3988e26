#include "ui/BoardOverlays.h"

#include "puzzle/Theme.h"
#include "ui/DrawingTypes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace tamri {
namespace {

QColor markColour(const MarkColour& mark)
{
    QColor colour = toQColor(mark.colour);
    colour.setAlpha(mark.alpha);
    return colour;
}

QPointF centreOf(const BoardGeometry& board, StripeId stripe, int position)
{
    const CellRef cell = stripe.kind == StripeKind::Row ? CellRef{stripe.index, position}
                                                        : CellRef{position, stripe.index};
    const Point vertex = board.m_ptCell[cell.a][cell.b];
    return QPointF(vertex.x + board.m_nCellHalf, vertex.y);
}

QPolygonF diamondAround(QPointF centre, qreal u)
{
    return QPolygonF({centre + QPointF(-u, 0), centre + QPointF(0, -u), centre + QPointF(u, 0), centre + QPointF(0, u)});
}

// The arrow in `colour` along from..to; with `edge`, that many pixels wider each side.
void drawArrowShape(QPainter& painter, QPointF from, QPointF to, qreal width, const QColor& colour, qreal edge)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    const qreal head = 3 * width;
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to - unit * head);
    painter.strokePath(path, QPen(colour, width + 2 * edge, Qt::SolidLine, Qt::RoundCap));
    painter.setPen(edge > 0 ? QPen(colour, 2 * edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({to, to - unit * head + across * head * 0.6, to - unit * head - across * head * 0.6}));
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, qreal width, const ThemeColours& colours)
{
    drawArrowShape(painter, from, to, width, markColour(colours.arrowUnder), 1.5);
    drawArrowShape(painter, from, to, width, markColour(colours.wayArrow), 0);
}

// The arrow along the stripe the way its picture moves: toward its first cell for +1, its last for -1.
void drawWayArrow(QPainter& painter, const BoardGeometry& board, const StripeMove& move, StripeExtent part,
                  const ThemeColours& colours)
{
    const QPointF first = centreOf(board, move.stripe, part.first);
    const QPointF last = centreOf(board, move.stripe, part.first + part.length - 1);
    const bool towardFirst = move.direction > 0;
    drawArrow(painter, towardFirst ? last : first, towardFirst ? first : last, std::max<qreal>(3, board.m_nCellHalf / 10.0),
              colours);
}

} // namespace

void drawMoveHighlight(QPainter& painter, const BoardGeometry& board, const StripeMove& move,
                       const ThemeColours& colours)
{
    const StripeExtent part = movablePart(move.stripe);
    if (part.length <= 0)
        return;
    const qreal u = board.m_nCellHalf;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = std::max<qreal>(2, u / 20);
    painter.setBrush(markColour(colours.litFill));
    painter.setPen(Qt::NoPen);
    for (int p = part.first; p < part.first + part.length; ++p)
        painter.drawPolygon(diamondAround(centreOf(board, move.stripe, p), u));
    painter.setBrush(Qt::NoBrush);
    for (const QPen& pen : {QPen(markColour(colours.litUnder), width + 4), QPen(markColour(colours.litLine), width)}) {
        painter.setPen(pen);
        for (int p = part.first; p < part.first + part.length; ++p)
            painter.drawPolygon(diamondAround(centreOf(board, move.stripe, p), u));
    }
    drawWayArrow(painter, board, move, part, colours);
    painter.restore();
}

void drawHint(QPainter& painter, const BoardGeometry& board, const StripeMove& move, bool showWay,
              const ThemeColours& colours)
{
    const StripeExtent part = movablePart(move.stripe);
    if (part.length <= 0)
        return;
    const qreal u = board.m_nCellHalf;
    const qreal width = std::max<qreal>(3, u / 12);
    QPen under(markColour(colours.hintUnder), width + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QPen dashes(markColour(colours.hintDashes), width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({2, 1.5});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const QPen& pen : {under, dashes}) {
        painter.setPen(pen);
        for (int p = part.first; p < part.first + part.length; ++p)
            painter.drawPolygon(diamondAround(centreOf(board, move.stripe, p), u - width));
    }
    if (showWay)
        drawWayArrow(painter, board, move, part, colours);
    painter.restore();
}

void drawKeyboardCursor(QPainter& painter, const BoardGeometry& board, CellRef cell, const ThemeColours& colours)
{
    const Point vertex = board.m_ptCell[cell.a][cell.b];
    const qreal u = board.m_nCellHalf;
    const QPolygonF diamond = diamondAround(QPointF(vertex.x + u, vertex.y), u - 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(markColour(colours.cursorUnder), std::max<qreal>(5, u / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(diamond);
    painter.setPen(QPen(markColour(colours.cursorLine), std::max<qreal>(3, u / 14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(diamond);
    painter.restore();
}

} // namespace tamri
