#pragma once
#include "puzzle/CalendarDate.h"
#include "puzzle/Clock.h"
#include "puzzle/ScreenState.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tamri {

// The date and time as the C library's "%c" writes them in its default locale:
// month/day/two-digit year, a space, 24-hour time with seconds ("12/15/26 23:49:09").
std::string dateText(const std::tm& time);
// The same for a time value, in local time.
std::string localDateText(Seconds time);

// At every paint: m_strNow, the notice line and the title. The caller puts m_strTitle on the window.
void refreshTitle(Texts& texts, std::string now);
// m_strTitle from its three parts, after the file name or the difficulty part changed.
void rebuildTitle(Texts& texts);
// The title names the picture of a game, and the day for a day's puzzle.
void nameGame(Texts& texts, std::string_view pathName, const std::optional<CalendarDate>& daily);
// The title stops naming a picture: at a game's end, after a refusal, at File New.
void forgetFileName(Texts& texts);

} // namespace tamri
