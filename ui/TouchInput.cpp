#include "ui/TouchInput.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTouchEvent>

#include <algorithm>

namespace tamri {
namespace {

Point windowPoint(QPointF at)
{
    const QPoint p = at.toPoint(); // rounded, as the mouse's position is
    return Point{p.x(), p.y()};
}

// A resting finger is never quite still: it has left its place only beyond the platform's
// distance for a drag to start. Whether it then moves a stripe is the core's to say.
bool movedAway(QPointF from, QPointF to)
{
    const QPointF d = to - from;
    const double reach = QGuiApplication::styleHints()->startDragDistance();
    return d.x() * d.x() + d.y() * d.y() > reach * reach;
}

} // namespace

TouchInput::TouchInput(Sink sink) : m_sink(std::move(sink))
{
    m_hold.setSingleShot(true);
    m_hold.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    QObject::connect(&m_hold, &QTimer::timeout, &m_hold, [this] { held(); });
}

void TouchInput::take(const QTouchEvent& event)
{
    if (event.type() == QEvent::TouchCancel) {
        callOff();
        m_phase = Phase::Idle;
        return;
    }
    // A sequence whose end never came (the window lost the fingers) is over when a new one begins.
    if (event.type() == QEvent::TouchBegin && m_phase != Phase::Idle) {
        callOff();
        m_phase = Phase::Idle;
    }
    const QList<QEventPoint>& points = event.points();
    const bool allUp = event.type() == QEvent::TouchEnd ||
                       std::all_of(points.begin(), points.end(), [](const QEventPoint& point) {
                           return point.state() == QEventPoint::State::Released;
                       });
    const bool oneFinger = points.size() == 1 && (m_phase == Phase::Idle || points.front().id() == m_finger);
    if (!oneFinger || m_phase == Phase::Ignoring) {
        callOff();
        m_phase = allUp ? Phase::Idle : Phase::Ignoring;
        return;
    }
    const QEventPoint& finger = points.front();
    switch (finger.state()) {
    case QEventPoint::State::Pressed:
        if (m_phase == Phase::Idle)
            start(finger.id(), finger.position());
        break;
    case QEventPoint::State::Updated:
        moveTo(finger.position());
        break;
    case QEventPoint::State::Released:
        lift(finger.position());
        break;
    default:
        break;
    }
}

void TouchInput::start(int finger, QPointF at)
{
    m_phase = Phase::Still;
    m_finger = finger;
    m_down = at;
    m_hold.start();
}

void TouchInput::moveTo(QPointF at)
{
    if (m_phase == Phase::Still && movedAway(m_down, at)) {
        m_hold.stop();
        m_phase = Phase::Dragging;
        m_sink(Input::press(windowPoint(m_down)));
    }
    if (m_phase == Phase::Dragging)
        m_sink(Input::drag(windowPoint(at)));
}

void TouchInput::lift(QPointF at)
{
    const Phase was = m_phase;
    m_hold.stop();
    m_phase = Phase::Idle;
    switch (was) {
    case Phase::Still:
        m_sink(Input::press(windowPoint(m_down)));
        m_sink(Input::release(windowPoint(at)));
        break;
    case Phase::Dragging:
        m_sink(Input::release(windowPoint(at)));
        break;
    case Phase::Peeking:
        m_sink(Input::peekEnd());
        break;
    case Phase::Idle:
    case Phase::Ignoring:
        break;
    }
}

void TouchInput::held()
{
    if (m_phase != Phase::Still)
        return;
    m_phase = Phase::Peeking;
    m_sink(Input::peekStart());
}

void TouchInput::callOff()
{
    m_hold.stop();
    const Phase was = m_phase;
    m_phase = Phase::Ignoring;
    // Let go where it was pressed: the core makes no move of a drag that never left its point.
    if (was == Phase::Dragging)
        m_sink(Input::release(windowPoint(m_down)));
    if (was == Phase::Peeking)
        m_sink(Input::peekEnd());
}

} // namespace tamri
