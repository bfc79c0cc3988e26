#pragma once
#include "puzzle/Clock.h"
#include "puzzle/Translation.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace tamri {

// The core's phrases through Qt's translators, as every other text of the game goes.
class QtLanguage final : public Language {
public:
    std::string text(Phrase phrase) const override;
    std::string counted(Phrase phrase, int count) const override;
};

// The language the game speaks: its own translation and Qt's, for the standard dialogs.
class Translations {
public:
    Translations() = default;
    Translations(Translations&& other) noexcept;
    Translations& operator=(Translations&&) = delete;
    ~Translations();

    // The first of the player's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as Qt reads
    // them) that the game has a translation for; none when English comes first, or under the C
    // and POSIX locales, as gettext does.
    static Translations forSystem();
    // The same for a locale's list of languages, most wanted first ("de-DE", "fr").
    static Translations forLanguages(const QStringList& languages);

    // Puts the translators into the application and the core's texts through them, until
    // uninstall(); the translators live as long as this object.
    void install();
    void uninstall();

    // The chosen translation's locale, "de_DE"; empty while the game speaks English.
    QString localeName() const { return m_localeName; }
    bool english() const { return m_localeName.isEmpty(); }

private:
    QString m_localeName;
    std::unique_ptr<QTranslator> m_game;
    std::unique_ptr<QTranslator> m_qt;
    bool m_installed = false;
};

// The date and time the title shows: in English the form it has always had, month/day/two-digit
// year and 24-hour time; under an installed translation the locale's short form, the system's own
// where it speaks the translation's language.
std::string titleDate(Seconds time);

// The names of the game's translations, as embedded: "de", "es", "fr", "pt_BR".
QStringList availableTranslations();

} // namespace tamri
