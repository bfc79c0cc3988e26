#include "app/CommandLine.h"
#include "puzzle/GameCode.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

using Action = CommandLine::Action;

struct Case {
    const char* name;
    QStringList arguments;
    Action action;
    QString file;
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ParsesTheTraditionalAndLinuxForms)
{
    const Case& c = GetParam();
    const CommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_EQ(parsed.action, c.action) << parsed.error.toStdString();
    EXPECT_EQ(parsed.file, c.file);
}

INSTANTIATE_TEST_SUITE_P(
    All, CommandLineCases,
    ::testing::Values(
        Case{"Nothing", {}, Action::Run, ""},
        Case{"FileOnly", {"a.bmp"}, Action::Run, "a.bmp"},
        Case{"AbsolutePathIsAFileNotASwitch", {"/home/me/a.bmp"}, Action::Run, "/home/me/a.bmp"},
        Case{"AbsolutePathNamedLikeASwitchWordIsStillAFile", {"/p/a.bmp"}, Action::Run, "/p/a.bmp"},
        Case{"SlashPrint", {"/p", "a.bmp"}, Action::Print, "a.bmp"},
        Case{"DashPrint", {"-p", "/home/me/a.bmp"}, Action::Print, "/home/me/a.bmp"},
        Case{"PrintSwitchAfterTheFile", {"a.bmp", "-p"}, Action::Print, "a.bmp"},
        Case{"PrintWordIsExact", {"-P", "a.bmp"}, Action::Error, ""},
        Case{"UnregisterAnyCase", {"/UNREGISTER"}, Action::Unregister, ""},
        Case{"Unregserver", {"-unregserver"}, Action::Unregister, ""},
        Case{"EmbeddingStartsAsUsual", {"-Embedding"}, Action::Run, ""},
        Case{"AutomationStartsAsUsual", {"/automation", "b.bmp"}, Action::Run, "b.bmp"},
        Case{"DdeStartsAsUsual", {"/dde"}, Action::Run, ""},
        Case{"Help", {"--help"}, Action::Help, ""},
        Case{"Version", {"--version"}, Action::Version, ""},
        Case{"UnknownOption", {"--frobnicate"}, Action::Error, ""},
        Case{"PrintWithoutAFile", {"-p"}, Action::Error, ""},
        Case{"DoubleDashEndsTheOptions", {"--", "-p"}, Action::Run, "-p"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CommandLine, PrintToNamesThePrinterDriverAndPort)
{
    const CommandLine parsed = parseCommandLine({"/pt", "a.bmp", "Office", "drv", "lp0"});
    ASSERT_EQ(parsed.action, Action::Print);
    EXPECT_EQ(parsed.file, "a.bmp");
    EXPECT_EQ(parsed.printer, "Office");
    EXPECT_EQ(parsed.driver, "drv");
    EXPECT_EQ(parsed.port, "lp0");
    EXPECT_EQ(parseCommandLine({"-pt", "a.bmp", "Office"}).action, Action::Error);
}

TEST(CommandLine, SizeAndSeed)
{
    const CommandLine parsed = parseCommandLine({"--size", "1280x1024", "--seed", "42", "a.bmp"});
    ASSERT_EQ(parsed.action, Action::Run);
    EXPECT_EQ(parsed.clientSize, QSize(1280, 1024));
    EXPECT_EQ(parsed.seed, 42u);
    EXPECT_EQ(parsed.file, "a.bmp");

    for (const char* bad : {"1280", "0x600", "x", "-5x3", "99999999x2"})
        EXPECT_EQ(parseCommandLine({"--size", bad}).action, Action::Error) << bad;
    for (const char* bad : {"-1", "4294967296", "ten"})
        EXPECT_EQ(parseCommandLine({"--seed", bad}).action, Action::Error) << bad;
    EXPECT_EQ(parseCommandLine({"--seed"}).action, Action::Error);
}

TEST(CommandLine, CodeAndDailyPuzzle)
{
    const GameCode code{kGameCodeVersion, 3, 786775990u, 0x0123456789abcdefULL};
    const QString printed = QString::fromStdString(encodeGameCode(code));
    const CommandLine withCode = parseCommandLine({"--code", printed, "a.bmp"});
    ASSERT_EQ(withCode.action, Action::Run) << withCode.error.toStdString();
    EXPECT_EQ(withCode.code, code);
    EXPECT_EQ(withCode.file, "a.bmp");
    EXPECT_EQ(parseCommandLine({"--code", printed.toLower()}).code, code);

    EXPECT_TRUE(parseCommandLine({"--daily"}).daily);
    EXPECT_FALSE(parseCommandLine({"--daily"}).date);
    const CommandLine dated = parseCommandLine({"--date", "2026-12-24"});
    ASSERT_EQ(dated.action, Action::Run);
    EXPECT_TRUE(dated.daily);
    EXPECT_EQ(dated.date, CalendarDate::of(2026, 12, 24));
    EXPECT_EQ(parseCommandLine({"--daily", "--date", "2026-12-01"}).date, CalendarDate::of(2026, 12, 1));
}

// A code or a date that is no such thing says why in one line; options that cannot go together
// are a usage error like any other.
TEST(CommandLine, RefusedCodesAndDatesSayWhy)
{
    std::string code = encodeGameCode(GameCode{kGameCodeVersion, 2, 7, 42});
    code[3] = code[3] == 'A' ? 'B' : 'A';
    const struct {
        QStringList arguments;
        Action action;
        const char* says;
    } cases[] = {
        {{"--code", QString::fromStdString(code)}, Action::Refused, "mistyped"},
        {{"--code", "1ABC"}, Action::Refused, "4"},
        {{"--code", "1ABCDEF-GHJKMNP-QRSTVWX#"}, Action::Refused, "#"},
        {{"--date", "2026-13-01"}, Action::Refused, "month"},
        {{"--date", "24.12.2026"}, Action::Refused, "YYYY-MM-DD"},
        {{"--date", "2026-11-30"}, Action::Refused, "2026-12-01"},
        {{"--code"}, Action::Error, "--code"},
        {{"--date"}, Action::Error, "--date"},
        {{"--daily", "a.bmp"}, Action::Error, "PICTURE"},
        {{"--daily", "--seed", "3"}, Action::Error, "--seed"},
        {{"--code", QString::fromStdString(encodeGameCode(GameCode{})), "--daily"}, Action::Error, "--code"},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.says)))
            << c.arguments.join(' ').toStdString() << ": " << parsed.error.toStdString();
        EXPECT_FALSE(parsed.error.contains(u'\n')) << parsed.error.toStdString();
    }
}

} // namespace
} // namespace tamri
