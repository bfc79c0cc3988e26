#include "puzzle/Play.h"

#include "puzzle/Scramble.h"
#include "puzzle/TitleText.h"

namespace tamri {
namespace {

bool showBoard(GameState& state, const PaintTarget& target, bool asLeft = false)
{
    state.flags.m_bHelpShown = false;
    if (asLeft) {
        BoardState left = state.board;
        left.m_mapShown = state.board.m_mapPainted;
        paintBoard(target, left);
    } else {
        paintBoard(target, state.board);
        state.board.m_mapPainted = state.board.m_mapShown;
    }
    state.flags.m_bGameOn = true;
    return true;
}

} // namespace

void startPreview(GameState& state, RandomGenerator& random, const PaintTarget& target,
                  std::string_view pathName)
{
    chooseScramble(state, random);
    paintPreview(target);
    state.texts.m_strFileName = " -- " + std::string{pathName};
    rebuildTitle(state.texts);
    state.flags.m_bPreviewTimer = true;
    state.flags.m_bHelpShown = false;
}

bool onPreviewTick(GameState& state, RandomGenerator& random, const PaintTarget& target, Seconds now)
{
    state.flags.m_bPreviewTimer = false;
    if (isRefused(state.flags.m_nLoadStatus))
        return false;
    applyScramble(state.board, state.scramble, random);
    state.counters.m_timeGameStart = now;
    state.aids.peeks = 0;
    state.aids.peeking = false;
    return showBoard(state, target);
}

bool repaintBoard(GameState& state, const PaintTarget& target, bool overInstructions, bool asLeft)
{
    if (isRefused(state.flags.m_nLoadStatus))
        return false;
    // What the tick left there: the preview, under the cells.
    if (overInstructions)
        paintPreview(target);
    return showBoard(state, target, asLeft);
}

} // namespace tamri
