#include "app/WindowSettling.h"

#include "app/GameAreaChoice.h"
#include "app/WorkAreaProbe.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace tamri {
namespace {

// How often the window is looked at while the window manager works, and how long its size and
// frame must hold to count as final.
constexpr int kPollMs = 10;
constexpr int kQuietMs = 50;
// A desktop that never settles must not keep the game from starting.
constexpr int kSettleLimitMs = 3000;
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
    connect(&m_timer, &QTimer::timeout, this, &WindowSettling::poll);
}

void WindowSettling::start(std::optional<QSize> clientSize)
{
    m_requestedClientSize = clientSize;
    m_clock.start();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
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

void WindowSettling::fixClientSize(QSize size)
{
    m_view.setFixedSize(size);
    m_window.adjustSize();
    m_window.setFixedSize(m_window.sizeHint());
}

void WindowSettling::showSized(QRect workArea, QMargins frameGuess)
{
    m_workArea = workArea;
    const QMenuBar* menu = m_window.menuBar();
    const QSize chrome(0, menu->isNativeMenuBar() ? 0 : menu->sizeHint().height());
    fixClientSize(m_requestedClientSize.value_or(chooseGameArea(workArea.size(), frameGuess, chrome)));
    // Under Wayland the compositor places windows; a client cannot.
    if (!onWayland())
        m_window.move(centredFramePosition(workArea, m_window.size().grownBy(frameGuess)));
    m_window.show();
    m_view.setFocus();
    // The game is laid out only once the window is framed: the layout is frozen at the first
    // paint. The first look records the size and frame and starts the clock they must hold for.
    m_lastSize = QSize();
    m_timer.start(0);
}

bool WindowSettling::reachedAskedSize() const
{
    const QWindow* window = m_window.windowHandle();
    return window && window->isExposed() && m_window.size() == m_window.minimumSize();
}

bool WindowSettling::fitToFrame(QMargins frame)
{
    bool changed = false;
    if (!m_requestedClientSize) {
        const QSize chrome = m_window.minimumSize() - m_view.minimumSize();
        const QSize area = chooseGameArea(m_workArea.size(), frame, chrome);
        if (area != m_view.minimumSize()) {
            fixClientSize(area);
            changed = true;
        }
    }
    if (!onWayland()) {
        const QPoint where = centredFramePosition(m_workArea, m_window.size().grownBy(frame));
        if (where != m_window.frameGeometry().topLeft()) {
            m_window.move(where);
            changed = true;
        }
    }
    return changed;
}

void WindowSettling::poll()
{
    const QMargins frame = m_window.windowHandle() ? m_window.windowHandle()->frameMargins() : QMargins();
    if (m_window.size() != m_lastSize || frame != m_lastFrame) {
        m_lastSize = m_window.size();
        m_lastFrame = frame;
        m_sizeHeld.start();
    }
    if (m_clock.elapsed() < kSettleLimitMs) {
        if (!reachedAskedSize() || m_sizeHeld.elapsed() < kQuietMs) {
            m_timer.start(kPollMs);
            return;
        }
        // A window manager that keeps placing the window its own way gets a few tries only.
        if (m_framings < kMaxFramings && fitToFrame(frame)) {
            ++m_framings;
            m_sizeHeld.start();
            m_timer.start(kPollMs);
            return;
        }
    }
    // Whatever the window manager did, the game area is fixed now.
    Q_EMIT settled();
}

} // namespace tamri
