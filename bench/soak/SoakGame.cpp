/*
 * Drives the engine through preview, scramble, drags and ending on a simulated clock, and turns
 * the first broken expectation into a SoakFailure. The table's one picture and canvas serve game
 * after game: each step paints on the canvas, and the pixel count near the end judges the result.
 * Run counters and clock time carry over between games, while the host is cleared for each.
 */
#include "bench/soak/SoakGame.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Ending.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/Mouse.h"
#include "puzzle/Play.h"
#include "puzzle/RandomGenerator.h"
#include "puzzle/StripeMoves.h"
#include "tests/support/Solver.h"

namespace tamri::soak {
namespace {

constexpr Seconds kPreviewSeconds = 3;

void require(bool holds, const std::string& what)
{
    if (!holds)
        throw SoakFailure(what);
}

} // namespace

SoakTable::SoakTable(Size client)
    : m_size(client), m_picture(std::size_t(client.cx) * std::size_t(client.cy)),
      m_canvas(m_picture.size())
{
    const auto row = findLayoutRow(client.cx, client.cy);
    require(row && !row->fixedScreen, "the soak needs a layout whose picture fills the client");
    m_layoutRow = row->number;
    placeGrid(m_board, row->cellHalf, row->borderX, row->borderY);
    // The index serves as the colour, so an 800 x 600 picture holds 0 to 479999 without a repeat.
    for (std::size_t i = 0; i < m_picture.size(); ++i)
        m_picture[i] = static_cast<std::uint32_t>(i);
}

PaintTarget SoakTable::target()
{
    // These are pointers into the table's own vectors, which keep their size after construction,
    // so a target is valid only while the table lives.
    return {{m_canvas.data(), m_size.cx, m_size.cy, m_size.cx},
            {m_picture.data(), m_size.cx, m_size.cy}};
}

std::int64_t SoakTable::pixelsOutOfPlace() const
{
    const std::size_t width = std::size_t(m_size.cx), height = std::size_t(m_size.cy);
    std::int64_t count = 0;
    // The canvas runs top row first and the picture bottom row first: with 600 rows, canvas row 0
    // is compared with picture row 599.
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            count += m_canvas[y * width + x] != m_picture[(height - 1 - y) * width + x];
    return count;
}

int playSolvedGame(GameState& state, const GamePlan& plan, SoakTable& table, SoakClock& clock,
                   SoakHost& host)
{
    const PaintTarget target = table.target();
    state.ui.flags.m_nDifficulty = plan.difficulty;
    RandomGenerator random(plan.seed);
    startPreview(state, random, "/soak/picture.bmp");
    paintPreview(target);
    clock.time += kPreviewSeconds;
    // The same generator goes through the start and the end of the preview, so drawing from it in
    // between would change the game a seed gives.
    require(endPreview(state, random, clock.now()), "the preview's tick did not start the game");
    paintBoard(target, state.screen.board, state.position.board.m_mapShown);
    require(!isSolved(state.position.board), "the scramble left the picture whole");

    // The whole solution is worked out from the scrambled board before the first press.
    const std::vector<test::Drag> drags = test::solvingDrags(state);
    const int leastMoves = state.position.scramble.m_nLeastMoves;
    require(int(drags.size()) == leastMoves, "the solver needs " + std::to_string(drags.size()) +
                                                 " moves, the scramble counts " + std::to_string(leastMoves));
    // Clearing here lets the checks below expect exactly one sound and one summary, and leaves
    // this game's sound for the caller to read.
    host = SoakHost{};
    for (std::size_t i = 0; i < drags.size(); ++i) {
        require(onPress(state, drags[i].down) == PressResult::DragStarted,
                "press " + std::to_string(i + 1) + " started no drag");
        // Time passes only here and in the preview: 10 moves at 2 s make a game of 23 s.
        clock.time += plan.secondsPerMove;
        // Solving too early fails as well: with 5 drags, the first four must report Moved and only
        // the fifth Solved.
        const bool last = i + 1 == drags.size();
        const ReleaseOutcome outcome = onRelease(state, drags[i].up);
        require(outcome.result == (last ? ReleaseResult::Solved : ReleaseResult::Moved),
                "move " + std::to_string(i + 1) + " of " + std::to_string(drags.size()) +
                    (last ? " did not solve the game" : " did not move alone"));
        // Only the moved stripe is repainted, so a cell changed elsewhere would stay stale and
        // show up in the pixel count.
        paintStripe(target, state.screen.board, state.position.board.m_mapShown, outcome.move.stripe);
    }
    presentEnding(endGame(state, Ending::Done, clock), host);

    const int score = 100 * difficultyFactor(plan.difficulty);
    require(!state.position.course.m_bGameOn, "the game is still on");
    require(state.position.board.m_mapShown == identityMap() && state.position.board.m_anRowShift == StripeTable{} &&
                state.position.board.m_anColShift == StripeTable{},
            "the board is not back to the picture");
    require(table.pixelsOutOfPlace() == 0,
            std::to_string(table.pixelsOutOfPlace()) + " canvas pixels out of place");
    require(state.run.m_strSummary.starts_with("DONE!\r\n\r\nScore: " + std::to_string(score) + "\r\n"),
            "the summary does not begin \"DONE!\" with score " + std::to_string(score));
    require(state.position.course.m_nMoves == leastMoves, "the moves were not counted one by one");
    require(host.sounds == 1 && host.summaries == 1 && host.pathForgotten,
            "the ending did not play one sound, show one summary and release the file");
    return leastMoves;
}

} // namespace tamri::soak
