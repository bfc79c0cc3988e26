#include "puzzle/HelpTexts.h"

#include "BuildInfo.h"
#include "puzzle/PadNames.h"
#include "puzzle/SampleSizes.h"
#include "puzzle/Translation.h"

#include <string>

namespace tamri {

namespace {

std::string padShortHelp(PadFamily pad)
{
    return withArguments(
        translated(TAMRI_TRANSLATABLE("HelpTexts", "To play, press %1, pick a picture with the D-pad and press %1 again.\n"
                                                   "For the pictures, the instructions and more, press %2.\n"
                                                   "To clear the instructions, press %3; that menu brings them back.\n"
                                                   "To go to the next or previous page, press the D-pad right or left.\n"
                                                   "To quit a game or to exit, choose Give Up This Game or Quit in that menu.")),
        {buttonName(pad, PadButton::South), buttonName(pad, PadButton::Start), buttonName(pad, PadButton::East)});
}

std::string padParagraph(PadFamily pad)
{
    return withArguments(
        translated(TAMRI_TRANSLATABLE(
            "HelpTexts",
            "Controller: %1 changes the difficulty on the home page. The D-pad or the left stick moves a cell "
            "along the stripes, %2 and %3 turn its row stripe up-left and down-right, %4 and %5 turn its "
            "column stripe down-left and up-right, and the right stick pushed to a diagonal turns that way. "
            "Hold %6 to see the whole picture; %7 lights a stripe that is out of place, as H does. %8 opens "
            "the controller's menu and %9 goes back.")),
        {buttonName(pad, PadButton::Back), buttonName(pad, PadButton::LeftShoulder),
         buttonName(pad, PadButton::RightShoulder), axisName(pad, PadAxis::LeftTrigger),
         axisName(pad, PadAxis::RightTrigger), buttonName(pad, PadButton::West), buttonName(pad, PadButton::North),
         buttonName(pad, PadButton::Start), buttonName(pad, PadButton::East)});
}

} // namespace

std::string shortHelpText(std::optional<PadFamily> pad)
{
    if (pad)
        return padShortHelp(*pad);
    return translated(TAMRI_TRANSLATABLE("HelpTexts", "To play, click on File, then on Open, look for your picture and open it.\n"
           "To print the instructions, press the Ctrl and P keys.\n"
           "To clear the instructions, press the space bar; to get them back, press F1.\n"
           "To go to the next or previous page, press Page Down or Page Up.\n"
           "To quit a game, press the End key. To exit, press the Alt and F4 keys."));
}

std::string helpPageOne()
{
    // A phrase per paragraph, so that a translator meets a page in parts.
    return translated(TAMRI_TRANSLATABLE("HelpTexts", "Welcome to TAMRI (Tamriscope). Play with any picture you have: a photo or a picture in "
           "JPEG, PNG, WebP, GIF, TIFF or BMP format, on your disk or on any other medium your "
           "computer can reach. A photo larger than the screen is first reduced to it, keeping its "
           "shape, and a small picture is enlarged. Then the game fits the picture to its game area "
           "by dropping or inserting whole rows and columns: the width may change by up to about a "
           "third, the height by a little more. A picture whose shape is further from the game "
           "area's, such as a portrait photo, a square or a panorama, is shown whole in the middle "
           "over a blurred copy of itself; Picture Shape in the File menu can cut out its centred "
           "part instead, or refuse it. The closer the picture is to the game area, the less it is "
           "distorted.")) +
           "\n\n" +
           translated(TAMRI_TRANSLATABLE("HelpTexts", "Select a picture through the File entry of the menu bar, either from the list of "
           "recently used files or with Open, or drop it on the window. The picture is shown for "
           "about three seconds so that you can remember it, and is then scrambled into a series of "
           "diagonal stripes. Drag the stripes, or turn them with the keys of page 2, until the "
           "picture is whole again. At the end a gong sounds and your score is shown: the ratio of "
           "the least possible number of moves to the moves you actually made, as a percentage, "
           "multiplied by the difficulty (easy 1, medium 2, hard 4, xtra 5), with the time the game "
           "took and your best for the picture. In XTRA mode the stripes must be shifted back in "
           "the reverse of the order the computer used to scramble them: the last stripe first, "
           "then the second last, and so on. Sometimes it is obvious which stripe is on top and "
           "which is below; sometimes it is hard to tell. Shifting in the wrong order is likely to "
           "make the puzzle unsolvable. Sometimes the only way to tell whether a stripe is on top is "
           "to move it: a stripe on top vanishes completely once it reaches its correct position, "
           "and when that does not happen, back out your moves. Start with simple pictures or "
           "patterns, such as the sample pictures that come with the game, to get a feel for it. "
           "During or after a game F1 shows these instructions and Ctrl+P prints them. A click on "
           "the round button near the bottom right corner (blue, or pink at XTRA) changes the "
           "difficulty. During a game the title bar shows the picture's file name and the "
           "difficulty. At the end of a game a summary of your performance is shown; high and low "
           "records are shown once 10 games have been played."));
}

std::string helpPageTwo(std::string_view screenAdvice, bool withHelpKeys, std::optional<PadFamily> pad)
{
    // The sizes as the sample generator makes them: "800x600, ... and 1920x1080".
    static_assert(kSampleSizes.size() == 6, "the page speaks of six sizes");
    const auto sizeName = [](Size size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy); };
    std::string sizes = sizeName(kSampleSizes[0]);
    for (std::size_t i = 1; i + 1 < kSampleSizes.size(); ++i)
        sizes += ", " + sizeName(kSampleSizes[i]);
    sizes = withArguments(translated(TAMRI_TRANSLATABLE("HelpTexts", "%1 and %2")), {sizes, sizeName(kSampleSizes.back())});
    std::string samples = withArguments(
        translated(TAMRI_TRANSLATABLE(
            "HelpTexts",
            "Sample pictures: the game comes with four sample pictures, Balloons, Lighthouse, Mosaic and "
            "Garden, each in six sizes named for the screen they suit (for example "
            "balloons-1024x768.bmp): %1. "
            "They are installed with the game in share/tamri/samples, where the Open dialog starts.")),
        {sizes});
    samples += " " + (screenAdvice.empty() ? translated(TAMRI_TRANSLATABLE("HelpTexts", "Pick the size nearest your screen."))
                                           : std::string(screenAdvice));
    return translated(TAMRI_TRANSLATABLE("HelpTexts", "Here are some tips for playing with pictures of your own.")) +
           "\n\n" +
           translated(TAMRI_TRANSLATABLE(
               "HelpTexts",
               "Screen size: the game fits the picture you choose to its game area by shrinking or "
               "stretching its width and its height, and the more a picture is changed, the worse its "
               "quality. For example, on a game area of 1280 by 800 a picture of 960 by 900 must be "
               "stretched by 33% in width and shrunk by about 11% in height, which may distort it too "
               "much. Use a picture whose shape is closer to the game area's; any other is shown whole "
               "between blurred sides, or cut or refused, as Picture Shape in the File menu says.")) +
           "\n\n" +
           translated(TAMRI_TRANSLATABLE(
               "HelpTexts",
               "Format: the game reads JPEG, PNG, WebP, GIF (the first frame), TIFF and every kind of "
               "BMP. A photo's orientation is applied, and transparent parts show white.")) +
           "\n\n" + samples + "\n\n" +
           (pad ? padParagraph(*pad)
                : translated(TAMRI_TRANSLATABLE(
                      "HelpTexts",
                      "Keys: D changes the difficulty on the home page. Without the mouse, the arrow keys move "
                      "a cell along the stripes, Q and C turn its row stripe up-left and down-right, Z and E "
                      "turn its column stripe down-left and up-right. Hold P or the right mouse button to see "
                      "the whole picture. Ctrl+R shows your records; Ctrl+M turns the sound off and on."))) +
           "\n\n" +
           (withHelpKeys ? translated(TAMRI_TRANSLATABLE(
                               "HelpTexts",
                               "Stuck? H lights a stripe that is out of place, H again shows which way it turns, "
                               "and a third H makes the move for you; a solve with such a move sets no best. Ctrl+Z "
                               "takes back the last move and Ctrl+Shift+Z or Ctrl+Y makes it again. Each counts as "
                               "a move.")) +
                               "\n\n"
                         : std::string()) +
           translated(TAMRI_TRANSLATABLE(
               "HelpTexts",
               "TAMRI is made by the TAMRI developers.\n"
               "Copyright (C) 2026 the TAMRI developers.\n"
               "Free software under the GNU General Public License, version 3 or later; see the README."));
}

std::string makerInfoText()
{
    return "\n\n" + withArguments(translated(TAMRI_TRANSLATABLE(
                                      "HelpTexts",
                                      "TAMRI, the diamond-stripe picture puzzle, Version %1, is made and maintained "
                                      "by the TAMRI developers, Copyright (C) 2026. You may play, share and change "
                                      "it freely; the README that comes with the game tells the details and where "
                                      "to report a problem.")),
                                  {kGameLabel});
}

std::string makerNotice()
{
    return translated(TAMRI_TRANSLATABLE("HelpTexts", "TAMRI (C) 2026 the TAMRI developers"));
}

} // namespace tamri
