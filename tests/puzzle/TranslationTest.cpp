#include "puzzle/Translation.h"

#include "PuzzleFakes.h"
#include "picture/SampleFit.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Ending.h"
#include "puzzle/GameCode.h"
#include "puzzle/GameState.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/Layout.h"
#include "puzzle/ResultText.h"
#include "puzzle/ScreenDescription.h"
#include "puzzle/Summary.h"
#include "puzzle/TitleText.h"

#include <gtest/gtest.h>

#include <regex>

namespace tamri {
namespace {

TEST(English, CountedPhrasesTakeTheirPluralFromTheEnding)
{
    struct Case {
        const char* source;
        int count;
        const char* expected;
    };
    for (const Case& c : {
             Case{"%n Game(s)", 0, "0 Games"},
             Case{"%n Game(s)", 1, "1 Game"},
             Case{"%n Game(s)", 3, "3 Games"},
             Case{"You Have Been On For: %n Minute(s)", 12, "You Have Been On For: 12 Minutes"},
             Case{"TAMRI: playing at %1, %n move(s)", 1, "TAMRI: playing at %1, 1 move"},
             // Without the ending the phrase stays as written, as "1 Points Per Minute" always has.
             Case{"Your Performance Is: %n Points Per Minute", 1, "Your Performance Is: 1 Points Per Minute"},
             Case{"%n Points", -5, "-5 Points"},
         }) {
        EXPECT_EQ(English().counted(Phrase{"Test", c.source}, c.count), c.expected) << c.source << " " << c.count;
    }
}

TEST(WithArguments, ReplacesEachNumberedPlaceOnce)
{
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    };
    for (const Case& c : {
             Case{"Score: %1", {"156"}, "Score: 156"},
             Case{"%2 before %1", {"one", "two"}, "two before one"},
             // An argument's own text is never read again, as QString::arg does.
             Case{"%1 and %2", {"%2", "x"}, "%2 and x"},
             Case{"stretched by 33% in width", {"unused"}, "stretched by 33% in width"},
             Case{"%1%", {"50"}, "50%"},
             Case{"%3 has no argument", {"a"}, "%3 has no argument"},
             Case{"ends with %", {}, "ends with %"},
         }) {
        std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
        std::string result;
        switch (views.size()) {
        case 0: result = withArguments(c.text, {}); break;
        case 1: result = withArguments(c.text, {views[0]}); break;
        default: result = withArguments(c.text, {views[0], views[1]}); break;
        }
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

// Every phrase in brackets, so that what the core builds shows which parts went through the
// language: any word left outside them would be English in every translation.
class BracketingLanguage final : public Language {
public:
    std::string text(Phrase phrase) const override { return std::string("[[") + phrase.source + "]]"; }
    std::string counted(Phrase phrase, int count) const override
    {
        return "[[" + English().counted(phrase, count) + "]]";
    }
};

// The language is the whole process's; each test puts English back.
class CoreTexts : public ::testing::Test {
protected:
    void SetUp() override { setLanguage(&m_language); }
    void TearDown() override { setLanguage(nullptr); }

    // What is left of a text once every bracketed phrase, those inside others first, is taken out.
    static std::string outsidePhrases(std::string text)
    {
        static const std::regex innermost(R"(\[\[[^\[\]]*\]\])");
        for (std::string shorter; (shorter = std::regex_replace(text, innermost, "")) != text;)
            text = shorter;
        return text;
    }
    static void expectAllTranslated(const std::string& text)
    {
        static const std::regex word("[A-Za-z]{2,}");
        const std::string rest = outsidePhrases(text);
        EXPECT_FALSE(std::regex_search(rest, word)) << "untranslated words in: " << text << "\nleft: " << rest;
    }

    BracketingLanguage m_language;
};

TEST_F(CoreTexts, TheInstructionsAndTheTitle)
{
    GameState state = newGameState(0);
    for (const std::string& text : {state.screen.texts.m_strShortHelp, state.screen.texts.m_strHelp[0], state.screen.texts.m_strHelp[1],
                                    state.screen.texts.m_strMakerInfo, makerNotice()})
        expectAllTranslated(text);
    refreshTitle(state.screen.texts, "12/15/26 23:49:09");
    expectAllTranslated(state.screen.texts.m_strTitle);
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
        expectAllTranslated(difficultyLabel(difficulty));
        expectAllTranslated(difficultyTitlePart(difficulty));
    }
    for (const LayoutOutcome outcome : {LayoutOutcome::ScreenTooSmall, LayoutOutcome::NoLayoutRow})
        expectAllTranslated(abortMessage(outcome));
}

TEST_F(CoreTexts, PageTwoNamesTheSamplesForTheScreen)
{
    // Page 2 is written again by the first layout, with the word on this screen's samples.
    for (const Size client : {Size{1280, 1024}, Size{1899, 1400}}) {
        GameState state = newGameState(0);
        testing::FakeMeasurer measurer;
        ASSERT_EQ(layoutStep(state.screen, Rect{0, 0, client.cx, client.cy}, measurer, bestSampleSize).outcome, LayoutOutcome::Ready);
        expectAllTranslated(state.screen.texts.m_strHelp[1]);
    }
}

TEST_F(CoreTexts, EverySummaryLine)
{
    struct Case {
        Ending ending;
        int gamesBefore, lastPerMinute, high, low;
        Seconds seconds;
        int peeks;
    };
    // Together these reach every line: the first games, the trend each way, the records each way.
    for (const Case& c : {Case{Ending::Done, 0, 0, 0, 0, 29, 0}, Case{Ending::Quit, 1, 10, 0, 0, 600, 2},
                          Case{Ending::Done, 1, 1000, 0, 0, 90, 1}, Case{Ending::Done, 1, 100, 0, 0, 60, 0},
                          Case{Ending::Done, 9, 0, 120, 80, 600, 0}, Case{Ending::Done, 9, 0, 120, 110, 600, 0},
                          Case{Ending::Done, 9, 0, 0, 0, 600, 0}}) {
        GameState state = newGameState(0);
        state.position.course.m_bGameOn = true;
        state.position.scramble.m_nLeastMoves = 7;
        state.position.course.m_nMoves = 7;
        state.run.m_nGamesPlayed = c.gamesBefore;
        state.run.m_nTotalScore = 100 * c.gamesBefore;
        state.run.m_nLastPointsPerMinute = c.lastPerMinute;
        state.run.m_nHighRecord = c.high;
        state.run.m_nLowRecord = c.low;
        state.position.facts.peeks = c.peeks;
        testing::FakeClock clock;
        clock.time = c.seconds;
        std::string summary = endGame(state, c.ending, clock).summary;
        appendBestLine(summary, kHard, PictureBests{});
        appendBestLine(summary, kHard, PictureBests{156, 125});
        appendBestLine(summary, kHard, PictureBests{std::nullopt, 125});
        expectAllTranslated(summary);
        expectAllTranslated(describeScreen(state).name);
    }
}

TEST_F(CoreTexts, TheSharedResult)
{
    FinishedGame game{kMedium, true, 100, 14, 185, 1, 2, 1, 12};
    game.deal.daily = CalendarDate::of(2026, 12, 24);
    for (const bool solved : {true, false}) {
        for (const int hintMoves : {0, 1}) {
            game.solved = solved;
            game.hintMoves = hintMoves;
            std::string text = resultText(game);
            // The game's name and its code are the same in every language.
            ASSERT_TRUE(text.starts_with("TAMRI ")) << text;
            text.erase(0, 5);
            const std::string code = encodeGameCode(gameCodeFor(game.difficulty, game.deal));
            text.erase(text.find(code), code.size());
            expectAllTranslated(text);
        }
    }
}

TEST_F(CoreTexts, WhatAScreenReaderIsTold)
{
    GameState state = newGameState(0);
    std::vector<ScreenDescription> told{describeScreen(state)};
    state.ui.flags.m_bHelpShown = true;
    told.push_back(describeScreen(state));
    state.position.course.m_bGameOn = true;
    told.push_back(describeScreen(state));
    state.ui.flags.m_bHelpShown = false;
    state.position.course.m_nMoves = 1;
    told.push_back(describeScreen(state));
    state.ui.aids.peeking = true;
    told.push_back(describeScreen(state));
    state.position.course.m_bPreviewTimer = true;
    told.push_back(describeScreen(state));
    state.ui.flags.m_nLoadStatus = LoadStatus::TooBig;
    told.push_back(describeScreen(state));
    for (const ScreenDescription& screen : told) {
        expectAllTranslated(screen.name == "TAMRI" ? std::string() : screen.name);
        expectAllTranslated(screen.description);
    }
}

} // namespace
} // namespace tamri
