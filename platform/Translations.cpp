#include "platform/Translations.h"

#include "puzzle/TitleText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>

#include <utility>

namespace tamri {
namespace {

const QString kCatalogFolder = QStringLiteral(":/i18n");
// The locale of the installed translation; empty in English. The title's date follows it.
QString g_installedLocale;

// What Qt hands back for a counted phrase no translator has: the source with its count.
QString untranslated(const char* source, int count)
{
    QString text = QString::fromUtf8(source);
    text.replace(QStringLiteral("%n"), QString::number(count));
    return text;
}

bool isEnglishOrC(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

std::string QtLanguage::text(Phrase phrase) const
{
    return QCoreApplication::translate(phrase.context, phrase.source).toStdString();
}

std::string QtLanguage::counted(Phrase phrase, int count) const
{
    const QString shown = QCoreApplication::translate(phrase.context, phrase.source, nullptr, count);
    // English has no catalogue of its own: its plural forms come from the phrase.
    if (shown == untranslated(phrase.source, count))
        return English().counted(phrase, count);
    return shown.toStdString();
}

Translations::Translations(Translations&& other) noexcept
    : m_localeName(std::move(other.m_localeName))
    , m_game(std::move(other.m_game))
    , m_qt(std::move(other.m_qt))
    , m_installed(std::exchange(other.m_installed, false))
{
}

Translations::~Translations()
{
    uninstall();
}

Translations Translations::forSystem()
{
    // The locale of the messages as the C library takes it, whether or not it has that locale:
    // under C or POSIX the player asked for no language, and LANGUAGE is not looked at.
    QByteArray messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (messages = qgetenv(variable); !messages.isEmpty())
            break;
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return {};
    return forLanguages(QLocale::system().uiLanguages());
}

Translations Translations::forLanguages(const QStringList& languages)
{
    Translations chosen;
    for (const QString& name : languages) {
        const QLocale locale(name);
        if (isEnglishOrC(locale))
            break;
        auto game = std::make_unique<QTranslator>();
        if (!game->load(locale, QStringLiteral("tamri"), QStringLiteral("_"), kCatalogFolder))
            continue;
        chosen.m_localeName = locale.name();
        chosen.m_game = std::move(game);
        // Qt's dialogs in the same language; a missing catalogue leaves them in English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            chosen.m_qt = std::move(qt);
        break;
    }
    return chosen;
}

void Translations::install()
{
    static const QtLanguage qtLanguage;
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    if (m_game)
        QCoreApplication::installTranslator(m_game.get());
    setLanguage(&qtLanguage);
    g_installedLocale = m_localeName;
    m_installed = true;
}

void Translations::uninstall()
{
    if (!m_installed)
        return;
    if (m_game)
        QCoreApplication::removeTranslator(m_game.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    setLanguage(nullptr);
    g_installedLocale.clear();
    m_installed = false;
}

std::string titleDate(Seconds time)
{
    if (g_installedLocale.isEmpty())
        return localDateText(time);
    const QLocale system = QLocale::system();
    const QLocale translation(g_installedLocale);
    const QLocale& shown = system.language() == translation.language() ? system : translation;
    return shown.toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat).toStdString();
}

QStringList availableTranslations()
{
    QStringList names;
    for (const QString& file : QDir(kCatalogFolder).entryList({QStringLiteral("tamri_*.qm")}, QDir::Files, QDir::Name))
        names.append(file.mid(6, file.size() - 6 - 3));
    return names;
}

} // namespace tamri
