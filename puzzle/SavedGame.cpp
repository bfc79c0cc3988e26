#include "puzzle/SavedGame.h"

#include "puzzle/DifficultyChoice.h"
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

} // namespace

std::optional<SavedGame> saveGame(const GameState& state, Seconds now)
{
    const Flags& flags = state.ui.flags;
    const GameCourse& course = state.position.course;
    const bool preview = course.m_bPreviewTimer && !isRefused(flags.m_nLoadStatus);
    if (state.ui.summaryUnderWay || !(preview || course.m_bGameOn))
        return std::nullopt;
    SavedGame game;
    // A new picture's preview over a game in play has already replaced that game's scramble.
    game.phase = preview ? SavedGame::Phase::Preview : SavedGame::Phase::Play;
    game.difficulty = state.position.facts.difficulty;
    game.leastMoves = state.position.scramble.m_nLeastMoves;
    game.rowShifted = state.position.scramble.m_nRowShifted;
    game.colShifted = state.position.scramble.m_nColShifted;
    game.rowShift = state.position.board.m_anRowShift;
    game.colShift = state.position.board.m_anColShift;
    if (game.phase == SavedGame::Phase::Play) {
        game.rowOrder = state.position.scramble.m_anRowOrder;
        game.colOrder = state.position.scramble.m_anColOrder;
        game.shown = state.position.board.m_mapShown;
        game.painted = state.screen.painted;
        game.moves = state.position.course.m_nMoves;
        game.seconds = std::max<Seconds>(0, now - state.position.facts.startedAt);
        game.peeks = state.position.facts.peeks;
        game.instructionsShown = flags.m_bHelpShown;
        game.helpPage = flags.m_nHelpPage;
    }
    // Only the entries a scramble uses: the rest are the generator's scratch.
    std::fill(game.rowOrder.begin() + kOrderLength, game.rowOrder.end(), 0);
    std::fill(game.colOrder.begin() + kOrderLength, game.colOrder.end(), 0);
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
    if (game.difficulty < kEasy || game.difficulty > kXtra)
        return "the difficulty is not one of the game's";
    if (game.leastMoves < 0 || game.moves < 0 || game.seconds < 0 || game.peeks < 0)
        return "a count is negative";
    if (game.rowShifted < 0 || game.rowShifted > kShiftableStripes || game.colShifted < 0 ||
        game.colShifted > kShiftableStripes)
        return "the count of shifted stripes is out of range";
    if (game.helpPage < 0 || game.helpPage > 1)
        return "the instructions have no such page";
    if (!shiftsInRange(game.rowShift, kRowLen, kFirstShiftableRow) ||
        !shiftsInRange(game.colShift, kColLen, kFirstShiftableColumn))
        return "a stripe's shift is out of range";
    if (game.phase == SavedGame::Phase::Preview)
        return game.shown == identityMap() && game.painted == identityMap() ? std::string() : "a preview shows a board";
    if (!isOrder(game.rowOrder) || !isOrder(game.colOrder))
        return "the scramble's order is not an order of the stripes";
    if (!isBoardMap(game.shown, true) || !isBoardMap(game.painted, false))
        return "the board is not one the stripes can make";
    BoardPosition board;
    board.m_mapShown = game.shown;
    if (isSolved(board))
        return "the game is already solved";
    return {};
}

void resumeGame(GameState& state, const SavedGame& game, RandomGenerator& random, Seconds now)
{
    Position& position = state.position;
    BoardPosition& board = position.board;
    ScrambleState& scramble = position.scramble;
    board.m_anRowShift = game.rowShift;
    board.m_anColShift = game.colShift;
    position.facts.difficulty = game.difficulty;
    scramble.m_nLeastMoves = game.leastMoves;
    scramble.m_nRowShifted = game.rowShifted;
    scramble.m_nColShifted = game.colShifted;
    if (game.phase == SavedGame::Phase::Preview) {
        // As the preview's tick would have: the chosen shifts onto the board in a random order.
        applyScramble(position, random);
        state.screen.painted = board.m_mapShown;
    } else {
        scramble.m_anRowOrder = game.rowOrder;
        scramble.m_anColOrder = game.colOrder;
        board.m_mapShown = game.shown;
        state.screen.painted = game.painted;
    }
    position.course.m_nMoves = game.moves;
    state.position.facts.startedAt = now - game.seconds;
    state.position.facts.peeks = game.peeks;
    state.ui.aids.peeking = false;
    state.ui.aids.litMove.reset();
    state.ui.drag.m_ptDown = {-1, -1};
    state.ui.summaryUnderWay = false;

    position.course.m_bPreviewTimer = false;
    position.course.m_bGameOn = true;
    Flags& flags = state.ui.flags;
    flags.m_bPressInPreview = false;
    flags.m_bDoubleClick = false;
    flags.m_bHelpShown = game.instructionsShown;
    flags.m_nHelpPage = game.helpPage;
    flags.m_nLoadStatus = LoadStatus::Accepted;
    setDifficulty(state, game.difficulty);
    state.screen.texts.m_strFileName = " -- " + game.picturePath;
    rebuildTitle(state.screen.texts);
}

FinishedGame abandonedGame(const SavedGame& game)
{
    return FinishedGame{game.difficulty, false, 0, game.moves, game.seconds, game.peeks};
}

} // namespace tamri
