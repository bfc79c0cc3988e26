#pragma once
#include "puzzle/Ending.h"
#include "puzzle/GameHost.h"
#include "puzzle/GameRecorder.h"

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace tamri {

class CSummaryDlg;
class SoundPlayer;

// A closed game's ending as the player meets it, with nothing waiting on the event loop: the
// document forgets the file and the title loses its name at once; the sound plays while the
// lasting records take the game; the summary box opens, window-modal, once the sound has played
// out and the records have answered with the picture's bests, together with the game's result to
// share.
class EndingRun final : public QObject, private GameHost {
public:
    // `forgetPicture` runs first at every ending, so that the picture may be opened again as new.
    EndingRun(std::function<void()> forgetPicture, SoundPlayer& sound, CSummaryDlg& box, QWidget& window);

    // Where closed games are kept; none keeps nothing and the summary shows no bests.
    void setRecorder(GameRecorder* recorder) { m_recorder = recorder; }
    // Off: every sound is skipped, and nothing waits for it.
    void setSoundOn(bool on) { m_soundOn = on; }
    bool soundOn() const { return m_soundOn; }

    // Runs `ending`. `shown` gets the summary's final text as the box opens; `closed` runs when the
    // player has closed the box.
    void start(EndingOutcome ending, std::function<void(const std::string&)> shown, std::function<void()> closed);
    // The last summary box again, as it was, with its result; `closed` runs when it is closed.
    void showAgain(std::function<void()> closed);

    bool boxShown() const;
    // The box in the middle of its window again, after the window changed.
    void centreBox();

private:
    void forgetDocumentPath() override;
    void setWindowTitle(std::string_view title) override;
    void playSound(SoundId sound) override;
    void showSummary(std::string_view text) override;
    void openWhenReady();
    void boxClosed();

    std::function<void()> m_forgetPicture;
    SoundPlayer& m_sound;
    CSummaryDlg& m_box;
    QWidget& m_window;
    GameRecorder* m_recorder = nullptr;
    bool m_soundOn = true;

    // The ending under way: what still holds the box back, and what the box will say.
    FinishedGame m_game;
    bool m_soundPlaying = false;
    bool m_bestsPending = false;
    std::string m_summary;
    bool m_summaryReady = false;
    std::function<void(const std::string&)> m_shown;
    std::function<void()> m_closed;
};

} // namespace tamri
