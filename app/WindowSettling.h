#pragma once
#include <QByteArray>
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

// Brings the main window up: at the size and state it had when it was last closed, or, the first
// time, at the largest game area with a layout that fits the desktop's free area with the window's
// frame and menu bar; or with exactly the game area asked for. It is shown as a normal window (or
// maximised or full screen as it was left), so that its size never contradicts a state the
// compositor configured. settled() follows as soon as the window is on the screen: the game lays
// itself out for whatever size it has then, and again at every later change. Under X11 the frame
// of a first start is guessed; once the window manager has framed the window, the size and place
// are corrected for the real frame, so the whole frame stays on the screen, the same at every start.
class WindowSettling final : public QObject {
    Q_OBJECT
public:
    // `view` is the window's central widget, whose size is the game area.
    WindowSettling(QMainWindow& window, QWidget& view);

    // `remembered`: the window's geometry as saveGeometry() gave it at the last close, if any.
    void start(std::optional<QSize> clientSize, const QByteArray& remembered);

    // Whether a maximised window on this screen would have room for the game.
    bool screenHoldsAGame() const;

Q_SIGNALS:
    void settled();

private:
    void showSized(QRect workArea, QMargins frameGuess);
    void setClientSize(QSize size);
    void waitForScreen();
    void onScreen();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void correctForFrame();
    bool fitToFrame(QMargins frame);

    QMainWindow& m_window;
    QWidget& m_view;
    std::optional<QSize> m_requestedClientSize;
    bool m_corrects = false; // a first start, whose frame was guessed
    QRect m_workArea;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QElapsedTimer m_frameHeld;
    QMargins m_lastFrame;
    int m_framings = 0;
};

} // namespace tamri
