// The translation files against the sources as they are now: lupdate, run again into copies of
// them, finds nothing new, gone or unfinished, and every translation keeps what the game and the
// player rely on: its placeholders, its line breaks, each plural form, the names of the keys and
// the menu's shortcuts.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace tamri {
namespace {

struct Message {
    QString context;
    QString source;
    QString type;          // the translation's type: empty once it is finished
    bool numerus = false;
    QStringList forms;     // the translation, or each of its plural forms
};

struct TranslationFile {
    QString name;
    QString language;
    std::vector<Message> messages;
};

QString readText(QXmlStreamReader& xml)
{
    // A carriage return is written as an element of its own; it counts as one character here.
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += u'\r';
    }
    return text;
}

TranslationFile readTranslations(const QString& path)
{
    TranslationFile file{QFileInfo(path).fileName(), {}, {}};
    QFile in(path);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&in);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"TS") {
            file.language = xml.attributes().value(QLatin1StringView("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}, xml.attributes().value(QLatin1StringView("numerus")) == u"yes", {}};
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"message")) {
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"source") {
                    message.source = readText(xml);
                } else if (xml.name() == u"translation") {
                    message.type = xml.attributes().value(QLatin1StringView("type")).toString();
                    if (!message.numerus)
                        message.forms.append(readText(xml));
                } else if (xml.name() == u"numerusform") {
                    message.forms.append(readText(xml));
                }
            }
            file.messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return file;
}

// The lines of one of the lists the build writes for this test.
QStringList listed(const char* name)
{
    QFile file(QStringLiteral(TAMRI_TRANSLATIONS_LISTS "/%1.txt").arg(QLatin1StringView(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The files as lupdate leaves them after refreshing copies of them from today's sources.
std::vector<TranslationFile> refreshedCopies()
{
    static QTemporaryDir folder;
    QStringList copies;
    for (const QString& path : listed("ts_files")) {
        const QString copy = folder.filePath(QFileInfo(path).fileName());
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy)) << path.toStdString();
        copies.append(copy);
    }
    QProcess lupdate;
    QStringList arguments = listed("lupdate_options");
    arguments << QStringLiteral("-I") << QStringLiteral(TAMRI_SOURCE_DIR)
              << QStringLiteral("@" TAMRI_TRANSLATIONS_LISTS "/translated_sources.txt") << QStringLiteral("-ts")
              << copies;
    lupdate.start(QStringLiteral(TAMRI_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    std::vector<TranslationFile> files;
    for (const QString& copy : copies)
        files.push_back(readTranslations(copy));
    return files;
}

const std::vector<TranslationFile>& files()
{
    static const std::vector<TranslationFile> refreshed = refreshedCopies();
    return refreshed;
}

std::string where(const TranslationFile& file, const Message& message)
{
    return (file.name + u' ' + message.context + QStringLiteral(": ") + message.source.left(60)).toStdString();
}

TEST(TranslationFiles, EveryLanguageIsListedAndComplete)
{
    ASSERT_EQ(files().size(), 4u);
    for (const TranslationFile& file : files()) {
        EXPECT_FALSE(file.language.isEmpty()) << file.name.toStdString();
        EXPECT_GT(file.messages.size(), 100u) << file.name.toStdString();
        for (const Message& message : file.messages) {
            // unfinished: new or changed in the sources; vanished or obsolete: gone from them.
            EXPECT_TRUE(message.type.isEmpty()) << where(file, message) << " is " << message.type.toStdString();
            EXPECT_GE(message.forms.size(), message.numerus ? 2 : 1) << where(file, message);
            for (const QString& form : message.forms)
                EXPECT_FALSE(form.trimmed().isEmpty()) << where(file, message);
        }
    }
}

// The contexts the program asks its translator for: a class's own (tamri::Class), a context a
// file declares for its texts, or one named where a text is marked.
QSet<QString> contextsInTheSources()
{
    static const QRegularExpression named(QStringLiteral(
        R"re((?:Q_DECLARE_TR_FUNCTIONS\(|translate\(|QT_TRANSLATE_NOOP\(|TAMRI_TRANSLATABLE(?:_COUNTED)?\()"?([\w:]+)"?)re"));
    static const QRegularExpression qobject(QStringLiteral(R"(class\s+(\w+)\b[^;{]*\{\s*Q_OBJECT)"));
    QSet<QString> contexts;
    for (const QString& path : listed("translated_sources")) {
        QFile source(path);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(source.readAll());
        for (const QRegularExpressionMatch& match : named.globalMatch(text))
            contexts.insert(match.captured(1));
        for (const QRegularExpressionMatch& match : qobject.globalMatch(text))
            contexts.insert(QStringLiteral("tamri::") + match.captured(1));
    }
    return contexts;
}

// lupdate can file a text under a context the program never asks for (a helper struct's name
// rather than the context it declares); such a translation is complete and never shown.
TEST(TranslationFiles, EveryContextIsOneTheProgramAsksFor)
{
    const QSet<QString> asked = contextsInTheSources();
    for (const QString& path : listed("ts_files"))
        for (const TranslationFile file = readTranslations(path); const Message& message : file.messages)
            EXPECT_TRUE(asked.contains(message.context)) << where(file, message);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured());
    return found;
}

TEST(TranslationFiles, TranslationsKeepWhatTheGameFillsInAndLaysOut)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    for (const TranslationFile& file : files()) {
        for (const Message& message : file.messages) {
            for (const QString& form : message.forms) {
                EXPECT_EQ(sorted(matches(form, placeholder)), sorted(matches(message.source, placeholder)))
                    << where(file, message) << " -> " << form.toStdString();
                // The short help has the five lines the layout keeps room for, the maker's
                // block its three, and a summary its breaks.
                EXPECT_EQ(form.count(u'\n'), message.source.count(u'\n')) << where(file, message);
                EXPECT_EQ(form.count(u'\r'), message.source.count(u'\r')) << where(file, message);
                EXPECT_FALSE(form.contains(QStringLiteral("(s)"))) << where(file, message) << ": a plural form is due";
            }
        }
    }
}

TEST(TranslationFiles, KeysKeepTheirNamesAndMenusTheirShortcuts)
{
    static const QRegularExpression key(
        QStringLiteral("\\b(F1|F2|F4|F11|Ctrl\\+[A-Z]|Ctrl|Alt|End|Page Down|Page Up|Escape|Control O)\\b"));
    for (const TranslationFile& file : files()) {
        for (const Message& message : file.messages) {
            const QStringList keys = matches(message.source, key);
            for (const QString& form : message.forms) {
                const QStringList kept = matches(form, key);
                EXPECT_TRUE(QSet<QString>(kept.begin(), kept.end()).contains(QSet<QString>(keys.begin(), keys.end())))
                    << where(file, message) << " -> " << form.toStdString();
                // A menu entry has one mnemonic and the shortcut the game answers to.
                if (message.source.contains(u'&')) {
                    EXPECT_EQ(form.count(u'&'), 1) << where(file, message);
                    EXPECT_EQ(form.section(u'\t', 1), message.source.section(u'\t', 1)) << where(file, message);
                }
            }
        }
    }
}

} // namespace
} // namespace tamri
