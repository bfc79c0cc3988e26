#pragma once
#include "puzzle/Dispatch.h"
#include "puzzle/GameRecorder.h"
#include "puzzle/GameState.h"
#include "puzzle/RandomGenerator.h"
#include "ui/Canvas.h"
#include "ui/EndingRun.h"
#include "ui/ScreenDrawing.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace tamri {

class CSummaryDlg;
class CTAMRIDoc;
class Clock;
class SoundPlayer;
struct Input;

// The game's one view. Every input becomes a value that the core's dispatch plays; the view then
// brings its canvas up to date in one place (apply). The canvas is retained: Qt's paint events
// only copy it to the screen.
class CTAMRIView final : public QWidget {
    Q_OBJECT
public:
    // Ends the program with an exit status; tests replace it.
    using QuitFunction = std::function<void(int)>;

    CTAMRIView(CTAMRIDoc& doc, CSummaryDlg& summary, SoundPlayer& sound, const Clock& clock,
               std::uint32_t seed, QWidget* parent = nullptr);

    // The game's paint: title, layout, and the screen the document's news and the flags call for.
    // Runs on the first show, after a file was opened, after File New and after a box closed.
    void OnDraw();
    // 1: the preview timer's tick, which scrambles and shows the board. Other numbers do nothing.
    void OnTimer(int id);

    void setQuitFunction(QuitFunction quit) { m_quit = std::move(quit); }
    // Where closed games are kept; none keeps nothing and the summary shows no bests.
    void setGameRecorder(GameRecorder* recorder) { m_ending.setRecorder(recorder); }
    // Off: every sound is skipped, and nothing waits for it.
    void setSoundOn(bool on) { m_ending.setSoundOn(on); }
    bool soundOn() const { return m_ending.soundOn(); }
    // The difficulty of the next game, as the button and the title show it.
    void setDifficulty(int difficulty);
    // File New: the title stops naming the picture; what is on the screen stays as it is.
    void forgetPictureName();
    bool layoutDone() const { return m_state.layout.m_bLayoutDone; }

    const GameState& state() const { return m_state; }
    // At a device pixel ratio above 1 the canvas has the screen's resolution.
    const QImage& canvas() const { return m_canvas.image(); }
    bool previewTimerActive() const { return m_previewTimer.isActive(); }
    // A closed game's sound and summary box are still under way.
    bool endingPending() const { return m_state.summaryUnderWay; }

    // The load-status message for a picture whose size the reader cannot take, in English: it is
    // shown through tr().
    static const char* const kSizeOutOfRangeMessage;

Q_SIGNALS:
    // The player stepped the difficulty, with the button or its key.
    void difficultyChanged(int difficulty);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void play(const Input& input);
    void apply(const InputOutcome& outcome);
    bool runLayout();
    void makeFonts();
    void chooseScreen();
    void startNewGame();
    QSize pictureArea() const;
    PaintTarget paintTarget();
    void showTitle();
    void drawInstructionsNow(bool withButton);
    void repaintButton();
    void describeForScreenReaders();
    void showBoard(bool overInstructions);
    void showSummaryAgain();
    // The ending runs once the view has put the last board on the screen: queued from the
    // paint that shows it, never inside the input handler that closed the game.
    void scheduleEnding(EndingOutcome ending);
    void runPendingEnding();
    void summaryClosed();

    CTAMRIDoc& m_doc;
    const Clock& m_clock;
    RandomGenerator m_random;
    GameState m_state;
    ViewFonts m_fonts;
    Canvas m_canvas;
    EndingRun m_ending;
    std::optional<EndingOutcome> m_pendingEnding; // waits for the board to reach the screen
    bool m_quitting = false;
    QTimer m_previewTimer;
    QTimer m_endingFallback;
    QuitFunction m_quit;
};

} // namespace tamri
