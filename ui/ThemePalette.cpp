/*
 * Turns the game's theme colours into a Qt palette. Dark and high contrast each fill one flat set
 * of colours, partly from themeColours and partly from fixed RGB values, and a shared builder
 * spreads that set over the palette's roles. Any other theme falls through to the caller's
 * palette.
 */
#include "ui/ThemePalette.h"

#include "ui/DrawingTypes.h"

namespace tamri {
namespace {

// Filled by position, and every field is a QColor, so reordering fields or arguments still
// compiles but puts colours in the wrong roles.
struct PaletteColours {
    QColor window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText, link,
        disabledText;
};

QPalette paletteOf(const PaletteColours& c)
{
    // The bevels and frames the style draws are worked out from the button and window colours.
    QPalette palette(c.button, c.window);
    palette.setColor(QPalette::WindowText, c.windowText);
    palette.setColor(QPalette::Base, c.base);
    palette.setColor(QPalette::AlternateBase, c.alternateBase);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::ButtonText, c.buttonText);
    palette.setColor(QPalette::BrightText, c.text);
    palette.setColor(QPalette::Highlight, c.highlight);
    palette.setColor(QPalette::HighlightedText, c.highlightedText);
    palette.setColor(QPalette::Link, c.link);
    palette.setColor(QPalette::LinkVisited, c.link);
    palette.setColor(QPalette::ToolTipBase, c.base);
    palette.setColor(QPalette::ToolTipText, c.text);
    palette.setColor(QPalette::PlaceholderText, c.disabledText);
    // Must follow the calls above: setColor without a group writes every group, so it would
    // overwrite these disabled shades.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.disabledText);
    return palette;
}

} // namespace

QPalette themePalette(Theme theme, const QPalette& classic)
{
    const ThemeColours colours = themeColours(theme);
    switch (theme) {
    case Theme::Dark:
        return paletteOf({toQColor(colours.message), toQColor(colours.bodyText), toQColor(colours.page),
                          QColor(52, 52, 62), toQColor(colours.bodyText), QColor(60, 60, 70),
                          toQColor(colours.bodyText), toQColor(colours.buttonFace), QColor(255, 255, 255),
                          toQColor(colours.buttonOutline), QColor(150, 150, 156)});
    // Highlight and link share shortHelp, and highlighted text takes the page colour to stand out
    // against it. Window, base and button are all the page colour too.
    case Theme::HighContrast:
        // Black and white, and the one accent where something is chosen.
        return paletteOf({toQColor(colours.page), toQColor(colours.bodyText), toQColor(colours.page),
                          QColor(28, 28, 28), toQColor(colours.bodyText), toQColor(colours.page),
                          toQColor(colours.bodyText), toQColor(colours.shortHelp), toQColor(colours.page),
                          toQColor(colours.shortHelp), QColor(170, 170, 170)});
    case Theme::Classic:
        break;
    }
    return classic;
}

} // namespace tamri
