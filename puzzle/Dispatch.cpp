#include "puzzle/Dispatch.h"

#include "puzzle/Keys.h"
#include "puzzle/Mouse.h"
#include "puzzle/Painting.h"
#include "puzzle/PlayAids.h"

namespace tamri {
namespace {

using Page = InputOutcome::Page;

void played(InputOutcome& out, GameState& state, const ReleaseOutcome& release, const Clock& clock)
{
    if (release.result != ReleaseResult::Moved && release.result != ReleaseResult::Solved)
        return;
    out.turned = release.move;
    out.describe = true;
    // The view paints the stripe that turned, and only that.
    notePaintedStripe(state.board, release.move.stripe);
    if (release.result == ReleaseResult::Solved)
        out.ending = endGame(state, Ending::Done, clock);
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

InputOutcome onGameKey(GameState& state, GameKey key, const Clock& clock)
{
    InputOutcome out;
    if (const std::optional<CursorStep> step = stepOf(key)) {
        out.overlaysChanged = moveCursor(state, *step);
        return out;
    }
    if (const std::optional<StripeTurn> turn = turnOf(key)) {
        played(out, state, turnAtCursor(state, *turn), clock);
        out.overlaysChanged = true; // the keyboard's cell shows from its first use
        return out;
    }
    if (key == GameKey::Difficulty) {
        out.difficultyChanged = out.describe = stepDifficultyByKey(state);
        return out;
    }
    KeyOutcome keyed = onKey(state, key, clock);
    out.describe = true;
    switch (keyed.action) {
    case KeyAction::None:
        out.describe = false;
        break;
    case KeyAction::ShowInstructions:
        out.page = keyed.withButton ? Page::InstructionsWithButton : Page::Instructions;
        break;
    case KeyAction::ShowBoard:
        out.page = Page::Board;
        break;
    case KeyAction::ClearToWhite:
        out.page = Page::White;
        break;
    case KeyAction::ShowSummaryAgain:
        out.summaryAgain = true;
        out.describe = false;
        break;
    case KeyAction::QuitGame:
        out.ending = std::move(keyed.ending);
        break;
    case KeyAction::DismissRefusal:
        out.page = Page::Refreshed;
        break;
    }
    return out;
}

} // namespace

InputOutcome dispatch(GameState& state, const Input& input, const Clock& clock)
{
    InputOutcome out;
    // A release always puts the lit stripe out, whatever it then does.
    if (input.kind == Input::Kind::Release && state.aids.litMove) {
        state.aids.litMove.reset();
        out.overlaysChanged = true;
    }
    // Letting go of the look always ends it, so the board never stays hidden.
    if (input.kind == Input::Kind::PeekEnd) {
        out.overlaysChanged = out.describe = endPeek(state);
        return out;
    }
    if (state.summaryUnderWay)
        return out;
    // Takes the place of the second press, as the platform has always delivered it.
    if (input.kind == Input::Kind::DoubleClick) {
        onDoubleClick(state);
        return out;
    }
    if (!state.layout.m_bLayoutDone)
        return out;

    switch (input.kind) {
    case Input::Kind::Press:
        out.difficultyChanged = out.describe = onPress(state, input.point) == PressResult::ButtonClicked;
        break;
    case Input::Kind::Drag: {
        const std::optional<StripeMove> lit = pendingMove(state, input.point);
        out.overlaysChanged = lit != state.aids.litMove;
        state.aids.litMove = lit;
        break;
    }
    case Input::Kind::Release:
        played(out, state, onRelease(state, input.point), clock);
        break;
    case Input::Kind::PeekStart:
        out.overlaysChanged = out.describe = startPeek(state);
        break;
    case Input::Kind::Key:
        return onGameKey(state, input.key, clock);
    case Input::Kind::DoubleClick:
    case Input::Kind::PeekEnd:
        break;
    }
    return out;
}

} // namespace tamri
