#include "puzzle/Ending.h"

#include "PuzzleFakes.h"
#include "puzzle/StripeMoves.h"
#include "puzzle/Summary.h"
#include "puzzle/TitleText.h"

#include <gtest/gtest.h>

#include <cctype>

namespace tamri {
namespace {

using testing::FakeClock;
using testing::RecordingHost;

const std::string kClosing(closingParagraph());

// A run that started at time 0 with a solved board; the counters are set per case.
struct EndingRun {
    GameState state = newGameState(0);
    FakeClock clock;
    RecordingHost host;

    EndingRun()
    {
        state.position.course.m_bGameOn = true;
        state.screen.texts.m_strFileName = " -- /home/me/a.bmp";
        refreshTitle(state.screen.texts, "12/15/26 23:49:09");
    }
    // The summary as it has always read: without the game's time, which follows it.
    std::string end(Ending ending)
    {
        presentEnding(endGame(state, ending, clock), host);
        const std::string& summary = state.run.m_strSummary;
        return summary.substr(0, summary.rfind("\r\n\r\nTime: "));
    }
};

TEST(EndGame, SolvedGameOfTheWorkedExample)
{
    EndingRun run;
    run.state.ui.flags.m_nDifficulty = kMedium;
    run.state.position.facts.difficulty = kMedium;
    run.state.screen.texts.m_strDifficulty = " -- MED.";
    run.state.position.scramble.m_nLeastMoves = 7;
    run.state.position.course.m_nMoves = 9;
    run.state.run.m_nGamesPlayed = 2;
    run.state.run.m_nTotalScore = 100;
    run.state.run.m_nLastPointsPerMinute = 15;
    run.clock.time = 12 * 60;

    const std::string summary = run.end(Ending::Done);
    EXPECT_EQ(summary, "DONE!\r\n\r\nScore: 156"
                       "\r\n\r\nYou Have Been On For: 12 Minutes"
                       "\r\n\r\nYou Have Played: 3 Games"
                       "\r\n\r\nYour Cumulative Score Is: 256"
                       "\r\n\r\nYour Performance Is: 21 Points Per Minute"
                       "\r\n\r\nUp from: 15" + kClosing);
    const std::string title = "TAMRI (C) 2026 the TAMRI developers -- 12/15/26 23:49:09 -- Version D606  -- MED.";
    EXPECT_EQ(run.host.events,
              (std::vector<std::string>{"forget path", "title " + title, "sound 101",
                                        "summary " + summary + "\r\n\r\nTime: 12:00"}));
    EXPECT_EQ(run.state.run.m_nPointsPerMinute, 21);
    EXPECT_EQ(run.state.run.m_nLastPointsPerMinute, 21);
    EXPECT_EQ(run.state.run.m_timeEnd, 12 * 60);
    EXPECT_FALSE(run.state.position.course.m_bGameOn);
    EXPECT_EQ(run.state.screen.texts.m_strFileName, " ");
}

// Each case ends one solved game at EASY after the given history; `lines` is what the summary
// holds between its score line and the closing paragraph.
struct EndingCase {
    const char* name;
    int leastMoves, moves, gamesBefore, totalBefore, lastPerMinute, high, low;
    Seconds seconds;
    int score;
    std::string lines;
    SoundId sound = SoundId::Gong;
};

class SolvedGameEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(SolvedGameEnding, ScoresCountsAndRecords)
{
    const EndingCase& c = GetParam();
    EndingRun run;
    run.state.position.scramble.m_nLeastMoves = c.leastMoves;
    run.state.position.course.m_nMoves = c.moves;
    run.state.run.m_nGamesPlayed = c.gamesBefore;
    run.state.run.m_nTotalScore = c.totalBefore;
    run.state.run.m_nLastPointsPerMinute = c.lastPerMinute;
    run.state.run.m_nHighRecord = c.high;
    run.state.run.m_nLowRecord = c.low;
    run.clock.time = c.seconds;

    const std::string summary = run.end(Ending::Done);
    EXPECT_EQ(run.state.run.m_nScore, c.score);
    EXPECT_EQ(summary, "DONE!\r\n\r\nScore: " + std::to_string(c.score) + c.lines + kClosing);
    EXPECT_EQ(run.host.events[2], "sound " + std::to_string(static_cast<int>(c.sound)));
}

// The three lines every summary has: time on, games played, cumulative score.
std::string counted(const std::string& onFor, const std::string& played, int total)
{
    return "\r\n\r\nYou Have Been On For: " + onFor + "\r\n\r\nYou Have Played: " + played +
           "\r\n\r\nYour Cumulative Score Is: " + std::to_string(total);
}

std::string line(const std::string& text) { return "\r\n\r\n" + text; }

std::string performance(int perMinute) { return line("Your Performance Is: " + std::to_string(perMinute) + " Points Per Minute"); }

INSTANTIATE_TEST_SUITE_P(
    Table, SolvedGameEnding,
    ::testing::Values(
        EndingCase{"least moves exactly", 7, 7, 0, 0, 0, 0, 0, 29, 100, counted("0 Minutes", "1 Game", 100)},
        EndingCase{"rounds 62.5 up", 5, 8, 0, 0, 0, 0, 0, 29, 63, counted("0 Minutes", "1 Game", 63)},
        EndingCase{"rounds 66.7 up", 8, 12, 0, 0, 0, 0, 0, 29, 67, counted("0 Minutes", "1 Game", 67)},
        EndingCase{"fewer moves than least is capped", 9, 7, 0, 0, 0, 0, 0, 29, 100,
                   counted("0 Minutes", "1 Game", 100)},
        EndingCase{"half a minute is one minute", 7, 7, 0, 0, 0, 0, 0, 30, 100,
                   counted("1 Minute", "1 Game", 100) + performance(100)},
        EndingCase{"89 seconds, second game, same as before", 7, 7, 1, 0, 100, 0, 0, 89, 100,
                   counted("1 Minute", "2 Games", 100) + performance(100) + line("Same as before ")},
        EndingCase{"90 seconds, down", 7, 7, 1, 150, 200, 0, 0, 90, 100,
                   counted("2 Minutes", "2 Games", 250) + performance(125) + line("Down from: 200")},
        EndingCase{"ninth game sets the records and shows none", 7, 7, 8, 900, 0, 0, 0, 600, 100,
                   counted("10 Minutes", "9 Games", 1000) + performance(100)},
        EndingCase{"tenth game between the records", 7, 7, 9, 900, 0, 120, 80, 600, 100,
                   counted("10 Minutes", "10 Games", 1000) + performance(100) +
                       line("Your High Record Is: 120 And Your Low Record Is: 80")},
        EndingCase{"tenth game with a new low", 7, 7, 9, 900, 0, 120, 110, 600, 100,
                   counted("10 Minutes", "10 Games", 1000) + performance(100) +
                       line("100 Points Per Minute Is A New Low For You")},
        EndingCase{"tenth game after a ninth within half a minute", 7, 7, 9, 900, 0, 0, 0, 600, 100,
                   counted("10 Minutes", "10 Games", 1000) + performance(100) +
                       line("100 Points Per Minute Is A New Record For You!")},
        EndingCase{"a new record of 300 plays the fanfare", 7, 7, 11, 3500, 0, 299, 10, 720, 100,
                   counted("12 Minutes", "12 Games", 3600) + performance(300) +
                       line("300 Points Per Minute Is A New Record For You!"),
                   SoundId::Reached300},
        EndingCase{"a record already above 300 keeps the gong", 7, 7, 11, 3500, 0, 300, 10, 660, 100,
                   counted("11 Minutes", "12 Games", 3600) + performance(327) +
                       line("327 Points Per Minute Is A New Record For You!")}),
    [](const ::testing::TestParamInfo<EndingCase>& param) {
        std::string name;
        for (const char* p = param.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(EndGame, QuitResetsFirstScoresNothingAndKeepsTheRecordFlag)
{
    EndingRun run;
    run.state.position.board.m_anRowShift[8] = 3;
    run.state.position.board.m_mapShown[8][3] = {8, 5};
    run.state.run.m_nTotalScore = 400;
    run.state.run.m_bReached300 = true;
    run.clock.time = 125;
    bool resetBeforeTheBox = false;
    run.host.onSummary = [&] { resetBeforeTheBox = isSolved(run.state.position.board) && run.state.position.board.m_anRowShift[8] == 0; };


    const std::string summary = run.end(Ending::Quit);
    EXPECT_EQ(summary, "QUIT!\r\n\r\nScore: 0\r\n\r\nYou Have Been On For: 2 Minutes"
                       "\r\n\r\nYou Have Played: 1 Game\r\n\r\nYour Cumulative Score Is: 400"
                       "\r\n\r\nYour Performance Is: 200 Points Per Minute" + kClosing);
    EXPECT_TRUE(resetBeforeTheBox);
    EXPECT_EQ(run.host.events[0], "forget path");
    EXPECT_EQ(run.host.events[2], "sound 103");
    EXPECT_EQ(run.state.run.m_nScore, 0);
    EXPECT_TRUE(run.state.run.m_bReached300);
}

TEST(EndGame, ClosesTheGameBeforeAnythingIsShown)
{
    EndingRun run;
    run.state.position.scramble.m_nLeastMoves = 4;
    run.state.position.course.m_nMoves = 4;
    run.state.position.board.m_anRowShift[8] = 11; // at XTRA shifts may stand anywhere once the picture is whole
    const EndingOutcome outcome = endGame(run.state, Ending::Done, run.clock);
    EXPECT_TRUE(run.host.events.empty()) << "the view shows the board before the ending";
    EXPECT_FALSE(run.state.position.course.m_bGameOn) << "no move may follow the closing one";
    EXPECT_EQ(run.state.position.board.m_anRowShift[8], 0);
    EXPECT_EQ(run.state.position.board.m_mapShown, identityMap());
    EXPECT_EQ(outcome.summary, run.state.run.m_strSummary) << "F2 shows the same text again";
    EXPECT_EQ(outcome.sound, SoundId::Gong);
    EXPECT_EQ(outcome.title.find("a.bmp"), std::string::npos);
}

TEST(Score, FactorByDifficulty)
{
    for (const auto& [difficulty, score] : {std::pair{kEasy, 100}, {kMedium, 200}, {kHard, 400}, {kXtra, 500}}) {
        EndingRun run;
        run.state.position.facts.difficulty = difficulty;
        run.state.position.scramble.m_nLeastMoves = 6;
        run.state.position.course.m_nMoves = 6;
        run.end(Ending::Done);
        EXPECT_EQ(run.state.run.m_nScore, score);
        EXPECT_EQ(run.state.run.m_nTotalScore, score);
    }
}

} // namespace
} // namespace tamri
