#pragma once
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWindow>

namespace tamri {

// Wayland tells a client nothing of the screen's free area (panels, docks) except the size it
// configures for a maximised window. This window asks for that size and is never drawn, so it
// never appears; the game's own window is then never maximised, and its fixed size can never
// contradict a state the compositor configured.
class WorkAreaProbe final : public QObject {
    Q_OBJECT
public:
    // `flags` are the game window's, so that the compositor frames the probe the same way.
    WorkAreaProbe(Qt::WindowFlags flags, QObject* parent);

    // Emits measured() once the compositor has configured the maximised window, or after
    // `limitMs` with `fallback` and no frame.
    void start(QSize fallback, int limitMs);

Q_SIGNALS:
    // The size of a maximised window, frame included, and the part of it the frame takes.
    void measured(QSize workArea, QMargins frame);

private:
    void poll();
    void finish(QSize workArea, QMargins frame);

    QWindow m_window;
    QTimer m_poll;
    QElapsedTimer m_clock;
    QElapsedTimer m_held;
    QRect m_lastGeometry;
    QSize m_fallback;
    int m_limitMs = 0;
};

} // namespace tamri
