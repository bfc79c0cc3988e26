#pragma once
#include "puzzle/Dispatch.h"
#include "puzzle/GamePlacement.h"
#include "puzzle/GameRecorder.h"
#include "puzzle/GameSaver.h"
#include "puzzle/GameState.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/SavedGame.h"
#include "ui/Canvas.h"
#include "ui/EndingRun.h"
#include "ui/ScreenDrawing.h"
#include "ui/TouchInput.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tamri {

class CSummaryDlg;
class Clock;
class SoundPlayer;
struct OpenedPicture;

// The game's one view. Everything that happens to the game becomes an Input that the core's
// dispatch plays: the player's mouse, fingers and keys, a picture opened, the preview's end, the
// window to be drawn again. The view then brings its canvas up to date in one place (apply). The
// canvas is retained: Qt's paint events only copy it to the screen.
class CTAMRIView final : public QWidget {
    Q_OBJECT
public:
    // Ends the program with an exit status; tests replace it.
    using QuitFunction = std::function<void(int)>;

    CTAMRIView(CSummaryDlg& summary, SoundPlayer& sound, const Clock& clock, std::uint32_t seed,
               QWidget* parent = nullptr);

    // An input from outside the view: the whole window to be drawn again (Input::redraw), as on
    // the first show and after a box over it has closed.
    void handle(const Input& input);
    // A picture as the player opened it, played or refused; with `resume`, the saved game put back
    // on it as it was left. The picture a game is played on is fitted again from it when the
    // window changes.
    void showPicture(std::shared_ptr<const OpenedPicture> picture, std::shared_ptr<const SavedGame> resume = {});
    // A picture that starts a game dealt as the player named it.
    void dealPicture(std::shared_ptr<const OpenedPicture> picture, const DealRequest& deal);
    // The game area pictures are fitted to, for the layout of the window as it is.
    Size pictureArea() const { return m_state.screen.pictureArea; }

    void setQuitFunction(QuitFunction quit) { m_quit = std::move(quit); }
    // A window the player sizes: the game takes any size from the first paint on, drawn at a
    // whole factor where no layout takes the window as it is. Without it the first paint needs a
    // window a layout takes as it is, or says why not and ends the program.
    void setAnyWindowSize(bool any) { m_anyWindowSize = any; }
    // Where closed games are kept; none keeps nothing and the summary shows no bests.
    void setGameRecorder(GameRecorder* recorder) { m_ending.setRecorder(recorder); }
    // Where the game in progress is kept at each change; none keeps nothing.
    void setGameSaver(GameSaver* saver) { m_saver = saver; }
    // The game under way as it would be saved now; none once it has closed or before one starts.
    std::optional<SavedGame> gameInProgress() const;
    // Off: every sound is skipped, and nothing waits for it.
    void setSoundOn(bool on) { m_ending.setSoundOn(on); }
    bool soundOn() const { return m_ending.soundOn(); }
    // The difficulty of the next game, as the button and the title show it.
    void setDifficulty(int difficulty);
    // The look every screen is drawn in from now on; the screen shown is drawn again in it, with
    // the game going on. The picture itself is never changed.
    void setTheme(Theme theme);
    Theme theme() const { return m_theme; }
    // The help names the buttons of a pad of this family from now on, or the keys with none; the
    // help on the screen is fitted and drawn again.
    void nameControlsOf(std::optional<PadFamily> pad);
    // File New: the title stops naming the picture; what is on the screen stays as it is.
    void forgetPictureName();
    bool layoutDone() const { return m_state.screen.layout.m_bLayoutDone; }
    // Where the game lies in the window; none while the window is too small to play in.
    const std::optional<GamePlacement>& placement() const { return m_placement; }

    const GameState& state() const { return m_state; }
    // At a device pixel ratio above 1 the canvas has the screen's resolution.
    const QImage& canvas() const { return m_canvas.image(); }
    bool previewTimerActive() const { return m_previewTimer.isActive(); }
    // How long a still finger waits before it looks at the picture; the platform's by default.
    void setTouchHoldInterval(int ms) { m_touch.setHoldInterval(ms); }
    bool touchHoldPending() const { return m_touch.holdPending(); }
    // A closed game's sound and summary box are still under way.
    bool endingPending() const { return m_state.ui.summaryUnderWay; }

    // What a window too small for any layout shows, in English: it is shown through tr().
    static const char* const kWindowTooSmallMessage;

Q_SIGNALS:
    // The player stepped the difficulty, with the button or its key.
    void difficultyChanged(int difficulty);
    // A game closed: the picture it was played on may be opened again as a new one.
    void gameClosed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The game's paint of the whole window for `input` (a redraw or a new picture): the title with
    // the time of day, the layout, then the screen the core chooses.
    void OnDraw(const Input& input);
    // The preview's three seconds are up.
    void OnTimer();
    void play(const Input& input);
    void playMouse(const QMouseEvent& event);
    // A press, drag or release at a point of the window.
    void playInWindow(Input input);
    void apply(const InputOutcome& outcome);
    void applyPage(const InputOutcome& outcome);
    // The game placed in the window and laid out for its area: false when there is nothing to
    // paint (a window too small, or the program ending).
    bool placeAndLayOut();
    void fitPictureAgain();
    // After a change of the window's size: the screen as it was, laid out again.
    void relayOut();
    // `asShown`: every part of the screen in the look, and a board in play with each cell as the
    // screen shows it rather than painted afresh.
    void redrawAsIs(bool asShown = false);
    // Around a board in play: the page and the strip, with the picture left as it is.
    void repaintAroundBoard();
    void drawWindowTooSmall(QPainter& painter);
    void makeFonts();
    void showPreview();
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

    const Clock& m_clock;
    RandomGenerator m_random;
    GameState m_state;
    ViewFonts m_fonts;
    Theme m_theme = Theme::Classic;
    ThemeColours m_colours = themeColours(Theme::Classic);
    Canvas m_canvas;
    EndingRun m_ending;
    std::optional<EndingOutcome> m_pendingEnding; // waits for the board to reach the screen
    std::optional<GamePlacement> m_placement;
    std::shared_ptr<const OpenedPicture> m_picture; // the one the game is played on
    bool m_anyWindowSize = false;
    bool m_quitting = false;
    GameSaver* m_saver = nullptr;
    bool m_resumed = false; // told to screen readers until the game changes
    QTimer m_previewTimer;
    QTimer m_endingFallback;
    QuitFunction m_quit;
    TouchInput m_touch;
};

} // namespace tamri
