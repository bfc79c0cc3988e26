#include "puzzle/Pause.h"

#include "puzzle/PlayAids.h"
#include "puzzle/Translation.h"

#include <algorithm>

namespace tamri {

std::string pausedText()
{
    return translated(TAMRI_TRANSLATABLE("Pause", "The controller was disconnected. Press any key or button, or "
                                                  "click, to go on."));
}

bool gamePaused(const Position& position)
{
    return position.facts.pausedAt.has_value();
}

Seconds secondsPlayed(const Position& position, Seconds now)
{
    return std::max<Seconds>(0, position.facts.pausedAt.value_or(now) - position.facts.startedAt);
}

bool pauseGame(GameState& state, Seconds now)
{
    const GameCourse& course = state.position.course;
    if (!course.m_bGameOn || course.m_bPreviewTimer || state.ui.summaryUnderWay || gamePaused(state.position))
        return false;
    state.position.facts.pausedAt = now;
    endPeek(state);
    state.ui.aids.litMove.reset();
    state.ui.drag.held = false;
    return true;
}

void endPause(GameState& state, Seconds now)
{
    GameFacts& facts = state.position.facts;
    if (!facts.pausedAt)
        return;
    facts.startedAt += std::max<Seconds>(0, now - *facts.pausedAt);
    facts.pausedAt.reset();
}

} // namespace tamri
