#include "puzzle/TitleText.h"

#include "BuildInfo.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/Translation.h"

#include <array>

namespace tamri {

std::string dateText(const std::tm& time)
{
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%m/%d/%y %H:%M:%S", &time);
    return std::string(text.data(), length);
}

std::string localDateText(Seconds time)
{
    const auto value = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&value, &local) == nullptr)
        return {};
    return dateText(local);
}

void refreshTitle(Texts& texts, std::string now)
{
    texts.m_strNow = std::move(now);
    texts.m_strNoticeLine = withArguments(translated(TAMRI_TRANSLATABLE("TitleText", "%1 -- %2 -- Version %3")),
                                          {makerNotice(), texts.m_strNow, kGameLabel});
    rebuildTitle(texts);
}

void nameGame(Texts& texts, std::string_view pathName, const std::optional<CalendarDate>& daily)
{
    texts.m_strFileName = " -- ";
    if (daily)
        texts.m_strFileName += withArguments(translated(TAMRI_TRANSLATABLE("TitleText", "Daily Puzzle %1")),
                                             {formatDate(*daily)}) + " -- ";
    texts.m_strFileName += pathName;
    rebuildTitle(texts);
}

void forgetFileName(Texts& texts)
{
    texts.m_strFileName = std::string(" "); // a move: GCC 12 misreads assign(" ") at -O3
    rebuildTitle(texts);
}

void rebuildTitle(Texts& texts)
{
    texts.m_strTitle = texts.m_strNoticeLine + texts.m_strFileName + texts.m_strDifficulty;
}

} // namespace tamri
