#include "puzzle/Dispatch.h"

#include "puzzle/DifficultyChoice.h"
#include "puzzle/Keys.h"
#include "puzzle/Mouse.h"
#include "puzzle/Painting.h"
#include "puzzle/Pause.h"
#include "puzzle/Play.h"
#include "puzzle/PlayAids.h"
#include "puzzle/PlayHelp.h"
#include "puzzle/SavedGame.h"
#include "puzzle/Screens.h"

namespace tamri {
namespace {

using Page = InputOutcome::Page;

void played(InputOutcome& out, GameState& state, const StripeMove& move, bool solved, const Clock& clock)
{
    out.turned = move;
    out.describe = true;
    // The view paints the stripe that turned, and only that.
    notePaintedStripe(state.screen.painted, state.position.board.m_mapShown, move.stripe);
    if (solved)
        out.ending = endGame(state, Ending::Done, clock);
}

void played(InputOutcome& out, GameState& state, const ReleaseOutcome& release, const Clock& clock)
{
    if (release.result == ReleaseResult::Moved || release.result == ReleaseResult::Solved)
        played(out, state, release.move, release.result == ReleaseResult::Solved, clock);
}

InputOutcome helped(GameState& state, const HelpOutcome& help, const Clock& clock)
{
    InputOutcome out;
    if (help.result == HelpResult::Moved || help.result == HelpResult::Solved)
        played(out, state, help.move, help.result == HelpResult::Solved, clock);
    out.describe = help.result != HelpResult::Ignored;
    return out;
}

std::optional<StripeTurn> turnOf(GameKey key)
{
    switch (key) {
    case GameKey::TurnRowUpLeft:
        return StripeTurn::RowToUpperLeft;
    case GameKey::TurnRowDownRight:
        return StripeTurn::RowToLowerRight;
    case GameKey::TurnColumnDownLeft:
        return StripeTurn::ColumnToLowerLeft;
    case GameKey::TurnColumnUpRight:
        return StripeTurn::ColumnToUpperRight;
    default:
        return std::nullopt;
    }
}

std::optional<CursorStep> stepOf(GameKey key)
{
    switch (key) {
    case GameKey::CellLeft:
        return CursorStep::Left;
    case GameKey::CellRight:
        return CursorStep::Right;
    case GameKey::CellUp:
        return CursorStep::Up;
    case GameKey::CellDown:
        return CursorStep::Down;
    default:
        return std::nullopt;
    }
}

Page pageOf(const KeyOutcome& keyed)
{
    switch (keyed.action) {
    case KeyAction::ShowInstructions:
        return keyed.withButton ? Page::InstructionsWithButton : Page::Instructions;
    case KeyAction::ShowBoard:
        return Page::Board;
    case KeyAction::ClearToWhite:
        return Page::White;
    case KeyAction::DismissRefusal:
        return Page::Refreshed;
    case KeyAction::None:
    case KeyAction::ShowSummaryAgain:
    case KeyAction::QuitGame:
        break;
    }
    return Page::Unchanged;
}

InputOutcome onGameKey(GameState& state, GameKey key, const Clock& clock)
{
    InputOutcome out;
    if (const std::optional<CursorStep> step = stepOf(key)) {
        moveCursor(state, *step);
        return out;
    }
    if (const std::optional<StripeTurn> turn = turnOf(key)) {
        played(out, state, turnAtCursor(state, *turn), clock);
        return out;
    }
    if (key == GameKey::Hint)
        return helped(state, askHint(state), clock);
    if (key == GameKey::Undo)
        return helped(state, undoLastMove(state), clock);
    if (key == GameKey::Redo)
        return helped(state, redoLastMove(state), clock);
    if (key == GameKey::Difficulty) {
        out.difficultyChanged = out.describe = stepDifficultyByKey(state);
        return out;
    }
    KeyOutcome keyed = onKey(state, key, clock);
    out.page = pageOf(keyed);
    out.summaryAgain = keyed.action == KeyAction::ShowSummaryAgain;
    if (keyed.action == KeyAction::QuitGame)
        out.ending = std::move(keyed.ending);
    out.describe = keyed.action != KeyAction::None && !out.summaryAgain;
    return out;
}

// The whole window drawn again, showing `screen` for a picture just opened (`arriving`) or, without
// one, for the picture the screen was about: the state goes where that screen puts it.
InputOutcome wholeScreen(GameState& state, Screen screen, std::shared_ptr<const PictureNews> arriving,
                         RandomGenerator& random)
{
    InputOutcome out;
    out.whole = out.describe = true;
    switch (screen) {
    case Screen::WrongExtension:
    case Screen::TooBig:
    case Screen::TooSmall:
    case Screen::SizeOutOfRange:
        if (arriving || !state.screen.message)
            state.screen.message = PictureMessage{screen, std::move(arriving)};
        out.page = Page::Message;
        break;
    case Screen::NewGame:
        if (arriving) {
            state.screen.picture = std::move(arriving);
        } else if (state.position.course.m_bPreviewTimer && state.position.facts.deal.named) {
            // The same board again, so that a box closing over the preview keeps a named deal.
            random.reseed(state.position.facts.deal.seed);
        }
        startPreview(state, random, state.screen.picture ? state.screen.picture->path : std::string());
        out.page = Page::Preview;
        break;
    case Screen::Board:
        // Over the instructions the page is drawn anew beneath the board.
        out.page = state.ui.flags.m_bHelpShown ? Page::Board : Page::BoardCells;
        showGame(state);
        break;
    case Screen::HomePage:
        state.ui.flags.m_bHelpShown = true;
        out.page = Page::InstructionsWithButton;
        break;
    }
    return out;
}

// A new picture's game: dealt as the player named it, or from where the run's generator stands.
// The deal is in place before the preview starts, which draws from it and names it in the title.
InputOutcome dealt(GameState& state, const Input& input, RandomGenerator& random)
{
    const Screen screen = screenForNews(*input.picture);
    if (screen == Screen::NewGame) {
        Deal deal;
        deal.fingerprint = input.picture->fingerprint;
        if (const std::optional<DealRequest>& named = input.deal) {
            if (named->difficulty)
                setDifficulty(state, *named->difficulty);
            random.reseed(named->seed);
            deal.daily = named->daily;
            deal.otherPicture = named->otherPicture;
            deal.named = true;
        }
        state.position.facts.deal = deal;
    }
    return wholeScreen(state, screen, input.picture, random);
}

InputOutcome onPicture(GameState& state, const Input& input, const Clock& clock, RandomGenerator& random)
{
    state.ui.flags.m_nLoadStatus = input.picture->status;
    if (!input.resume)
        return dealt(state, input, random);
    state.screen.picture = input.picture;
    resumeGame(state, *input.resume, random, clock.now());
    InputOutcome out;
    out.page = Page::Resumed;
    out.describe = true;
    return out;
}

InputOutcome onPreviewTick(GameState& state, const Clock& clock, RandomGenerator& random)
{
    InputOutcome out;
    if (!endPreview(state, random, clock.now()))
        return out;
    out.page = Page::BoardCells;
    out.describe = true;
    return out;
}

// What happens to the game apart from the player: a picture opened or not, the preview's end, a
// paint of the whole window. None is held back by a summary under way.
std::optional<InputOutcome> onEvent(GameState& state, const Input& input, const Clock& clock, RandomGenerator& random)
{
    switch (input.kind) {
    case Input::Kind::Picture:
        if (!input.picture)
            return InputOutcome{};
        return onPicture(state, input, clock, random);
    case Input::Kind::OpenFailed:
        // The picture shown stays; the message about an earlier one is not told again.
        state.ui.flags.m_nLoadStatus = LoadStatus::Accepted;
        state.screen.message.reset();
        return InputOutcome{};
    case Input::Kind::PreviewTick:
        return onPreviewTick(state, clock, random);
    case Input::Kind::Redraw:
        return wholeScreen(state, screenForRedraw(state), nullptr, random);
    case Input::Kind::Pause: {
        InputOutcome out;
        out.describe = pauseGame(state, clock.now());
        return out;
    }
    default:
        return std::nullopt;
    }
}

InputOutcome onPlayersInput(GameState& state, const Input& input, const Clock& clock)
{
    InputOutcome out;
    switch (input.kind) {
    case Input::Kind::Press:
        out.difficultyChanged = out.describe = onPress(state, input.point) == PressResult::ButtonClicked;
        break;
    case Input::Kind::Drag:
        state.ui.aids.litMove = pendingMove(state, input.point);
        break;
    case Input::Kind::Release:
        played(out, state, onRelease(state, input.point), clock);
        break;
    case Input::Kind::PeekStart:
        out.describe = startPeek(state);
        break;
    case Input::Kind::Key:
        return onGameKey(state, input.key, clock);
    default:
        break;
    }
    return out;
}

InputOutcome dispatchInput(GameState& state, const Input& input, const Clock& clock, RandomGenerator& random)
{
    if (std::optional<InputOutcome> event = onEvent(state, input, clock, random))
        return *event;
    // A release always puts the lit stripe out and ends the drag, whatever it then does.
    if (input.kind == Input::Kind::Release) {
        state.ui.aids.litMove.reset();
        state.ui.drag.held = false;
    }
    // Letting go of the look always ends it, so the board never stays hidden.
    if (input.kind == Input::Kind::PeekEnd) {
        InputOutcome out;
        out.describe = endPeek(state);
        return out;
    }
    if (state.ui.summaryUnderWay)
        return {};
    // Whatever the player does first after a pause only ends it.
    if (gamePaused(state.position)) {
        endPause(state, clock.now());
        InputOutcome out;
        out.describe = true;
        return out;
    }
    // Takes the place of the second press, as the platform has always delivered it.
    if (input.kind == Input::Kind::DoubleClick) {
        onDoubleClick(state);
        return {};
    }
    if (!state.screen.layout.m_bLayoutDone)
        return {};
    return onPlayersInput(state, input, clock);
}

} // namespace

InputOutcome dispatch(GameState& state, const Input& input, const Clock& clock, RandomGenerator& random)
{
    const int hintLevel = state.ui.aids.hint.level;
    InputOutcome out = dispatchInput(state, input, clock, random);
    // A move, a look or another page puts the hint away: the next one starts afresh.
    if (out.turned || out.page != InputOutcome::Page::Unchanged || state.ui.aids.peeking)
        clearHint(state.ui.aids.hint);
    out.describe = out.describe || state.ui.aids.hint.level != hintLevel;
    // Whatever else comes on the screen takes the place of the picture's message.
    if (out.page != InputOutcome::Page::Unchanged && out.page != InputOutcome::Page::Message)
        state.screen.message.reset();
    return out;
}

} // namespace tamri
