#include "puzzle/Theme.h"

#include "puzzle/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tamri {
namespace {

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);

TEST(ThemeClassic, IsTheColoursTheViewPaintsToday)
{
    const ThemeColours c = themeColours(Theme::Classic);
    EXPECT_EQ(c.page, kCreamBrush);
    EXPECT_EQ(c.message, kWhiteBrush);
    EXPECT_EQ(c.shortHelp, kShortHelpText);
    EXPECT_EQ(c.bodyText, kBlackText);
    EXPECT_EQ(c.buttonFace, kSkyBlueBrush);
    EXPECT_EQ(c.buttonFaceXtra, kPinkBrush);
    EXPECT_EQ(c.buttonOutline, kBluePen);
    EXPECT_EQ(c.buttonOutlineXtra, kRedPen);

    // The board's marks, as ui/BoardOverlays.cpp draws them.
    struct Mark {
        const char* name;
        MarkColour actual;
        MarkColour expected;
    };
    const std::vector<Mark> marks{
        {"lit line", c.litLine, {rgb(255, 215, 0), 255}},
        {"lit fill", c.litFill, {rgb(255, 255, 255), 60}},
        {"way arrow", c.wayArrow, {rgb(255, 255, 255), 230}},
        {"cursor underlay", c.cursorUnder, {rgb(0, 0, 0), 200}},
        {"cursor line", c.cursorLine, {rgb(255, 255, 255), 255}},
        {"hint underlay", c.hintUnder, {rgb(0, 0, 0), 210}},
        {"hint dashes", c.hintDashes, {rgb(0, 230, 255), 255}},
    };
    for (const Mark& m : marks) {
        EXPECT_EQ(m.actual.colour, m.expected.colour) << m.name;
        EXPECT_EQ(m.actual.alpha, m.expected.alpha) << m.name;
    }
}

TEST(ThemeLooks, DifferFromOneAnother)
{
    EXPECT_NE(themeColours(Theme::Dark), themeColours(Theme::Classic));
    EXPECT_NE(themeColours(Theme::HighContrast), themeColours(Theme::Classic));
    EXPECT_NE(themeColours(Theme::HighContrast), themeColours(Theme::Dark));
}

TEST(ThemeChoiceNames, RoundTripAndRefuseWhatIsNotAChoice)
{
    const std::vector<std::pair<ThemeChoice, std::string>> named{
        {ThemeChoice::System, "system"},
        {ThemeChoice::Classic, "classic"},
        {ThemeChoice::Dark, "dark"},
        {ThemeChoice::HighContrast, "highContrast"},
    };
    for (const auto& [choice, name] : named) {
        EXPECT_EQ(themeChoiceName(choice), name);
        EXPECT_EQ(themeChoiceFromName(name), choice) << name;
    }
    for (const char* unknown : {"", "Dark", "DARK", "highcontrast", "high-contrast", "system ", " classic", "light"})
        EXPECT_FALSE(themeChoiceFromName(unknown).has_value()) << '"' << unknown << '"';
}

TEST(ThemePortal, ColorSchemeValuesAndUnknownOnes)
{
    EXPECT_EQ(colorSchemeFromPortal(0), ColorScheme::NoPreference);
    EXPECT_EQ(colorSchemeFromPortal(1), ColorScheme::Dark);
    EXPECT_EQ(colorSchemeFromPortal(2), ColorScheme::Light);
    for (int unknown : {-1, 3, 255})
        EXPECT_EQ(colorSchemeFromPortal(unknown), ColorScheme::NoPreference) << unknown;
}

TEST(ThemeResolve, ChoiceAgainstWhatTheDesktopSays)
{
    struct Case {
        ThemeChoice choice;
        DesktopLook desktop;
        Theme expected;
    };
    const std::vector<Case> cases{
        // The system follows the desktop, high contrast first.
        {ThemeChoice::System, {}, Theme::Classic},
        {ThemeChoice::System, {ColorScheme::Light, false}, Theme::Classic},
        {ThemeChoice::System, {ColorScheme::Dark, false}, Theme::Dark},
        {ThemeChoice::System, {ColorScheme::NoPreference, true}, Theme::HighContrast},
        {ThemeChoice::System, {ColorScheme::Dark, true}, Theme::HighContrast},
        {ThemeChoice::System, {ColorScheme::Light, true}, Theme::HighContrast},
        // A look the player picked holds whatever the desktop says.
        {ThemeChoice::Classic, {ColorScheme::Dark, true}, Theme::Classic},
        {ThemeChoice::Classic, {}, Theme::Classic},
        {ThemeChoice::Dark, {ColorScheme::Light, false}, Theme::Dark},
        {ThemeChoice::Dark, {ColorScheme::NoPreference, true}, Theme::Dark},
        {ThemeChoice::HighContrast, {ColorScheme::Light, false}, Theme::HighContrast},
        {ThemeChoice::HighContrast, {}, Theme::HighContrast},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveTheme(c.choice, c.desktop), c.expected)
            << themeChoiceName(c.choice) << " scheme " << static_cast<int>(c.desktop.scheme) << " high contrast "
            << c.desktop.highContrast;
}

TEST(ThemeContrast, KnownRatios)
{
    EXPECT_DOUBLE_EQ(relativeLuminance(kBlack), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(kWhite), 1.0);
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    for (Colour c : {kBlack, kWhite, rgb(128, 64, 200), kShortHelpText})
        EXPECT_DOUBLE_EQ(contrastRatio(c, c), 1.0);
    // Each channel weighs as its own coefficient; a mid grey is about a fifth of white.
    EXPECT_NEAR(relativeLuminance(rgb(255, 0, 0)), 0.2126, 1e-9);
    EXPECT_NEAR(relativeLuminance(rgb(0, 255, 0)), 0.7152, 1e-9);
    EXPECT_NEAR(relativeLuminance(rgb(0, 0, 255)), 0.0722, 1e-9);
    EXPECT_NEAR(relativeLuminance(rgb(128, 128, 128)), 0.21586, 1e-5);
    // #777 on white falls just short of 4.5:1; red against blue reads the same either way round.
    EXPECT_NEAR(contrastRatio(rgb(0x77, 0x77, 0x77), kWhite), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(rgb(255, 0, 0), rgb(0, 0, 255)), contrastRatio(rgb(0, 0, 255), rgb(255, 0, 0)), 1e-12);
    EXPECT_NEAR(contrastRatio(rgb(255, 0, 0), rgb(0, 0, 255)), 2.149, 0.001);
}

TEST(ThemeContrast, TextsAndButtonsReadInTheNewLooks)
{
    struct Pair {
        Theme theme;
        const char* name;
        Colour fore;
        Colour back;
        double least;
    };
    const ThemeColours dark = themeColours(Theme::Dark);
    const ThemeColours high = themeColours(Theme::HighContrast);
    const std::vector<Pair> pairs{
        {Theme::Dark, "body text on page", dark.bodyText, dark.page, 4.5},
        {Theme::Dark, "short help on page", dark.shortHelp, dark.page, 4.5},
        {Theme::Dark, "body text on message", dark.bodyText, dark.message, 4.5},
        {Theme::Dark, "short help on message", dark.shortHelp, dark.message, 4.5},
        {Theme::Dark, "label on button", dark.bodyText, dark.buttonFace, 4.5},
        {Theme::Dark, "label on XTRA button", dark.bodyText, dark.buttonFaceXtra, 4.5},
        {Theme::Dark, "outline on button", dark.buttonOutline, dark.buttonFace, 3.0},
        {Theme::Dark, "outline on XTRA button", dark.buttonOutlineXtra, dark.buttonFaceXtra, 3.0},
        {Theme::HighContrast, "body text on page", high.bodyText, high.page, 7.0},
        {Theme::HighContrast, "short help on page", high.shortHelp, high.page, 7.0},
        {Theme::HighContrast, "body text on message", high.bodyText, high.message, 7.0},
        {Theme::HighContrast, "short help on message", high.shortHelp, high.message, 7.0},
        {Theme::HighContrast, "label on button", high.bodyText, high.buttonFace, 4.5},
        {Theme::HighContrast, "label on XTRA button", high.bodyText, high.buttonFaceXtra, 4.5},
        {Theme::HighContrast, "outline on button", high.buttonOutline, high.buttonFace, 4.5},
        {Theme::HighContrast, "outline on XTRA button", high.buttonOutlineXtra, high.buttonFaceXtra, 4.5},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(contrastRatio(p.fore, p.back), p.least)
            << (p.theme == Theme::Dark ? "dark: " : "high contrast: ") << p.name;
}

TEST(ThemeContrast, HighContrastIsBlackAndWhiteAndOneAccent)
{
    const ThemeColours c = themeColours(Theme::HighContrast);
    std::vector<Colour> others;
    for (Colour used : {c.page, c.message, c.shortHelp, c.bodyText, c.buttonFace, c.buttonFaceXtra, c.buttonOutline,
                        c.buttonOutlineXtra, c.litLine.colour, c.litFill.colour, c.wayArrow.colour,
                        c.cursorUnder.colour, c.cursorLine.colour, c.hintUnder.colour, c.hintDashes.colour})
        if (used != kBlack && used != kWhite && std::find(others.begin(), others.end(), used) == others.end())
            others.push_back(used);
    EXPECT_EQ(others.size(), 1u);
    // The two buttons look alike but for the outline, which must then tell them apart.
    EXPECT_NE(c.buttonOutline, c.buttonOutlineXtra);
}

TEST(ThemeVision, BlackAndWhiteStayAsTheyAre)
{
    for (Vision v : {Vision::Normal, Vision::Greyscale, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        EXPECT_EQ(simulateVision(kBlack, v), kBlack) << static_cast<int>(v);
        EXPECT_EQ(simulateVision(kWhite, v), kWhite) << static_cast<int>(v);
    }
}

TEST(ThemeVision, WhatEachViewerLoses)
{
    const Colour red = rgb(255, 0, 0);
    EXPECT_EQ(simulateVision(red, Vision::Normal), red);
    EXPECT_LT(relativeLuminance(simulateVision(red, Vision::Protanopia)), 0.6 * relativeLuminance(red));

    // Greyscale keeps the luminance and nothing else.
    for (Colour c : {red, kSkyBlueBrush, kPinkBrush, kShortHelpText}) {
        const Colour grey = simulateVision(c, Vision::Greyscale);
        EXPECT_EQ(redOf(grey), greenOf(grey));
        EXPECT_EQ(greenOf(grey), blueOf(grey));
        EXPECT_NEAR(relativeLuminance(grey), relativeLuminance(c), 0.005);
    }

    // Red and green, far apart to most, come close for the red-green blind but not for the blue-blind.
    const Colour green = rgb(0, 160, 0);
    const auto gap = [&](Vision v) {
        const Colour a = simulateVision(red, v);
        const Colour b = simulateVision(green, v);
        return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) + std::abs(blueOf(a) - blueOf(b));
    };
    EXPECT_LT(gap(Vision::Protanopia), gap(Vision::Normal) / 3);
    EXPECT_LT(gap(Vision::Deuteranopia), gap(Vision::Normal) / 3);
    EXPECT_GT(gap(Vision::Tritanopia), gap(Vision::Normal) / 2);
}

} // namespace
} // namespace tamri
