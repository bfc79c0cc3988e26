#include "puzzle/SavedGame.h"

#include "puzzle/DifficultyChoice.h"
#include "puzzle/Pause.h"
#include "puzzle/Scramble.h"
#include "puzzle/StripeMoves.h"
#include "puzzle/TitleText.h"

#include <algorithm>

namespace tamri {
namespace {

constexpr int kOrderLength = 13;

bool isOrder(const StripeTable& order)
{
    std::array<bool, kOrderLength> seen{};
    for (int k = 0; k < kOrderLength; ++k) {
        const int entry = order[static_cast<std::size_t>(k)];
        if (entry < 0 || entry >= kOrderLength || seen[static_cast<std::size_t>(entry)])
            return false;
        seen[static_cast<std::size_t>(entry)] = true;
    }
    return true;
}

// Only stripes a scramble or a move can turn hold a shift, and only within their movable part.
bool shiftsInRange(const StripeTable& shifts, const StripeTable& lengths, int firstShiftable)
{
    for (int i = 0; i < kGridSize; ++i) {
        const int shift = shifts[static_cast<std::size_t>(i)];
        const bool shiftable = i >= firstShiftable && i < firstShiftable + kShiftableStripes;
        if (shift < 0 || (shiftable ? shift >= std::max(lengths[static_cast<std::size_t>(i)], 1) : shift != 0))
            return false;
    }
    return true;
}

// Moves only ever carry board cells among board cells, the rest untouched; in the shown map every
// cell is shown once. The screen may show a cell twice: at EASY to HARD a move repaints only its
// stripe while the whole shown map is rebuilt.
bool isBoardMap(const CellMap& shown, bool eachOnce)
{
    Grid<bool> seen{};
    for (int a = 0; a < kGridSize; ++a)
        for (int b = 0; b < kGridSize; ++b) {
            const CellRef cell = shown[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            if (!isCell(a, b)) {
                if (cell != CellRef{a, b})
                    return false;
                continue;
            }
            if (cell.a < 0 || cell.a >= kGridSize || cell.b < 0 || cell.b >= kGridSize || !isCell(cell.a, cell.b))
                return false;
            bool& once = seen[static_cast<std::size_t>(cell.a)][static_cast<std::size_t>(cell.b)];
            if (once && eachOnce)
                return false;
            once = true;
        }
    return true;
}

// Each move turns a stripe that can turn, one cell either way.
bool isHistoryOfMoves(const MoveHistory& history)
{
    const auto isMove = [](const StripeMove& move) {
        return canTurn(move.stripe) && (move.direction == 1 || move.direction == -1);
    };
    return std::all_of(history.done.begin(), history.done.end(), isMove) &&
           std::all_of(history.undone.begin(), history.undone.end(), isMove);
}

} // namespace

std::optional<SavedGame> saveGame(const GameState& state, Seconds now)
{
    const GameCourse& course = state.position.course;
    const bool preview = course.m_bPreviewTimer && !isRefused(state.ui.flags.m_nLoadStatus);
    if (state.ui.summaryUnderWay || !(preview || course.m_bGameOn))
        return std::nullopt;
    SavedGame game;
    game.position = state.position;
    Position& saved = game.position;
    saved.course = GameCourse{preview, !preview, preview ? 0 : course.m_nMoves};
    saved.facts.startedAt = 0;
    // Only whether it is paused: a time of another run means nothing.
    if (saved.facts.pausedAt)
        saved.facts.pausedAt = 0;
    if (preview) {
        // A new picture's preview over a game in play has already replaced that game's scramble;
        // what the board shows is still that game's, and none of it is this one's.
        saved.scramble.m_anRowOrder = {};
        saved.scramble.m_anColOrder = {};
        saved.board.m_mapShown = identityMap();
        saved.facts.peeks = saved.facts.hints = saved.facts.hintMoves = 0;
    } else {
        game.seconds = secondsPlayed(state.position, now);
        game.painted = state.screen.painted;
        game.instructionsShown = state.ui.flags.m_bHelpShown;
        game.helpPage = state.ui.flags.m_nHelpPage;
        game.history = state.history;
    }
    // Only the entries a scramble uses: the rest are the generator's scratch.
    std::fill(saved.scramble.m_anRowOrder.begin() + kOrderLength, saved.scramble.m_anRowOrder.end(), 0);
    std::fill(saved.scramble.m_anColOrder.begin() + kOrderLength, saved.scramble.m_anColOrder.end(), 0);
    return game;
}

bool samePosition(const SavedGame& a, const SavedGame& b)
{
    SavedGame timeless = b;
    timeless.seconds = a.seconds;
    return a == timeless;
}

std::string checkSavedGame(const SavedGame& game)
{
    const Position& p = game.position;
    const ScrambleState& scramble = p.scramble;
    if (p.facts.difficulty < kEasy || p.facts.difficulty > kXtra)
        return "the difficulty is not one of the game's";
    if (scramble.m_nLeastMoves < 0 || p.course.m_nMoves < 0 || game.seconds < 0 || p.facts.peeks < 0 ||
        p.facts.hints < 0 || p.facts.hintMoves < 0)
        return "a count is negative";
    if (p.facts.hintMoves > p.facts.hints)
        return "more moves were made by hints than hints were given";
    if (!isHistoryOfMoves(game.history))
        return "the history holds a move no stripe can make";
    if (scramble.m_nRowShifted < 0 || scramble.m_nRowShifted > kShiftableStripes || scramble.m_nColShifted < 0 ||
        scramble.m_nColShifted > kShiftableStripes)
        return "the count of shifted stripes is out of range";
    if (game.helpPage < 0 || game.helpPage > 1)
        return "the instructions have no such page";
    if (!shiftsInRange(p.board.m_anRowShift, kRowLen, kFirstShiftableRow) ||
        !shiftsInRange(p.board.m_anColShift, kColLen, kFirstShiftableColumn))
        return "a stripe's shift is out of range";
    if (game.inPreview())
        return p.board.m_mapShown == identityMap() && game.painted == identityMap() ? std::string()
                                                                                   : "a preview shows a board";
    if (!isOrder(scramble.m_anRowOrder) || !isOrder(scramble.m_anColOrder))
        return "the scramble's order is not an order of the stripes";
    if (!isBoardMap(p.board.m_mapShown, true) || !isBoardMap(game.painted, false))
        return "the board is not one the stripes can make";
    if (isSolved(p.board))
        return "the game is already solved";
    return {};
}

void resumeGame(GameState& state, const SavedGame& game, RandomGenerator& random, Seconds now)
{
    state.position = game.position;
    Position& position = state.position;
    position.course = GameCourse{false, true, game.position.course.m_nMoves};
    position.facts.startedAt = now - game.seconds;
    if (position.facts.pausedAt)
        position.facts.pausedAt = now;
    if (game.inPreview()) {
        // As the preview's tick would have: the chosen shifts onto the board in a random order, or
        // for a named deal in the order it draws next, so that a code still deals its board. The
        // shifts are the saved ones; they are drawn again only to reach the order's draws.
        if (position.facts.deal.named) {
            random.reseed(position.facts.deal.seed);
            chooseShifts(position.facts.difficulty, random);
        }
        applyScramble(position, random);
        state.screen.painted = position.board.m_mapShown;
        state.history = startHistory(position);
    } else {
        state.screen.painted = game.painted;
        state.history = game.history;
    }
    state.ui.aids.hint = {};
    state.ui.aids.peeking = false;
    state.ui.aids.litMove.reset();
    state.ui.drag = DragState{};
    state.ui.summaryUnderWay = false;

    Flags& flags = state.ui.flags;
    flags.m_bPressInPreview = false;
    flags.m_bDoubleClick = false;
    flags.m_bHelpShown = game.instructionsShown;
    flags.m_nHelpPage = game.helpPage;
    flags.m_nLoadStatus = LoadStatus::Accepted;
    setDifficulty(state, position.facts.difficulty);
    nameGame(state.screen.texts, game.picturePath, position.facts.deal.daily);
}

FinishedGame abandonedGame(const SavedGame& game)
{
    const Position& p = game.position;
    return FinishedGame{p.facts.difficulty, false, 0, p.course.m_nMoves, game.seconds, p.facts.peeks,
                        p.facts.hints, p.facts.hintMoves, p.scramble.m_nLeastMoves, p.facts.deal};
}

} // namespace tamri
