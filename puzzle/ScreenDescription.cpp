/*
 * Puts the state of the game into words, as a short name and a longer description of what can be
 * done. describeScreen tests the states in order of precedence and returns at the first that
 * holds, so each later test can rely on the earlier ones having failed. The small helpers above it
 * word the help page, the hint and the finished game's summary. The state is only read, and the
 * wording goes through the translation functions, except for the bare program name.
 */
#include "puzzle/ScreenDescription.h"

#include "puzzle/Difficulty.h"
#include "puzzle/Pause.h"
#include "puzzle/Translation.h"

namespace tamri {
namespace {

// The page is stored from 0 and told from 1, so a stored 1 reads "page 2 of 2".
std::string pageOf(const Flags& flags)
{
    return withArguments(translated(TAMRI_TRANSLATABLE("ScreenDescription", "page %1 of 2")),
                         {std::to_string(flags.m_nHelpPage + 1)});
}

// The summary's first line and its score: "DONE! Score: 100".
std::string summaryHeadline(const std::string& summary)
{
    // Blank lines part the summary into blocks, and the first two are joined by a space. In
    // "DONE!", blank line, "Score: 100", blank line, the breaks are found at 5 and 19, so 19 - 5 -
    // 4 = 10 characters are taken from position 9.
    const std::size_t first = summary.find("\r\n\r\n");
    if (first == std::string::npos)
        return summary;
    const std::size_t second = summary.find("\r\n\r\n", first + 4);
    // Without a second blank line the rest of the text is taken; the length must not be worked out
    // from npos.
    return summary.substr(0, first) + " " +
           summary.substr(first + 4, second == std::string::npos ? std::string::npos : second - first - 4);
}

// Which way the hinted stripe's picture must go, as the turn keys name the ways.
std::string wayOf(const StripeMove& move)
{
    // The sign alone decides: 1 on a row gives Q and -1 gives C, while on a column they give Z and
    // E.
    const bool towardFirst = move.direction > 0;
    if (move.stripe.kind == StripeKind::Row)
        return towardFirst ? translated(TAMRI_TRANSLATABLE("ScreenDescription", "toward the upper left (Q)"))
                           : translated(TAMRI_TRANSLATABLE("ScreenDescription", "toward the lower right (C)"));
    return towardFirst ? translated(TAMRI_TRANSLATABLE("ScreenDescription", "toward the lower left (Z)"))
                       : translated(TAMRI_TRANSLATABLE("ScreenDescription", "toward the upper right (E)"));
}

// From level 2 on the move is dereferenced, so the hint must hold one; describeScreen calls this
// only after checking that.
std::string hintDescription(const HintState& hint)
{
    if (hint.level < 2)
        return translated(TAMRI_TRANSLATABLE("ScreenDescription", "Hint: the lit stripe is out of place. H again shows "
                                                                  "which way it turns."));
    return withArguments(translated(TAMRI_TRANSLATABLE("ScreenDescription", "Hint: the lit stripe turns %1. H again "
                                                                            "makes the move.")),
                         {wayOf(*hint.move)});
}

} // namespace

ScreenDescription describeScreen(const GameState& state)
{
    const Flags& flags = state.ui.flags;
    const GameCourse& course = state.position.course;
    // A game in play is told by its own difficulty, which may differ from the one in the flags;
    // with no game the flags' difficulty is used, as on the home page.
    const std::string difficulty{difficultyLabel(course.m_bGameOn ? state.position.facts.difficulty : flags.m_nDifficulty)};
    // A refusal comes first because its message stands in front of whatever else the state holds,
    // even a game still in play.
    if (isRefused(flags.m_nLoadStatus))
        return {translated(TAMRI_TRANSLATABLE("ScreenDescription", "TAMRI: picture refused")),
                translated(TAMRI_TRANSLATABLE("ScreenDescription",
                                              "The picture cannot be played on this screen; the message at the bottom "
                                              "says why. Open another picture with Control O, or press Escape for the "
                                              "home page."))};
    // Tested before the preview and the game, whose flags may still be set during a pause and
    // would otherwise be told instead.
    if (gamePaused(state.position))
        return {translated(TAMRI_TRANSLATABLE("ScreenDescription", "TAMRI: paused")),
                pausedText()};
    if (course.m_bPreviewTimer)
        return {translated(TAMRI_TRANSLATABLE("ScreenDescription", "TAMRI: preview")),
                translated(TAMRI_TRANSLATABLE("ScreenDescription",
                                              "The new picture is shown whole for three seconds; then its stripes are "
                                              "scrambled."))};
    // The same flag shows the instructions over a game and on the home page, so this narrower test
    // must come before the one for the flag alone. They differ in what Space and D are said to do.
    if (flags.m_bHelpShown && course.m_bGameOn)
        return {withArguments(translated(TAMRI_TRANSLATABLE("ScreenDescription", "TAMRI: instructions, %1, during a game")),
                              {pageOf(flags)}),
                translated(TAMRI_TRANSLATABLE("ScreenDescription",
                                              "Page Down or Page Up turns the page; Space goes back to the game."))};
    if (flags.m_bHelpShown)
        return {withArguments(translated(TAMRI_TRANSLATABLE("ScreenDescription", "TAMRI: home page, %1, difficulty %2")),
                              {pageOf(flags), difficulty}),
                translated(TAMRI_TRANSLATABLE("ScreenDescription", "Page Down or Page Up turns the page. D changes the "
                                                                   "difficulty. Control O opens a picture."))};
    if (course.m_bGameOn) {
        // The move count goes in with the counted translation, which leaves %1 for the difficulty.
        std::string name = withArguments(
            translatedCounted(TAMRI_TRANSLATABLE_COUNTED("ScreenDescription", "TAMRI: playing at %1, %n move(s)"),
                              state.position.course.m_nMoves),
            {difficulty});
        // The hint level is added to the name even while the player peeks, when the description
        // speaks of the whole picture instead of the hint.
        if (state.ui.aids.hint.move)
            name += withArguments(translated(TAMRI_TRANSLATABLE("ScreenDescription", ", hint level %1")),
                                  {std::to_string(state.ui.aids.hint.level)});
        return {name,
                state.ui.aids.peeking
                    ? translated(TAMRI_TRANSLATABLE("ScreenDescription", "The whole picture is shown while the look key "
                                                                         "or the right button is held."))
                : state.ui.aids.hint.move
                    ? hintDescription(state.ui.aids.hint)
                    : translated(TAMRI_TRANSLATABLE("ScreenDescription",
                                                    "Put the picture back by turning its stripes: the arrow keys move the "
                                                    "cell, Q, E, Z and C turn its stripes, P held shows the whole picture, "
                                                    "End gives up."))};
    }
    // Reached only with no refusal, pause, preview, instructions or game to tell of, so a summary
    // kept from an earlier game does not hide any of them.
    if (!state.run.m_strSummary.empty())
        return {withArguments(translated(TAMRI_TRANSLATABLE("ScreenDescription", "TAMRI: game over, %1")),
                              {summaryHeadline(state.run.m_strSummary)}),
                translated(TAMRI_TRANSLATABLE("ScreenDescription",
                                              "F2 shows the summary again; F1 shows the home page; Control O opens a "
                                              "picture."))};
    // What is left is an empty game area: no game, no instructions and no summary to show again.
    return {"TAMRI", translated(TAMRI_TRANSLATABLE("ScreenDescription", "F1 shows the home page; Control O opens a picture."))};
}

} // namespace tamri
