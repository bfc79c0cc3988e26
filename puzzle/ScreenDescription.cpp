#include "puzzle/ScreenDescription.h"

#include "puzzle/Difficulty.h"

namespace tamri {
namespace {

std::string pageOf(const Flags& flags)
{
    return "page " + std::to_string(flags.m_nHelpPage + 1) + " of 2";
}

// The summary's first line and its score: "DONE! Score: 100".
std::string summaryHeadline(const std::string& summary)
{
    const std::size_t first = summary.find("\r\n\r\n");
    if (first == std::string::npos)
        return summary;
    const std::size_t second = summary.find("\r\n\r\n", first + 4);
    return summary.substr(0, first) + " " +
           summary.substr(first + 4, second == std::string::npos ? std::string::npos : second - first - 4);
}

} // namespace

ScreenDescription describeScreen(const GameState& state)
{
    const Flags& flags = state.flags;
    const std::string difficulty{difficultyLabel(flags.m_bGameOn ? state.scramble.m_nGameDifficulty : flags.m_nDifficulty)};
    if (isRefused(flags.m_nLoadStatus))
        return {"TAMRI: picture refused",
                "The picture cannot be played on this screen; the message at the bottom says why. Open another "
                "picture with Control O, or press Escape for the home page."};
    if (flags.m_bPreviewTimer)
        return {"TAMRI: preview",
                "The new picture is shown whole for three seconds; then its stripes are scrambled."};
    if (flags.m_bHelpShown && flags.m_bGameOn)
        return {"TAMRI: instructions, " + pageOf(flags) + ", during a game",
                "Page Down or Page Up turns the page; Space goes back to the game."};
    if (flags.m_bHelpShown)
        return {"TAMRI: home page, " + pageOf(flags) + ", difficulty " + difficulty,
                "Page Down or Page Up turns the page. D changes the difficulty. Control O opens a picture."};
    if (flags.m_bGameOn) {
        const int moves = state.counters.m_nMoves;
        return {"TAMRI: playing at " + difficulty + ", " + std::to_string(moves) + (moves == 1 ? " move" : " moves"),
                state.aids.peeking
                    ? "The whole picture is shown while the look key or the right button is held."
                    : "Put the picture back by turning its stripes: the arrow keys move the cell, Q, E, Z and C turn "
                      "its stripes, P held shows the whole picture, End gives up."};
    }
    if (!state.texts.m_strSummary.empty())
        return {"TAMRI: game over, " + summaryHeadline(state.texts.m_strSummary),
                "F2 shows the summary again; F1 shows the home page; Control O opens a picture."};
    return {"TAMRI", "F1 shows the home page; Control O opens a picture."};
}

} // namespace tamri
