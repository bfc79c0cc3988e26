/*
 * Chooses the screen to paint, either from the news of an opened picture or from the state when
 * there is no news. In both, the load status decides first.
 */
#include "puzzle/Screens.h"

namespace tamri {

Screen screenForNews(const PictureNews& news)
{
    // A picture refused as too big or too small is told so even when its name is not read either;
    // the name counts only for the other two statuses.
    switch (news.status) {
    case LoadStatus::TooBig:
        return Screen::TooBig;
    case LoadStatus::TooSmall:
        return Screen::TooSmall;
    case LoadStatus::Accepted:
        return news.nameRead ? Screen::NewGame : Screen::WrongExtension;
    case LoadStatus::OutOfRange:
        return news.nameRead ? Screen::SizeOutOfRange : Screen::WrongExtension;
    }
    return Screen::HomePage;
}

Screen screenForRedraw(const GameState& state)
{
    const GameCourse& course = state.position.course;
    // A refusal returns before the course is looked at, so it covers a game still in play.
    switch (state.ui.flags.m_nLoadStatus) {
    case LoadStatus::TooBig:
        return Screen::TooBig;
    case LoadStatus::TooSmall:
        return Screen::TooSmall;
    case LoadStatus::OutOfRange:
        return Screen::SizeOutOfRange;
    case LoadStatus::Accepted:
        break;
    }
    // A paint while the picture is still shown whole chooses its scramble again.
    if (course.m_bPreviewTimer)
        return Screen::NewGame;
    return course.m_bGameOn ? Screen::Board : Screen::HomePage;
}

bool startsGame(const PictureNews& news)
{
    return screenForNews(news) == Screen::NewGame;
}

} // namespace tamri
