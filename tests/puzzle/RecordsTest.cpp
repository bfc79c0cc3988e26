// The one way a time is shown, in the summary box as in the records window.
#include "puzzle/DurationText.h"
#include "puzzle/Summary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tamri {
namespace {

TEST(Duration, MinutesAndSecondsUnderAnHourAndHoursFromOneOn)
{
    const std::pair<Seconds, const char*> cases[] = {
        {0, "0:00"},       {5, "0:05"},       {59, "0:59"},       {60, "1:00"},        {65, "1:05"},
        {600, "10:00"},    {3599, "59:59"},   {3600, "1:00:00"},  {3725, "1:02:05"},   {4500, "1:15:00"},
        {36000, "10:00:00"}, {360000, "100:00:00"}, {-3, "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationText(seconds), text) << seconds;
}

TEST(BestLine, ShowsTheBestsInTheOneDurationFormat)
{
    const struct {
        PictureBests bests;
        const char* line;
    } cases[] = {
        {{}, "Best For This Picture At MED.: Not Solved Yet"},
        {{156, 95}, "Best For This Picture At MED.: 156 Points, 1:35"},
        {{0, 59}, "Best For This Picture At MED.: 0 Points, 0:59"},
        // As the records window shows it, not as "75:00".
        {{348, 4500}, "Best For This Picture At MED.: 348 Points, 1:15:00"},
    };
    for (const auto& c : cases) {
        std::string summary = "QUIT!";
        appendBestLine(summary, 2, c.bests);
        EXPECT_EQ(summary, std::string("QUIT!\r\n\r\n") + c.line);
    }
}

} // namespace
} // namespace tamri
