#include "puzzle/Theme.h"

#include "puzzle/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tamri {
namespace {

constexpr std::array<std::pair<ThemeChoice, std::string_view>, 4> kChoiceNames{{
    {ThemeChoice::System, "system"},
    {ThemeChoice::Classic, "classic"},
    {ThemeChoice::Dark, "dark"},
    {ThemeChoice::HighContrast, "highContrast"},
}};

// The board's marks. Each is a light line over a dark one, so that one of the two stands out from
// any picture, even one painted in the mark's own colour.
constexpr MarkColour kDarkUnder{rgb(0, 0, 0), 200};
constexpr MarkColour kGoldLine{rgb(255, 215, 0), 255};
constexpr MarkColour kWhiteVeil{rgb(255, 255, 255), 60};
constexpr MarkColour kWhiteArrow{rgb(255, 255, 255), 230};
constexpr MarkColour kCursorLine{rgb(255, 255, 255), 255};
constexpr MarkColour kHintUnder{rgb(0, 0, 0), 210};
constexpr MarkColour kCyanDashes{rgb(0, 230, 255), 255};

constexpr ThemeColours kClassic{
    kCreamBrush, kWhiteBrush, kShortHelpText, kBlackText, kSkyBlueBrush, kPinkBrush, kBluePen, kRedPen,
    kDarkUnder,  kGoldLine,   kWhiteVeil,     kDarkUnder,   kWhiteArrow, kDarkUnder, kCursorLine, kHintUnder,
    kCyanDashes,
};

// Light text on a dark page; the button keeps blue for EASY to HARD and pink for XTRA, deep enough
// that the light label reads on it. The marks lie over the picture, not the page, so they stay.
constexpr ThemeColours kDark{
    rgb(30, 30, 36),    // page
    rgb(44, 44, 52),    // message
    rgb(255, 128, 214), // short help
    rgb(236, 236, 236), // body text
    rgb(26, 74, 140),   // button face
    rgb(128, 36, 84),   // button face, XTRA
    rgb(150, 200, 255), // button outline
    rgb(255, 156, 190), // button outline, XTRA
    kDarkUnder,         kGoldLine,  kWhiteVeil, kDarkUnder, kWhiteArrow, kDarkUnder, kCursorLine, kHintUnder,
    kCyanDashes,
};

// Black and white and one accent, yellow, which stands out from both the page and the picture's marks.
constexpr Colour kHcBlack = rgb(0, 0, 0);
constexpr Colour kHcWhite = rgb(255, 255, 255);
constexpr Colour kHcAccent = rgb(255, 255, 0);
constexpr ThemeColours kHighContrast{
    kHcBlack,          // page
    kHcBlack,          // message
    kHcAccent,         // short help
    kHcWhite,          // body text
    kHcBlack,          // button face
    kHcBlack,          // button face, XTRA: told apart by its outline
    kHcWhite,          // button outline
    kHcAccent,         // button outline, XTRA
    {kHcBlack, 255},   // lit underlay
    {kHcAccent, 255},  // lit line
    {kHcWhite, 60},    // lit fill
    {kHcBlack, 255},   // arrow underlay
    {kHcWhite, 255},   // way arrow
    {kHcBlack, 255},   // cursor underlay
    {kHcWhite, 255},   // cursor line
    {kHcBlack, 255},   // hint underlay
    {kHcAccent, 255},  // hint dashes
};

double linearise(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int encode(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(v * 255.0));
}

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kProtanopia{{
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
}};
constexpr Matrix kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};
constexpr Matrix kTritanopia{{
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
}};

Colour transform(Colour c, const Matrix& m)
{
    const std::array<double, 3> in{linearise(redOf(c)), linearise(greenOf(c)), linearise(blueOf(c))};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = encode(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return rgb(out[0], out[1], out[2]);
}

} // namespace

std::optional<ThemeChoice> themeChoiceFromName(std::string_view name)
{
    for (const auto& [choice, text] : kChoiceNames)
        if (text == name)
            return choice;
    return std::nullopt;
}

std::string_view themeChoiceName(ThemeChoice choice)
{
    for (const auto& [known, text] : kChoiceNames)
        if (known == choice)
            return text;
    return kChoiceNames.front().second;
}

ColorScheme colorSchemeFromPortal(int value)
{
    switch (value) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::NoPreference;
    }
}

Theme resolveTheme(ThemeChoice choice, DesktopLook desktop)
{
    switch (choice) {
    case ThemeChoice::Classic:
        return Theme::Classic;
    case ThemeChoice::Dark:
        return Theme::Dark;
    case ThemeChoice::HighContrast:
        return Theme::HighContrast;
    case ThemeChoice::System:
        break;
    }
    if (desktop.highContrast)
        return Theme::HighContrast;
    return desktop.scheme == ColorScheme::Dark ? Theme::Dark : Theme::Classic;
}

ThemeColours themeColours(Theme theme)
{
    switch (theme) {
    case Theme::Dark:
        return kDark;
    case Theme::HighContrast:
        return kHighContrast;
    case Theme::Classic:
        break;
    }
    return kClassic;
}

double relativeLuminance(Colour c)
{
    return 0.2126 * linearise(redOf(c)) + 0.7152 * linearise(greenOf(c)) + 0.0722 * linearise(blueOf(c));
}

double contrastRatio(Colour a, Colour b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour simulateVision(Colour c, Vision vision)
{
    switch (vision) {
    case Vision::Greyscale: {
        const int grey = encode(relativeLuminance(c));
        return rgb(grey, grey, grey);
    }
    case Vision::Protanopia:
        return transform(c, kProtanopia);
    case Vision::Deuteranopia:
        return transform(c, kDeuteranopia);
    case Vision::Tritanopia:
        return transform(c, kTritanopia);
    case Vision::Normal:
        break;
    }
    return c;
}

} // namespace tamri
