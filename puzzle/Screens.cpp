#include "puzzle/Screens.h"

namespace tamri {

Screen chooseScreen(const PictureNews& news, bool nameRead, bool gameOn)
{
    const LoadStatus status = news.status;
    const bool sizeRefused = status == LoadStatus::TooSmall || status == LoadStatus::TooBig;
    if (news.newPicture && !sizeRefused && !nameRead)
        return Screen::WrongExtension;
    if (status == LoadStatus::TooBig)
        return Screen::TooBig;
    if (status == LoadStatus::TooSmall)
        return Screen::TooSmall;
    if (news.newPicture && status == LoadStatus::Accepted)
        return Screen::NewGame;
    if (status == LoadStatus::OutOfRange)
        return Screen::SizeOutOfRange;
    if (status == LoadStatus::Accepted && gameOn)
        return Screen::Board;
    return Screen::HomePage;
}

bool startsGame(const PictureNews& news, bool nameRead)
{
    return chooseScreen(news, nameRead, false) == Screen::NewGame;
}

bool takesPictureUp(Screen screen)
{
    return screen == Screen::WrongExtension || screen == Screen::SizeOutOfRange;
}

} // namespace tamri
