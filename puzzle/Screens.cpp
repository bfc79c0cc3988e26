#include "puzzle/Screens.h"

namespace tamri {

Screen chooseScreen(const PictureNews& news, bool gameOn)
{
    const int status = news.loadStatus;
    if (news.newPicture && status != 1 && status != 2 && !news.nameRead)
        return Screen::WrongExtension;
    if (status == 2)
        return Screen::TooBig;
    if (status == 1)
        return Screen::TooSmall;
    if (news.newPicture && status == 0)
        return Screen::NewGame;
    if (status == 3)
        return Screen::SizeOutOfRange;
    if (status == 0 && gameOn)
        return Screen::Board;
    return Screen::HomePage;
}

bool takesPictureUp(Screen screen)
{
    return screen == Screen::WrongExtension || screen == Screen::SizeOutOfRange;
}

} // namespace tamri
