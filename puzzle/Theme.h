#pragma once
#include "puzzle/Colour.h"

#include <optional>
#include <string_view>

namespace tamri {

// The looks the game can be drawn in.
enum class Theme { Classic, Dark, HighContrast };

// What the player picked; kept under Appearance/Theme by these names: system, classic, dark, highContrast.
enum class ThemeChoice { System, Classic, Dark, HighContrast };

std::optional<ThemeChoice> themeChoiceFromName(std::string_view name);
std::string_view themeChoiceName(ThemeChoice choice);

// The desktop portal's color-scheme setting.
enum class ColorScheme { NoPreference, Dark, Light };

// The portal sends 0, 1 or 2; a value it may add later is taken as no preference.
ColorScheme colorSchemeFromPortal(int value);

// What the desktop asks of the game's look, as far as it says.
struct DesktopLook {
    ColorScheme scheme = ColorScheme::NoPreference;
    bool highContrast = false;
};

Theme resolveTheme(ThemeChoice choice, DesktopLook desktop);

// A colour laid over the board, with its opacity (0 clear to 255 solid).
struct MarkColour {
    Colour colour = 0;
    int alpha = 255;
    friend bool operator==(const MarkColour&, const MarkColour&) = default;
};

struct ThemeColours {
    Colour page = 0;               // the home and help pages
    Colour message = 0;            // behind messages
    Colour shortHelp = 0;          // short help and load messages
    Colour bodyText = 0;           // help text and the difficulty button's label
    Colour buttonFace = 0;         // difficulty button, EASY to HARD
    Colour buttonFaceXtra = 0;
    Colour buttonOutline = 0;
    Colour buttonOutlineXtra = 0;
    MarkColour litUnder;           // the lit stripe's cells: a line over a wider underlay
    MarkColour litLine;
    MarkColour litFill;
    MarkColour arrowUnder;         // which way the stripe's picture moves, edged dark
    MarkColour wayArrow;
    MarkColour cursorUnder;        // the keyboard's cell: a line over a wider underlay
    MarkColour cursorLine;
    MarkColour hintUnder;          // the hint: dashes over an underlay that keeps them seen on any picture
    MarkColour hintDashes;
    friend bool operator==(const ThemeColours&, const ThemeColours&) = default;
};

ThemeColours themeColours(Theme theme);

// WCAG 2: luminance of the linearised sRGB channels, and (lighter + 0.05) / (darker + 0.05).
double relativeLuminance(Colour c);
double contrastRatio(Colour a, Colour b);

enum class Vision { Normal, Greyscale, Protanopia, Deuteranopia, Tritanopia };

// How a colour looks to a viewer with no cone of one kind (Machado, Oliveira and Fernandes 2009,
// severity 1), worked out in linear RGB; greyscale keeps the luminance alone.
Colour simulateVision(Colour c, Vision vision);

} // namespace tamri
