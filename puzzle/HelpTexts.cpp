#include "puzzle/HelpTexts.h"

#include "BuildInfo.h"

namespace tamri {

std::string_view shortHelpText()
{
    return "To play, click on File, then on Open, look for your picture and open it.\n"
           "To print the instructions, press the Ctrl and P keys.\n"
           "To clear the instructions, press the space bar; to get them back, press F1.\n"
           "To go to the next or previous page, press Page Down or Page Up.\n"
           "To quit a game, press the End key. To exit, press the Alt and F4 keys.";
}

std::string_view helpPageOne()
{
    return "Welcome to TAMRI (Tamriscope). The picture you play with can be on the hard disk, on a "
           "CD or on any other medium your PC can reach. It must have the .bmp extension and be 256 "
           "colours (8-bit) or 24-bit (true colour); a .jpg (JPEG) or .gif file can be opened in an "
           "image editor such as GIMP and saved as a .bmp file. The game enlarges or reduces a "
           "picture by as much as a quarter of its size: for example, a picture 1280 pixels wide by "
           "960 high can be enlarged for a display set to 1600 by 1200, or reduced for a display set "
           "to 1024 by 768. Set your display as close to the picture size as possible to keep "
           "distortion down, and for a 24-bit picture set the display's colours to at least that "
           "depth."
           "\n\n"
           "Select a picture through the File entry of the menu bar, either from the list of "
           "recently used files or with Open, as in any other desktop application. The picture is "
           "shown for about three seconds so that you can remember it, and is then scrambled into a "
           "series of diagonal stripes. Click and drag the stripes until the picture is whole again. "
           "At the end a gong sounds and your score is shown: the ratio of the least possible number "
           "of moves to the moves you actually made, as a percentage, multiplied by the difficulty "
           "(easy 1, medium 2, hard 4, xtra 5). In XTRA mode the stripes must be shifted back in the "
           "reverse of the order the computer used to scramble them: the last stripe first, then the "
           "second last, and so on. Sometimes it is obvious which stripe is on top and which is "
           "below; sometimes it is hard to tell. Shifting in the wrong order is likely to make the "
           "puzzle unsolvable. Sometimes the only way to tell whether a stripe is on top is to move "
           "it: a stripe on top vanishes completely once it reaches its correct position, and when "
           "that does not happen, back out your moves. Start with simple pictures or patterns, such "
           "as the sample pictures that come with the game, to get a feel for it. During or after a "
           "game F1 shows these instructions and Ctrl+P prints them. A click on the blue button near "
           "the bottom right corner changes the difficulty. During a game the title bar shows the "
           "picture's file name and the difficulty. At the end of a game a summary of your "
           "performance is shown; high and low records are shown once 10 games have been played.";
}

std::string_view helpPageTwo()
{
    return "Here are some tips for playing with pictures of your own."
           "\n\n"
           "Screen size: find out which screen size you like. The game fits the picture you choose "
           "to the screen by shrinking or stretching its width and its height, and the more a "
           "picture is changed, the worse its quality. For example, on a monitor set to 1280 by 800 "
           "a picture of 960 by 900 must be stretched by 33% in width and shrunk by about 11% in "
           "height, which may distort it too much; a setting of 1152 by 864 would fit it better. Or "
           "use a picture whose size is closer to your favourite monitor setting."
           "\n\n"
           "Format: pictures must be in .bmp format, 8-bit (256 colours) or 24-bit. To use a picture "
           "in another format, open it in an image editor such as GIMP and save a copy in the .bmp "
           "format (in GIMP, 'Export As' with the .bmp extension)."
           "\n\n"
           "Sample pictures: the game comes with four sample pictures, Balloons, Lighthouse, Mosaic "
           "and Garden, each in four sizes named for the screen they suit (for example "
           "balloons-1024x768.bmp): 800x600, 1024x768, 1280x1024 and 1600x1200. They are installed "
           "with the game in share/tamri/samples, where the Open dialog starts. Pick the size nearest "
           "your screen, and try a few combinations."
           "\n\n"
           "Monitor: the monitor itself matters a great deal. A wide-screen monitor of 1680 by 1050 "
           "set to 800 by 600 gives a poor picture, and a 1280 by 1024 monitor set to 1280 by 720 "
           "gives much distortion."
           "\n\n"
           "TAMRI is made by the TAMRI developers.\n"
           "Copyright (C) 2026 the TAMRI developers.\n"
           "Free to play, share and change; see the README for details.";
}

std::string makerInfoText()
{
    return "\n\n"
           "TAMRI, the diamond-stripe picture puzzle, Version " + std::string{kGameLabel} +
           ", is made and maintained by the "
           "TAMRI developers, Copyright (C) 2026. You may play, share and change it freely; the "
           "README that comes with the game tells the details and where to report a problem.";
}

std::string_view makerNotice()
{
    return "TAMRI (C) 2026 the TAMRI developers";
}

} // namespace tamri
