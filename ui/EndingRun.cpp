#include "ui/EndingRun.h"

#include "platform/SoundPlayer.h"
#include "puzzle/ResultText.h"
#include "puzzle/Summary.h"
#include "ui/CSummaryDlg.h"
#include "ui/DrawingTypes.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace tamri {

EndingRun::EndingRun(std::function<void()> forgetPicture, SoundPlayer& sound, CSummaryDlg& box, QWidget& window)
    : m_forgetPicture(std::move(forgetPicture))
    , m_sound(sound)
    , m_box(box)
    , m_window(window)
{
    connect(&m_box, &QDialog::finished, this, &EndingRun::boxClosed);
}

void EndingRun::start(EndingOutcome ending, std::function<void(const std::string&)> shown,
                      std::function<void()> closed)
{
    m_game = ending.game;
    m_shown = std::move(shown);
    m_closed = std::move(closed);
    m_summaryReady = false;
    m_bestsPending = m_recorder != nullptr;
    if (m_recorder) {
        // The records answer on this thread, later; the run may be gone by then only with the
        // program, which waits for them.
        const QPointer<EndingRun> self(this);
        m_recorder->record(ending.game, [self](PictureBests bests) {
            if (!self)
                return;
            self->m_bestsPending = false;
            appendBestLine(self->m_summary, self->m_game.difficulty, bests, self->m_game.helped());
            self->openWhenReady();
        });
    }
    presentEnding(ending, *this);
}

void EndingRun::forgetDocumentPath()
{
    if (m_forgetPicture)
        m_forgetPicture();
}

void EndingRun::setWindowTitle(std::string_view title)
{
    m_window.window()->setWindowTitle(toQString(title));
}

void EndingRun::playSound(SoundId sound)
{
    if (!m_soundOn)
        return;
    m_soundPlaying = true;
    const QPointer<EndingRun> self(this);
    m_sound.play(sound, [self] {
        if (!self)
            return;
        self->m_soundPlaying = false;
        self->openWhenReady();
    });
}

void EndingRun::showSummary(std::string_view text)
{
    // The bests may have come already: they follow the text either way.
    const std::string bests = std::exchange(m_summary, std::string(text));
    m_summary += bests;
    m_summaryReady = true;
    openWhenReady();
}

void EndingRun::openWhenReady()
{
    if (!m_summaryReady || m_soundPlaying || m_bestsPending)
        return;
    m_summaryReady = false;
    if (m_shown)
        m_shown(m_summary);
    m_box.present(toQString(std::exchange(m_summary, std::string())), toQString(resultText(m_game)));
}

void EndingRun::showAgain(std::function<void()> closed)
{
    m_closed = std::move(closed);
    m_box.presentAgain();
}

bool EndingRun::boxShown() const
{
    return m_box.isVisible();
}

void EndingRun::centreBox()
{
    m_box.centre();
}

void EndingRun::boxClosed()
{
    if (std::function<void()> closed = std::exchange(m_closed, {}))
        closed();
}

} // namespace tamri
