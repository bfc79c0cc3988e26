#pragma once
#include "puzzle/Dispatch.h"
#include "puzzle/GamePlacement.h"
#include "puzzle/GameRecorder.h"
#include "puzzle/GameSaver.h"
#include "puzzle/GameState.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/Screens.h"
#include "ui/Canvas.h"
#include "ui/EndingRun.h"
#include "ui/ScreenDrawing.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tamri {

class CSummaryDlg;
class CTAMRIDoc;
class Clock;
class PictureSource;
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
    // A window the player sizes: the game takes any size from the first paint on, drawn at a
    // whole factor where no layout takes the window as it is. Without it the first paint needs a
    // window a layout takes as it is, or says why not and ends the program.
    void setAnyWindowSize(bool any) { m_anyWindowSize = any; }
    // The picture of the game in play as it was read, to fit it again when the window changes.
    void setPictureSource(std::shared_ptr<const PictureSource> source) { m_source = std::move(source); }
    // Where closed games are kept; none keeps nothing and the summary shows no bests.
    void setGameRecorder(GameRecorder* recorder) { m_ending.setRecorder(recorder); }
    // Where the game in progress is kept at each change; none keeps nothing.
    void setGameSaver(GameSaver* saver) { m_saver = saver; }
    // A saved game back on the board, over the document's new picture (its own, just read): the
    // board, counts and time as they were, the clock going on; screen readers are told.
    void resumeGame(const SavedGame& game);
    // The game under way as it would be saved now; none once it has closed or before one starts.
    std::optional<SavedGame> gameInProgress() const;
    // Off: every sound is skipped, and nothing waits for it.
    void setSoundOn(bool on) { m_ending.setSoundOn(on); }
    bool soundOn() const { return m_ending.soundOn(); }
    // The difficulty of the next game, as the button and the title show it.
    void setDifficulty(int difficulty);
    // File New: the title stops naming the picture; what is on the screen stays as it is.
    void forgetPictureName();
    bool layoutDone() const { return m_state.layout.m_bLayoutDone; }
    // Where the game lies in the window; none while the window is too small to play in.
    const std::optional<GamePlacement>& placement() const { return m_placement; }

    const GameState& state() const { return m_state; }
    // At a device pixel ratio above 1 the canvas has the screen's resolution.
    const QImage& canvas() const { return m_canvas.image(); }
    bool previewTimerActive() const { return m_previewTimer.isActive(); }
    // A closed game's sound and summary box are still under way.
    bool endingPending() const { return m_state.summaryUnderWay; }

    // The load-status message for a picture whose size the reader cannot take, and what a window
    // too small for any layout shows, in English: they are shown through tr().
    static const char* const kSizeOutOfRangeMessage;
    static const char* const kWindowTooSmallMessage;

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
    void playMouse(const QMouseEvent& event);
    void apply(const InputOutcome& outcome);
    // The game placed in the window and laid out for its area: false when there is nothing to
    // paint (a window too small, or the program ending).
    bool placeAndLayOut();
    void fitPictureAgain();
    // After a change of the window's size: the screen as it was, laid out again.
    void relayOut();
    void redrawAsIs();
    void drawMessage(Screen screen);
    void drawWindowTooSmall(QPainter& painter);
    void makeFonts();
    void chooseScreen();
    void startNewGame();
    QSize pictureArea() const;
    PaintTarget paintTarget();
    void showTitle();
    void drawInstructionsNow(bool withButton);
    void repaintButton();
    void describeForScreenReaders();
    // `asLeft`: as the screen showed it when the game was left, for a resumed game.
    void showBoard(bool overInstructions, bool asLeft = false);
    void showSummaryAgain();
    // The ending runs once the view has put the last board on the screen: queued from the
    // paint that shows it, never inside the input handler that closed the game.
    void scheduleEnding(EndingOutcome ending);
    void runPendingEnding();
    void summaryClosed();
    // The saver told of the game's change, or of its end.
    void keepGame(bool ended);

    CTAMRIDoc& m_doc;
    const Clock& m_clock;
    RandomGenerator m_random;
    GameState m_state;
    ViewFonts m_fonts;
    Canvas m_canvas;
    EndingRun m_ending;
    std::optional<EndingOutcome> m_pendingEnding; // waits for the board to reach the screen
    std::optional<GamePlacement> m_placement;
    std::optional<Screen> m_message; // the picture's message on the screen, if one is
    std::shared_ptr<const PictureSource> m_source;
    bool m_anyWindowSize = false;
    bool m_quitting = false;
    GameSaver* m_saver = nullptr;
    bool m_resumed = false; // told to screen readers until the game changes
    QTimer m_previewTimer;
    QTimer m_endingFallback;
    QuitFunction m_quit;
};

} // namespace tamri
