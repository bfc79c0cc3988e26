#include "puzzle/Keys.h"

#include "puzzle/TitleText.h"

namespace tamri {
namespace {

KeyOutcome act(KeyAction action, bool withButton = false)
{
    return KeyOutcome{action, withButton, {}};
}

} // namespace

bool keysIgnored(const Flags& flags)
{
    return flags.m_bPressInPreview || isRefused(flags.m_nLoadStatus);
}

KeyOutcome onKey(GameState& state, GameKey key, const Clock& clock)
{
    Flags& flags = state.ui.flags;
    bool& gameOn = state.position.course.m_bGameOn;
    if (isRefused(flags.m_nLoadStatus) && !flags.m_bPressInPreview &&
        (key == GameKey::F1 || key == GameKey::Space || key == GameKey::Escape)) {
        flags.m_nLoadStatus = LoadStatus::Accepted;
        gameOn = false;
        flags.m_bHelpShown = false;
        resetPosition(state.position.board);
        forgetFileName(state.screen.texts);
        return act(KeyAction::DismissRefusal);
    }
    if (keysIgnored(flags))
        return {};
    if (key == GameKey::PageUp || key == GameKey::PageDown) {
        // With two pages both keys turn to the other one, then draw it as F1 would.
        if (!flags.m_bHelpShown)
            return {};
        flags.m_nHelpPage = 1 - flags.m_nHelpPage;
        flags.m_bHelpShown = false;
        key = GameKey::F1;
    }
    switch (key) {
    case GameKey::F1:
        if (flags.m_bHelpShown)
            return {};
        flags.m_bHelpShown = true;
        return act(KeyAction::ShowInstructions, !gameOn);
    case GameKey::Space:
        if (!flags.m_bHelpShown)
            return {};
        flags.m_bHelpShown = false;
        return act(flags.m_nLoadStatus == LoadStatus::Accepted && gameOn ? KeyAction::ShowBoard : KeyAction::ClearToWhite);
    case GameKey::F2:
        // The summary says F2 shows it again, and after it the home page is up: so F2 works
        // whenever no game is on.
        if (gameOn)
            return {};
        return act(KeyAction::ShowSummaryAgain);
    case GameKey::End:
        if (!gameOn)
            return {};
        return {KeyAction::QuitGame, false, endGame(state, Ending::Quit, clock)};
    default:
        break;
    }
    return {};
}

} // namespace tamri
