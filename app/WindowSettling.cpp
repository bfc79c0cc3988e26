#include "app/WindowSettling.h"

#include "app/GameAreaChoice.h"
#include "app/WorkAreaProbe.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace tamri {
namespace {

// How often the window is looked at while the window manager frames it, and how long its frame
// must hold to count as final.
constexpr int kPollMs = 10;
constexpr int kQuietMs = 50;
// A desktop that never settles must not keep correcting the window.
constexpr int kCorrectLimitMs = 3000;
constexpr int kProbeLimitMs = 1000;
constexpr int kMaxFramings = 3;
// Until the window manager has framed the window: a title bar and thin borders.
constexpr QMargins kFrameGuess(4, 30, 4, 4);

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

WindowSettling::WindowSettling(QMainWindow& window, QWidget& view)
    : QObject(&window)
    , m_window(window)
    , m_view(view)
{
    m_timer.setSingleShot(true);
}

void WindowSettling::start(std::optional<QSize> clientSize, const QByteArray& remembered)
{
    m_requestedClientSize = clientSize;
    m_clock.start();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!clientSize && !remembered.isEmpty() && m_window.restoreGeometry(remembered)) {
        m_workArea = available;
        m_window.show();
        m_view.setFocus();
        waitForScreen();
        return;
    }
    if (!clientSize && onWayland()) {
        // Wayland's screens report their whole area as available: ask the compositor instead.
        auto* probe = new WorkAreaProbe(m_window.windowFlags(), this);
        connect(probe, &WorkAreaProbe::measured, this, [this, probe](QSize workArea, QMargins frame) {
            probe->deleteLater();
            showSized(QRect(QPoint(), workArea), frame);
        });
        probe->start(available.size(), kProbeLimitMs);
        return;
    }
    showSized(available, kFrameGuess);
}

bool WindowSettling::screenHoldsAGame() const
{
    const QWindow* window = m_window.windowHandle();
    return holdsAGame(m_workArea.size(), window ? window->frameMargins() : QMargins(), m_window.size() - m_view.size());
}

void WindowSettling::setClientSize(QSize size)
{
    // The window is made to fit the game area, then left free to be resized.
    m_view.setFixedSize(size);
    m_window.adjustSize();
    m_view.setMinimumSize(0, 0);
    m_view.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void WindowSettling::showSized(QRect workArea, QMargins frameGuess)
{
    m_workArea = workArea;
    const QMenuBar* menu = m_window.menuBar();
    const QSize chrome(0, menu->isNativeMenuBar() ? 0 : menu->sizeHint().height());
    setClientSize(m_requestedClientSize.value_or(chooseGameArea(workArea.size(), frameGuess, chrome)));
    m_corrects = true;
    // Under Wayland the compositor places windows; a client cannot.
    if (!onWayland())
        m_window.move(centredFramePosition(workArea, m_window.size().grownBy(frameGuess)));
    m_window.show();
    m_view.setFocus();
    waitForScreen();
}

void WindowSettling::waitForScreen()
{
    // The first screen is painted as soon as the window can be seen, at whatever size it has.
    QWindow* window = m_window.windowHandle();
    if (window && !window->isExposed()) {
        window->installEventFilter(this);
        return;
    }
    // Queued, so that the window takes its own expose first.
    QMetaObject::invokeMethod(this, &WindowSettling::onScreen, Qt::QueuedConnection);
}

bool WindowSettling::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = m_window.windowHandle();
    if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &WindowSettling::onScreen, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowSettling::onScreen()
{
    Q_EMIT settled();
    if (m_corrects && !onWayland()) {
        m_frameHeld.start();
        m_timer.callOnTimeout(this, &WindowSettling::correctForFrame);
        m_timer.start(kPollMs);
    }
}

void WindowSettling::correctForFrame()
{
    const QMargins frame = m_window.windowHandle() ? m_window.windowHandle()->frameMargins() : QMargins();
    if (frame != m_lastFrame) {
        m_lastFrame = frame;
        m_frameHeld.start();
    }
    if (m_clock.elapsed() >= kCorrectLimitMs || m_framings >= kMaxFramings ||
        m_window.windowState() != Qt::WindowNoState) {
        m_timer.disconnect();
        return;
    }
    // A window manager that keeps placing the window its own way gets a few tries only.
    if (m_frameHeld.elapsed() >= kQuietMs && fitToFrame(frame)) {
        ++m_framings;
        m_frameHeld.start();
    } else if (m_frameHeld.elapsed() >= kQuietMs) {
        m_timer.disconnect();
        return;
    }
    m_timer.start(kPollMs);
}

bool WindowSettling::fitToFrame(QMargins frame)
{
    bool changed = false;
    if (!m_requestedClientSize) {
        const QSize chrome = m_window.size() - m_view.size();
        const QSize area = chooseGameArea(m_workArea.size(), frame, chrome);
        if (area != m_view.size()) {
            setClientSize(area);
            changed = true;
        }
    }
    const QPoint where = centredFramePosition(m_workArea, m_window.size().grownBy(frame));
    if (where != m_window.frameGeometry().topLeft()) {
        m_window.move(where);
        changed = true;
    }
    return changed;
}

} // namespace tamri
