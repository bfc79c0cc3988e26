#pragma once
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "platform/SoundPlayer.h"
#include "puzzle/Clock.h"
#include "ui/CSummaryDlg.h"
#include "ui/CTAMRIView.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace tamri::test {

// Plays every sound in no time, as a sound that cannot play: it is over just after it started.
class RecordingSound final : public SoundPlayer {
public:
    void play(SoundId id, std::function<void()> finished) override
    {
        played.push_back(id);
        if (onPlay)
            onPlay(id);
        if (finished)
            QTimer::singleShot(0, std::move(finished));
    }
    std::vector<SoundId> played;
    std::function<void(SoundId)> onPlay; // runs as the sound would start
};

class SettableClock final : public Clock {
public:
    Seconds now() const override { return time; }
    Seconds time = 1'700'000'000;
};

// The canvas value of a core colour.
QRgb rgbOf(Colour c);

// Runs the real program on the offscreen platform with settings in `configFolder`; the process
// is finished (or timed out) when this returns.
void runProgram(QProcess& game, const QStringList& arguments, const QString& configFolder,
                bool quitAfterStart = false, int timeoutMs = 60000);

// Closes every modal box that opens while it lives (summary boxes and message boxes), keeping
// the texts they showed.
class ModalCloser {
public:
    ModalCloser();
    // Runs while a summary box is open, before it is closed.
    std::function<void()> onSummary;
    std::vector<QString> summaries;
    std::vector<QString> messages;
    // Boxes open once their command has returned: waits until `count` messages have come.
    bool waitForMessages(std::size_t count);

private:
    QTimer m_poll;
};

// Counts the events a widget receives that `counts` picks.
class EventCounter final : public QObject {
public:
    EventCounter(QWidget* widget, std::function<bool(const QEvent&)> counts) : m_counts(std::move(counts))
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += m_counts(*event) ? 1 : 0;
        return false;
    }

private:
    std::function<bool(const QEvent&)> m_counts;
};

// One view on the offscreen platform with a fixed client size, a fixed seed, a settable clock
// and a recording sound player, as the main window would set it up.
class ViewHarness {
public:
    ViewHarness(QSize client, std::uint32_t seed);

    // File Open of `path` with `options`, then the paint that follows it.
    OpenResult open(const QString& path);
    OpenOptions options;
    // A picture written to the harness's folder under `name`.
    QString writePicture(const QString& name, int width, int height, bool indexed = false);

    // Input as the player gives it; each returns once the event loop has run what the input
    // queued (a game's ending, a summary box).
    void drag(QPoint from, QPoint to);
    void key(Qt::Key key);
    void settle();
    // The canvas pixel at (x, y) as 0xffRRGGBB.
    QRgb pixel(int x, int y) const { return m_input->canvas().pixel(x, y); }

    CTAMRIDoc doc;
    CSummaryDlg summary;
    RecordingSound sound;
    SettableClock clock;
    std::unique_ptr<CTAMRIView> view; // released to a main window by tests that make one
    std::vector<int> quits;
    QTemporaryDir folder;

private:
    CTAMRIView* m_input; // the view, wherever it belongs by now
};

} // namespace tamri::test
