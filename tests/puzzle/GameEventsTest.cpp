// What happens to the game apart from the player's mouse and keys: a picture opened (played,
// refused, or with a saved game to resume), an open that failed, the preview's end, and a paint of
// the whole window. Each reaches the game through dispatch, as the player's input does.
#include "puzzle/Dispatch.h"
#include "puzzle/SavedGame.h"

#include "PuzzleFakes.h"
#include "tests/support/GamesInProgress.h"

#include <gtest/gtest.h>

#include <memory>

namespace tamri {
namespace {

using testing::FakeClock;
using Page = InputOutcome::Page;

std::shared_ptr<const PictureNews> news(const char* path, LoadStatus status = LoadStatus::Accepted,
                                        bool nameRead = true)
{
    auto picture = std::make_shared<PictureNews>();
    picture->path = path;
    picture->status = status;
    picture->nameRead = nameRead;
    if (status == LoadStatus::Accepted)
        picture->image = std::make_shared<const ScreenImage>(ScreenImage{2, 1, {1, 2}});
    return picture;
}

GameState homePage()
{
    GameState state = newGameState(0);
    state.screen.layout.m_bLayoutDone = true;
    state.ui.flags.m_bHelpShown = true;
    return state;
}

struct Events {
    GameState state = homePage();
    FakeClock clock;
    RandomGenerator random{7};

    InputOutcome play(const Input& input) { return dispatch(state, input, clock, random); }
};

TEST(GameEvents, ANewPictureIsShownWholeOrToldWhyNotAndThePaintIsOfTheWholeWindow)
{
    const struct {
        const char* name;
        LoadStatus status;
        bool nameRead;
        Page page;
        std::optional<Screen> message;
    } cases[] = {
        {"accepted", LoadStatus::Accepted, true, Page::Preview, std::nullopt},
        {"a name the game does not read", LoadStatus::Accepted, false, Page::Message, Screen::WrongExtension},
        {"too big", LoadStatus::TooBig, true, Page::Message, Screen::TooBig},
        {"too small", LoadStatus::TooSmall, true, Page::Message, Screen::TooSmall},
        {"size out of range", LoadStatus::OutOfRange, true, Page::Message, Screen::SizeOutOfRange},
    };
    for (const bool overAGame : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (overAGame ? ", over a game" : ""));
            Events e;
            if (overAGame)
                e.state = test::playAt(kMedium, 3, 2);
            const auto picture = news("/pictures/sea.bmp", c.status, c.nameRead);
            const InputOutcome out = e.play(Input::opened(picture));
            EXPECT_EQ(out.page, c.page);
            EXPECT_TRUE(out.whole);
            EXPECT_TRUE(out.describe);
            EXPECT_EQ(e.state.ui.flags.m_nLoadStatus, c.status);
            ASSERT_EQ(e.state.screen.message.has_value(), c.message.has_value());
            if (c.message) {
                EXPECT_EQ(e.state.screen.message->screen, *c.message);
                EXPECT_EQ(e.state.screen.message->about, picture) << "the message names the picture it is about";
                EXPECT_FALSE(e.state.position.course.m_bPreviewTimer);
                continue;
            }
            EXPECT_TRUE(e.state.position.course.m_bPreviewTimer);
            EXPECT_FALSE(e.state.ui.flags.m_bHelpShown);
            EXPECT_EQ(e.state.screen.picture, picture);
            EXPECT_GT(e.state.position.scramble.m_nLeastMoves, 0) << "the scramble is chosen";
            EXPECT_TRUE(e.state.screen.texts.m_strTitle.find(" -- /pictures/sea.bmp") != std::string::npos);
        }
    }
}

// The document once held a new picture until the view took it up, and refused to read another
// meanwhile: a picture opened during the preview was read as nothing, yet the title took its name.
TEST(GameEvents, APictureOpenedDuringThePreviewReplacesIt)
{
    Events e;
    e.play(Input::opened(news("/pictures/first.bmp")));
    const StripeTable firstShifts = e.state.position.board.m_anRowShift;
    const auto second = news("/pictures/second.bmp");
    EXPECT_EQ(e.play(Input::opened(second)).page, Page::Preview);
    EXPECT_EQ(e.state.screen.picture, second);
    EXPECT_TRUE(e.state.screen.texts.m_strTitle.find(" -- /pictures/second.bmp") != std::string::npos);
    EXPECT_NE(e.state.position.board.m_anRowShift, firstShifts) << "a scramble of its own";
}

TEST(GameEvents, TheTickBringsUpTheScrambledBoardOnceAndAStaleTickChangesNothing)
{
    Events e;
    e.clock.time = 500;
    e.play(Input::opened(news("/pictures/sea.bmp")));
    const InputOutcome tick = e.play(Input::previewTick());
    EXPECT_EQ(tick.page, Page::BoardCells);
    EXPECT_TRUE(tick.describe);
    EXPECT_FALSE(e.state.position.course.m_bPreviewTimer);
    EXPECT_TRUE(e.state.position.course.m_bGameOn);
    EXPECT_NE(e.state.position.board.m_mapShown, identityMap());
    EXPECT_EQ(e.state.position.facts.startedAt, 500);

    const Position before = e.state.position;
    EXPECT_EQ(e.play(Input::previewTick()).page, Page::Unchanged);
    EXPECT_EQ(e.state.position, before);
}

TEST(GameEvents, ATickAfterARefusalOnlyEndsThePreview)
{
    Events e;
    e.play(Input::opened(news("/pictures/sea.bmp")));
    e.play(Input::opened(news("/pictures/huge.bmp", LoadStatus::TooBig)));
    EXPECT_EQ(e.play(Input::previewTick()).page, Page::Unchanged);
    EXPECT_FALSE(e.state.position.course.m_bPreviewTimer);
    EXPECT_FALSE(e.state.position.course.m_bGameOn);
}

TEST(GameEvents, ARedrawTellsARefusalAgainChoosesAPreviewsScrambleAgainAndBringsAGameBack)
{
    Events refused;
    const auto huge = news("/pictures/huge.bmp", LoadStatus::TooBig);
    refused.play(Input::opened(huge));
    const InputOutcome again = refused.play(Input::redraw());
    EXPECT_EQ(again.page, Page::Message);
    ASSERT_TRUE(refused.state.screen.message);
    EXPECT_EQ(refused.state.screen.message->about, huge);

    Events preview;
    preview.play(Input::opened(news("/pictures/sea.bmp")));
    const StripeTable firstShifts = preview.state.position.board.m_anRowShift;
    EXPECT_EQ(preview.play(Input::redraw()).page, Page::Preview);
    EXPECT_NE(preview.state.position.board.m_anRowShift, firstShifts) << "a fresh draw from the generator";
    EXPECT_TRUE(preview.state.screen.texts.m_strTitle.find(" -- /pictures/sea.bmp") != std::string::npos);

    Events instructions;
    instructions.state = test::playAt(kEasy, 4, 1);
    instructions.state.ui.flags.m_bHelpShown = true;
    EXPECT_EQ(instructions.play(Input::redraw()).page, Page::Board) << "the board over the page";
    EXPECT_FALSE(instructions.state.ui.flags.m_bHelpShown);
    EXPECT_EQ(instructions.play(Input::redraw()).page, Page::BoardCells);

    Events home;
    home.state.ui.flags.m_bHelpShown = false;
    EXPECT_EQ(home.play(Input::redraw()).page, Page::InstructionsWithButton);
    EXPECT_TRUE(home.state.ui.flags.m_bHelpShown);
}

TEST(GameEvents, AFailedOpenPutsTheMessageAboutAnEarlierPictureAway)
{
    Events e;
    e.play(Input::opened(news("/pictures/huge.bmp", LoadStatus::TooBig)));
    EXPECT_EQ(e.play(Input::openFailed()).page, Page::Unchanged) << "its own message box comes first";
    EXPECT_FALSE(isRefused(e.state.ui.flags.m_nLoadStatus));
    EXPECT_FALSE(e.state.screen.message);
    EXPECT_EQ(e.play(Input::redraw()).page, Page::InstructionsWithButton);
}

TEST(GameEvents, WhateverElseComesOnTheScreenTakesThePlaceOfTheMessage)
{
    Events e;
    e.play(Input::opened(news("/pictures/letter.txt", LoadStatus::Accepted, false)));
    ASSERT_TRUE(e.state.screen.message);
    // The message stands in the short help's place under the page; Space clears both.
    EXPECT_EQ(e.play(Input::keyPress(GameKey::Space)).page, Page::White);
    EXPECT_FALSE(e.state.screen.message);
}

TEST(GameEvents, ASavedGameComesBackWithItsPictureAsItWasLeft)
{
    const GameState played = test::playAt(kHard, 9, 3);
    const auto saved = std::make_shared<const SavedGame>(*saveGame(played, test::kGameStart + 40));
    Events e;
    e.clock.time = 2'000'000;
    const auto picture = news("/pictures/sea.bmp");
    const InputOutcome out = e.play(Input::opened(picture, saved));
    EXPECT_EQ(out.page, Page::Resumed);
    EXPECT_FALSE(out.whole) << "the board as it was left, not a paint of a new picture";
    EXPECT_EQ(e.state.screen.picture, picture);
    EXPECT_TRUE(e.state.position.course.m_bGameOn);
    EXPECT_EQ(e.state.position.board, played.position.board);
    EXPECT_EQ(e.state.position.course.m_nMoves, 3);
    EXPECT_EQ(e.state.position.facts.startedAt, 2'000'000 - 40);
}

} // namespace
} // namespace tamri
