#include "app/WorkAreaProbe.h"

namespace tamri {
namespace {

constexpr int kProbePollMs = 10;
// The first configure carries the size; a short hold guards against a compositor that sends
// a provisional one first.
constexpr int kProbeQuietMs = 30;

} // namespace

WorkAreaProbe::WorkAreaProbe(Qt::WindowFlags flags, QObject* parent)
    : QObject(parent)
{
    m_window.setFlags(flags);
    m_poll.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &WorkAreaProbe::poll);
}

void WorkAreaProbe::start(QSize fallback, int limitMs)
{
    m_fallback = fallback;
    m_limitMs = limitMs;
    // A compositor that lets the client choose answers with this size, not a tiny default.
    m_window.resize(fallback);
    m_window.showMaximized();
    m_clock.start();
    m_held.start();
    m_poll.start(kProbePollMs);
}

void WorkAreaProbe::poll()
{
    if (m_window.geometry() != m_lastGeometry) {
        m_lastGeometry = m_window.geometry();
        m_held.start();
    }
    const bool configured = m_window.isExposed() && (m_window.windowStates() & Qt::WindowMaximized) &&
                            !m_lastGeometry.isEmpty();
    if (configured && m_held.elapsed() >= kProbeQuietMs) {
        const QMargins frame = m_window.frameMargins();
        finish(m_lastGeometry.size().grownBy(frame), frame);
    } else if (m_clock.elapsed() >= m_limitMs) {
        finish(m_fallback, QMargins());
    } else {
        m_poll.start(kProbePollMs);
    }
}

void WorkAreaProbe::finish(QSize workArea, QMargins frame)
{
    m_window.hide();
    Q_EMIT measured(workArea, frame);
}

} // namespace tamri
