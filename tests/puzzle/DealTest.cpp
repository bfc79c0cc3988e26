// A deal the player names (a game code, a day's puzzle, a seed) deals the same board on every
// machine, whatever the run drew before, and keeps it through a paint of its preview; a game
// dealt from the run's generator can be named again by the seed it keeps.
#include "puzzle/Dispatch.h"
#include "puzzle/SavedGame.h"

#include "PuzzleFakes.h"

#include <gtest/gtest.h>

#include <memory>

namespace tamri {
namespace {

using testing::FakeClock;
using Page = InputOutcome::Page;

std::shared_ptr<const PictureNews> picture(LoadStatus status = LoadStatus::Accepted)
{
    auto news = std::make_shared<PictureNews>();
    news->path = "/pictures/sea.bmp";
    news->status = status;
    news->fingerprint = 0xfeedULL;
    if (status == LoadStatus::Accepted)
        news->image = std::make_shared<const ScreenImage>(ScreenImage{2, 1, {1, 2}});
    return news;
}

// One player's run, its generator wherever that run left it.
struct PlayersRun {
    GameState state = newGameState(0);
    FakeClock clock;
    RandomGenerator random;

    explicit PlayersRun(std::uint32_t generator) : random(generator)
    {
        state.screen.layout.m_bLayoutDone = true;
        state.ui.flags.m_bHelpShown = true;
    }
    InputOutcome play(const Input& input) { return dispatch(state, input, clock, random); }
    // The board once the preview is over.
    const Position& board()
    {
        play(Input::previewTick());
        return state.position;
    }
};

TEST(Deal, ANamedDealIsTheSameBoardWhereverTheRunsGeneratorStands)
{
    for (const int difficulty : {kEasy, kMedium, kHard, kXtra}) {
        SCOPED_TRACE(difficulty);
        const DealRequest request{difficulty, 786775990u, std::nullopt, false};
        PlayersRun mine(1), friends(99);
        friends.play(Input::opened(picture())); // a game before: the generator has moved on
        friends.board();
        ASSERT_EQ(mine.play(Input::dealt(picture(), request)).page, Page::Preview);
        friends.play(Input::dealt(picture(), request));
        EXPECT_EQ(mine.board(), friends.board());
        EXPECT_EQ(mine.state.ui.flags.m_nDifficulty, difficulty) << "the button shows the deal's difficulty";
        EXPECT_EQ(mine.state.position.facts.deal, (Deal{786775990u, 0xfeedULL, std::nullopt, false, true}));
    }
}

TEST(Deal, AGameFromTheRunsGeneratorIsDealtAgainByTheSeedItKept)
{
    PlayersRun original(12345);
    original.play(Input::opened(picture()));
    original.board();
    original.play(Input::opened(picture())); // the second game of the run
    const Position dealt = original.board();
    EXPECT_FALSE(dealt.facts.deal.named);

    PlayersRun replay(7);
    replay.play(Input::dealt(picture(), DealRequest{dealt.facts.difficulty, dealt.facts.deal.seed, std::nullopt, false}));
    Position again = replay.board();
    again.facts.deal.named = false;
    EXPECT_EQ(again, dealt);
}

TEST(Deal, APaintDuringANamedPreviewDealsTheSameBoardAgain)
{
    const DealRequest request{kHard, 31337u, CalendarDate::of(2026, 12, 24), false};
    PlayersRun calm(3), busy(3);
    calm.play(Input::dealt(picture(), request));
    busy.play(Input::dealt(picture(), request));
    EXPECT_EQ(busy.play(Input::redraw()).page, Page::Preview);
    busy.play(Input::redraw());
    EXPECT_EQ(calm.board(), busy.board());
    EXPECT_NE(busy.state.screen.texts.m_strTitle.find("Daily Puzzle 2026-12-24 -- /pictures/sea.bmp"), std::string::npos)
        << busy.state.screen.texts.m_strTitle;
}

TEST(Deal, ARefusedPictureTakesNoDeal)
{
    PlayersRun run(5);
    run.play(Input::dealt(picture(LoadStatus::TooSmall), DealRequest{kXtra, 9u, std::nullopt, false}));
    EXPECT_FALSE(run.state.position.course.m_bPreviewTimer);
    EXPECT_NE(run.state.ui.flags.m_nDifficulty, kXtra);
    EXPECT_FALSE(run.state.position.facts.deal.named);
}

// A game quit during its preview comes back with the board its deal gives, so that a code's game
// is the code's board even across a restart.
TEST(Deal, ANamedPreviewResumedDealsItsBoard)
{
    const DealRequest request{kMedium, 2026u, std::nullopt, true};
    PlayersRun played(1), quitInPreview(1);
    played.play(Input::dealt(picture(), request));
    quitInPreview.play(Input::dealt(picture(), request));
    const std::optional<SavedGame> saved = saveGame(quitInPreview.state, 0);
    ASSERT_TRUE(saved && saved->inPreview());

    PlayersRun resumed(4242);
    resumed.play(Input::opened(picture(), std::make_shared<const SavedGame>(*saved)));
    EXPECT_EQ(resumed.state.position.board, played.board().board);
    EXPECT_TRUE(resumed.state.position.facts.deal.otherPicture);
}

} // namespace
} // namespace tamri
