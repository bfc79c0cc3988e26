#pragma once
#include "puzzle/Ending.h"
#include "puzzle/GameHost.h"
#include "puzzle/GameRecorder.h"
#include "puzzle/GameState.h"
#include "puzzle/Mouse.h"
#include "puzzle/StripeMoves.h"
#include "puzzle/Painting.h"
#include "puzzle/RandomGenerator.h"
#include "ui/ScreenDrawing.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tamri {

class CSummaryDlg;
class CTAMRIDoc;
class Clock;
class SoundPlayer;

// The game's one view. Its client area is a retained canvas: every drawing of the game lands on
// the canvas at once, and Qt's paint events only copy it to the screen.
class CTAMRIView final : public QWidget, private GameHost {
    Q_OBJECT
public:
    // Ends the program with an exit status; tests replace it.
    using QuitFunction = std::function<void(int)>;

    CTAMRIView(CTAMRIDoc& doc, CSummaryDlg& summary, SoundPlayer& sound, const Clock& clock,
               std::uint32_t seed, QWidget* parent = nullptr);

    // The game's paint: title, layout, and the screen the document and the flags call for.
    // Runs on the first show, after a file was opened, after File New and after a modal box.
    void OnDraw();
    // 1: the preview timer's tick, which scrambles and shows the board. Other numbers do nothing.
    void OnTimer(int id);

    // Ctrl+P and File > Print: the two pages of instructions, through the print dialog.
    void OnFilePrint();

    void setQuitFunction(QuitFunction quit) { m_quit = std::move(quit); }
    // Where closed games are kept; none keeps nothing and the summary shows no bests.
    void setGameRecorder(GameRecorder* recorder) { m_recorder = recorder; }
    // Off: every sound is skipped, and nothing waits for it.
    void setSoundOn(bool on) { m_soundOn = on; }
    bool soundOn() const { return m_soundOn; }
    // The difficulty of the next game, as the button and the title show it.
    void setDifficulty(int difficulty);
    // File New: the title stops naming the picture; what is on the screen stays as it is.
    void forgetPictureName();
    bool layoutDone() const { return m_state.layout.m_bLayoutDone; }

    const GameState& state() const { return m_state; }
    // At a device pixel ratio above 1 the canvas has the screen's resolution.
    const QImage& canvas() const { return m_canvas; }
    bool previewTimerActive() const { return m_previewTimer.isActive(); }
    // A game has closed and its sound and summary box wait for the board to reach the screen.
    bool endingPending() const { return m_pendingEnding.has_value(); }
    // The stripe lit while the button is held, if the drag so far would move one.
    const std::optional<StripeMove>& highlightedMove() const { return m_highlight; }

    // The load-status message for a picture whose size the reader cannot take.
    static const QString kSizeOutOfRangeMessage;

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
    // GameHost: what the end of a game does outside the engine.
    void playSound(int soundId) override;
    void setDocumentPathName(std::string_view pathName) override;
    void setWindowTitle(std::string_view title) override;
    void showSummary(std::string_view text) override;

    bool runLayout();
    void makeFonts();
    void chooseScreen();
    void startNewGame();
    PaintTarget paintTarget();
    void showTitle();
    void showSummaryBox();
    void drawInstructionsNow(bool withButton);
    void showMove(const StripeMove& move);
    void playOutcome(const ReleaseOutcome& outcome);
    bool handlePlayKey(QKeyEvent* event);
    void repaintButton();
    void showDifficultyStep();
    void beginPeek();
    void finishPeek();
    void describeForScreenReaders();
    void showBoard(bool overInstructions);
    // The ending runs once the view has put the last board on the screen: queued from the
    // paint that shows it, never inside the input handler that closed the game.
    void scheduleEnding(EndingOutcome ending);
    void runPendingEnding();

    CTAMRIDoc& m_doc;
    CSummaryDlg& m_summary;
    SoundPlayer& m_sound;
    const Clock& m_clock;
    RandomGenerator m_random;
    GameState m_state;
    ViewFonts m_fonts;
    QImage m_canvas;
    int m_scale = 1; // device pixels to one pixel of the game, across and down
    std::vector<std::uint32_t> m_picture; // the document's picture in the canvas's pixel format
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    bool m_quitting = false;
    QTimer m_previewTimer;
    std::optional<EndingOutcome> m_pendingEnding;
    bool m_awaitingRecords = false; // the pending ending waits for the records' answer
    std::optional<StripeMove> m_highlight; // the move a release would make, shown while held
    QImage m_peekCanvas;                   // the canvas with the whole picture, while peeking
    GameRecorder* m_recorder = nullptr;
    bool m_soundOn = true;
    QTimer m_endingFallback;
    QuitFunction m_quit;
};

} // namespace tamri
