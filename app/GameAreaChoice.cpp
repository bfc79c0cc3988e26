#include "app/GameAreaChoice.h"

#include "puzzle/LayoutTable.h"

#include <algorithm>

namespace tamri {

namespace {

QSize maximisedArea(QSize workArea, QMargins frame, QSize chrome)
{
    return (workArea - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) - chrome)
        .expandedTo(QSize(1, 1));
}

} // namespace

QSize chooseGameArea(QSize workArea, QMargins frame, QSize chrome)
{
    const QSize maximised = maximisedArea(workArea, frame, chrome);
    // The largest playable area within the maximised one is that area itself whenever it has a
    // layout, so one look-up covers both cases.
    if (const std::optional<Size> fit = largestPlayableClientSize(Size{maximised.width(), maximised.height()}))
        return QSize(fit->cx, fit->cy);
    return maximised;
}

bool holdsAGame(QSize workArea, QMargins frame, QSize chrome)
{
    const QSize maximised = maximisedArea(workArea, frame, chrome);
    return largestPlayableClientSize(Size{maximised.width(), maximised.height()}).has_value();
}

QPoint centredFramePosition(QRect workArea, QSize frameSize)
{
    return QPoint(workArea.left() + std::max(0, (workArea.width() - frameSize.width()) / 2),
                  workArea.top() + std::max(0, (workArea.height() - frameSize.height()) / 2));
}

} // namespace tamri
