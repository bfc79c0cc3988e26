#include "puzzle/GameState.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/TitleText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tamri {
namespace {

std::size_t count(std::string_view text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(HelpTexts, ShortHelpIsFiveLines)
{
    EXPECT_EQ(shortHelpText(), "To play, click on File, then on Open, look for your picture and open it.\n"
                               "To print the instructions, press the Ctrl and P keys.\n"
                               "To clear the instructions, press the space bar; to get them back, press F1.\n"
                               "To go to the next or previous page, press Page Down or Page Up.\n"
                               "To quit a game, press the End key. To exit, press the Alt and F4 keys.");
}

TEST(HelpTexts, APadsHelpNamesItsOwnButtons)
{
    const struct {
        PadFamily family;
        const char* confirm;
        const char* menu;
        const char* back;
        const char* turns;
    } pads[] = {
        {PadFamily::Xbox, "press A,", "press Menu.", "press B;", "LB and RB turn its row stripe"},
        {PadFamily::PlayStation, "press Cross,", "press Options.", "press Circle;", "L1 and R1 turn its row stripe"},
        {PadFamily::Nintendo, "press B,", "press +.", "press A;", "L and R turn its row stripe"},
        {PadFamily::Other, "press A,", "press Menu.", "press B;", "LB and RB turn its row stripe"},
    };
    const std::string keysPage = helpPageTwo();
    const std::size_t keysAt = keysPage.find("Keys: ");
    ASSERT_NE(keysAt, std::string::npos);
    const std::size_t keysEnd = keysPage.find("\n\n", keysAt);
    for (const auto& pad : pads) {
        SCOPED_TRACE(pad.confirm);
        const std::string shortHelp = shortHelpText(pad.family);
        EXPECT_EQ(count(shortHelp, "\n"), 4u) << "five lines, as the keys' help";
        for (const char* name : {pad.confirm, pad.menu, pad.back})
            EXPECT_NE(shortHelp.find(name), std::string::npos) << name << " in " << shortHelp;
        // Page 2 differs only in its paragraph on the keys.
        const std::string page = helpPageTwo({}, true, pad.family);
        ASSERT_TRUE(page.starts_with(keysPage.substr(0, keysAt) + "Controller: "));
        EXPECT_TRUE(page.ends_with(keysPage.substr(keysEnd)));
        EXPECT_NE(page.find(pad.turns), std::string::npos);
        for (const char* mark : {"%1", "%2", "%3", "%4", "%5", "%6", "%7", "%8", "%9"})
            for (const std::string* text : {&page, &shortHelp})
                EXPECT_EQ(text->find(mark), std::string::npos) << mark << " left unfilled";
    }
}

TEST(HelpTexts, PagesAreParagraphsWrappedWhenDrawn)
{
    const std::string oneText = helpPageOne();
    const std::string_view one = oneText;
    EXPECT_TRUE(one.starts_with("Welcome to TAMRI (Tamriscope). "));
    EXPECT_EQ(count(one, "\n"), 2u) << "two paragraphs, no other line breaks";
    EXPECT_EQ(count(one, "\n\n"), 1u);

    const std::string twoText = helpPageTwo();
    const std::string_view two = twoText;
    EXPECT_EQ(count(two, "\n\n"), 6u) << "seven blocks";
    const std::string_view maker = two.substr(two.rfind("\n\n") + 2);
    EXPECT_EQ(maker, "TAMRI is made by the TAMRI developers.\nCopyright (C) 2026 the TAMRI developers.\n"
                     "Free software under the GNU General Public License, version 3 or later; see the README.");
    for (const std::string_view format : {"JPEG", "PNG", "WebP", "GIF", "TIFF", "BMP"}) {
        EXPECT_NE(one.find(format), std::string_view::npos) << format;
        EXPECT_NE(two.find(format), std::string_view::npos) << format;
    }
    EXPECT_NE(one.find("pink at XTRA"), std::string_view::npos) << "the button is not always blue";
    for (const std::string_view sample : {"Balloons", "Lighthouse", "Mosaic", "Garden", "share/tamri/samples"})
        EXPECT_NE(two.find(sample), std::string_view::npos) << sample;
    const std::string makerInfo = makerInfoText();
    for (const std::string_view text : {one, two, std::string_view{makerInfo}})
        for (const std::string_view foreign : {"Windows", "Paint ", "Paint,"})
            EXPECT_EQ(text.find(foreign), std::string_view::npos) << foreign;
    EXPECT_TRUE(makerInfoText().starts_with("\n\n")) << "it is printed straight after page 2";
}

std::tm localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

TEST(TitleText, DateLikeTheCRuntimesDefaultLocale)
{
    EXPECT_EQ(dateText(localTime(2026, 12, 15, 23, 49, 9)), "12/15/26 23:49:09");
    EXPECT_EQ(dateText(localTime(2007, 1, 5, 4, 3, 2)), "01/05/07 04:03:02");
}

TEST(TitleText, NewRunShowsNoticeDateVersionAndEasy)
{
    GameState state = newGameState(0);
    refreshTitle(state.screen.texts, "12/15/26 23:49:09");
    EXPECT_EQ(state.screen.texts.m_strTitle, "TAMRI (C) 2026 the TAMRI developers -- 12/15/26 23:49:09 -- Version D606  -- EASY");
    state.screen.texts.m_strFileName = " -- /home/me/a.bmp";
    rebuildTitle(state.screen.texts);
    EXPECT_TRUE(state.screen.texts.m_strTitle.ends_with("D606 -- /home/me/a.bmp -- EASY"));
}

} // namespace
} // namespace tamri
