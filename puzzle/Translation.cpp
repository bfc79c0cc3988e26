#include "puzzle/Translation.h"

#include <vector>

namespace tamri {
namespace {

const Language* g_language = nullptr;

const Language& currentLanguage()
{
    static const English english;
    return g_language ? *g_language : english;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

std::string English::text(Phrase phrase) const
{
    return phrase.source;
}

std::string English::counted(Phrase phrase, int count) const
{
    std::string text = phrase.source;
    replaceAll(text, "(s)", count == 1 ? "" : "s");
    replaceAll(text, "%n", std::to_string(count));
    return text;
}

void setLanguage(const Language* language)
{
    g_language = language;
}

std::string translated(Phrase phrase)
{
    return currentLanguage().text(phrase);
}

std::string translatedCounted(Phrase phrase, int count)
{
    return currentLanguage().counted(phrase, count);
}

std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            result += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace tamri
