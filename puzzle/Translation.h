#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace tamri {

// A text the player reads, as written in English, with the context its translations are filed
// under. The core builds its texts from phrases; which language they come out in is the program's
// choice, made once at start-up (see setLanguage).
struct Phrase {
    const char* context;
    const char* source;
};

// Marks a phrase for Qt's lupdate, which reads these as QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP (the build passes the aliases), so the core stays free of Qt headers. A
// counted phrase holds "%n"; translators give each plural form of their language, and English
// takes its own from "(s)": "%n Game(s)" reads "1 Game" and "3 Games".
#define TAMRI_TRANSLATABLE(context, text) (::tamri::Phrase{context, text})
#define TAMRI_TRANSLATABLE_COUNTED(context, text) (::tamri::Phrase{context, text})

// Where the program's translations come from; the core only asks.
class Language {
public:
    virtual ~Language() = default;
    virtual std::string text(Phrase phrase) const = 0;
    // The phrase for this count, "%n" replaced by it.
    virtual std::string counted(Phrase phrase, int count) const = 0;
};

// The phrases as written.
class English final : public Language {
public:
    std::string text(Phrase phrase) const override;
    std::string counted(Phrase phrase, int count) const override;
};

// The language of every text the core makes from now on; null goes back to English. The program
// sets it before it builds its first texts, as Qt's own translators are for the whole process.
void setLanguage(const Language* language);

// A phrase in the current language.
std::string translated(Phrase phrase);
std::string translatedCounted(Phrase phrase, int count);

// "%1" to "%9" replaced by the arguments in one pass, so an argument's own text is never read
// again: what QString::arg does for the translations, without Qt.
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace tamri
