#pragma once
#include "puzzle/Input.h"

#include <QPointF>
#include <QTimer>

#include <functional>

class QTouchEvent;

namespace tamri {

// A touch screen played as the mouse's left button. One finger down, moved and lifted is a press,
// drags and a release, so the core's own rule tells a wobble from a drag. A finger held still for
// the platform's press-and-hold interval looks at the whole picture until it lifts, and is never
// a move as well. A second finger calls off whatever the first had begun, without a move, and
// nothing acts again until every finger is up. Points are the window's, as the mouse's are.
class TouchInput {
public:
    using Sink = std::function<void(const Input&)>;

    explicit TouchInput(Sink sink);
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    // A TouchBegin, TouchUpdate, TouchEnd or TouchCancel of the widget's.
    void take(const QTouchEvent& event);

    // Tests set it to wait on the hold without sleeping through the platform's interval.
    void setHoldInterval(int ms) { m_hold.setInterval(ms); }
    // A finger is down and still, and its hold has yet to come.
    bool holdPending() const { return m_hold.isActive(); }

private:
    enum class Phase {
        Idle,
        Still,    // one finger down that has not moved away: a tap, a hold or a drag yet
        Dragging, // the press has been played
        Peeking,
        Ignoring, // more than one finger came: nothing until all are up
    };

    void start(int finger, QPointF at);
    void moveTo(QPointF at);
    void lift(QPointF at);
    void held();
    // Ends what the finger had begun so that it has made no move.
    void callOff();

    Sink m_sink;
    QTimer m_hold;
    Phase m_phase = Phase::Idle;
    int m_finger = -1;
    QPointF m_down;
};

} // namespace tamri
