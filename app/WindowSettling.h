#pragma once
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QMainWindow;
class QWidget;

namespace tamri {

// Brings the main window up at its game area: the largest one with a layout that fits the
// desktop's free area with the window's frame and menu bar (or exactly the one asked for), shown
// as a normal window, never maximised. A compositor holds a maximised window to the size it
// configured, so fixing a smaller one afterwards is a protocol error under Wayland and a race with
// the window manager under X11. The frame is guessed for the first show; once the window manager
// has framed the window, its real frame gives the size, the same at every start.
class WindowSettling final : public QObject {
    Q_OBJECT
public:
    // `view` is the window's central widget, whose size is the game area.
    WindowSettling(QMainWindow& window, QWidget& view);

    // Shows the window; settled() follows once its size and frame hold (or a desktop that never
    // settles has had its time).
    void start(std::optional<QSize> clientSize);

Q_SIGNALS:
    void settled();

private:
    void showSized(QRect workArea, QMargins frameGuess);
    bool reachedAskedSize() const;
    void poll();
    bool fitToFrame(QMargins frame);
    void fixClientSize(QSize size);

    QMainWindow& m_window;
    QWidget& m_view;
    std::optional<QSize> m_requestedClientSize;
    QRect m_workArea;
    // The window manager's frame is taken once it has stopped changing.
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_sizeHeld;
    QSize m_lastSize;
    QMargins m_lastFrame;
    int m_framings = 0;
};

} // namespace tamri
