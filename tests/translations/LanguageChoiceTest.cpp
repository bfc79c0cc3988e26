// Which translation the game speaks, chosen from the player's locale, and what the core's texts
// become in it: the plural forms, the title's date, and English word for word without one.
#include "app/CommandLine.h"
#include "platform/Translations.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Ending.h"
#include "puzzle/GameState.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/TitleText.h"
#include "tests/puzzle/PuzzleFakes.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tamri {
namespace {

TEST(LanguageChoice, TheFirstLanguageWithATranslationUnlessEnglishComesFirst)
{
    struct Case {
        QStringList languages;
        QString chosen; // empty: English
    };
    // The list is walked in the player's order. Italian has no translation and is passed over, so
    // {"it-IT", "fr-FR"} ends at French, while English ends the search at once. The player's
    // territory is kept in the name: "fr-CA" gives "fr_CA" although the catalogue is plain "fr",
    // and a bare "de" is filled out to "de_DE".
    for (const Case& c : {
             Case{{"de-DE"}, "de_DE"},
             Case{{"de"}, "de_DE"},
             Case{{"fr-CA"}, "fr_CA"},
             Case{{"es-MX"}, "es_MX"},
             Case{{"pt-BR"}, "pt_BR"},
             Case{{"pt-PT"}, ""}, // Portugal's Portuguese is not Brazil's
             Case{{"it-IT", "fr-FR"}, "fr_FR"},
             Case{{"it-IT"}, ""},
             Case{{"en-GB", "de-DE"}, ""}, // English first: the player wants it before German
             Case{{"en-US"}, ""},
             Case{{"C"}, ""},
             Case{{}, ""},
         }) {
        const Translations translations = Translations::forLanguages(c.languages);
        EXPECT_EQ(translations.localeName(), c.chosen) << c.languages.join(u',').toStdString();
        // An empty name and english() have to agree in each case, including that of an empty
        // language list.
        EXPECT_EQ(translations.english(), c.chosen.isEmpty());
    }
}

TEST(LanguageChoice, EveryListedTranslationIsEmbedded)
{
    // Compared as a whole and in order, so adding or dropping a translation means changing this
    // list too.
    EXPECT_EQ(availableTranslations(), (QStringList{"de", "es", "fr", "pt_BR"}));
}

// A solved game after `gamesBefore` others, `seconds` after the run started.
std::string summaryOf(int gamesBefore, Seconds seconds)
{
    GameState state = newGameState(0);
    state.position.course.m_bGameOn = true;
    state.position.scramble.m_nLeastMoves = 7;
    // As many moves as the least possible, which gives the score of 100 that the tests below look
    // for.
    state.position.course.m_nMoves = 7;
    // The game that ends here is counted on top: 2 games before are reported as 3, and 0 as 1,
    // which is how the tests reach the plural and the singular.
    state.run.m_nGamesPlayed = gamesBefore;
    testing::FakeClock clock;
    clock.time = seconds;
    return endGame(state, Ending::Done, clock).summary;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(LanguageChoice, WithoutACatalogueQtSpeaksTheCoresEnglishWordForWord)
{
    // The reference texts have to be made before install(), while nothing of Qt's translation is
    // in place; the same calls afterwards must give the same bytes.
    const std::string english = summaryOf(2, 12 * 60);
    const std::string englishOne = summaryOf(0, 60);
    const GameState englishState = newGameState(0);
    // Has to stay alive through the comparisons below, since a translation goes out of use
    // together with its object.
    Translations none = Translations::forLanguages({});
    none.install();
    EXPECT_EQ(summaryOf(2, 12 * 60), english);
    EXPECT_EQ(summaryOf(0, 60), englishOne);
    EXPECT_TRUE(contains(englishOne, "You Have Been On For: 1 Minute\r\n")) << englishOne;
    EXPECT_TRUE(contains(englishOne, "You Have Played: 1 Game\r\n")) << englishOne;
    // A second state is made after install() because the help texts are stored in the state; the
    // earlier one still holds those from before.
    const GameState state = newGameState(0);
    EXPECT_EQ(state.screen.texts.m_strHelp, englishState.screen.texts.m_strHelp);
    EXPECT_EQ(state.screen.texts.m_strShortHelp, englishState.screen.texts.m_strShortHelp);
    EXPECT_EQ(titleDate(1'700'000'000), localDateText(1'700'000'000)) << "month/day/year, 24-hour time";
}

TEST(LanguageChoice, TheCoresTextsInGermanWithTheirPluralForms)
{
    {
        // The inner block bounds the translation's life: `german` is destroyed at its end, so the
        // checks after the block see the core without a translation.
        Translations german = Translations::forLanguages({"de-DE"});
        german.install();
        // 60 seconds and no earlier game need the singular of both counted words; 12 * 60 seconds
        // and two earlier games need the plural, "12 Minuten" and "3 Spiele".
        const std::string one = summaryOf(0, 60);
        const std::string many = summaryOf(2, 12 * 60);
        EXPECT_TRUE(one.starts_with("GESCHAFFT!\r\n\r\nPunkte: 100\r\n\r\n")) << one;
        EXPECT_TRUE(contains(one, "Sie spielen seit: 1 Minute\r\n")) << one;
        EXPECT_TRUE(contains(one, "Sie haben gespielt: 1 Spiel\r\n")) << one;
        EXPECT_TRUE(contains(many, "Sie spielen seit: 12 Minuten\r\n")) << many;
        EXPECT_TRUE(contains(many, "Sie haben gespielt: 3 Spiele\r\n")) << many;
        EXPECT_EQ(difficultyLabel(kEasy), "LEICHT");
        EXPECT_EQ(difficultyTitlePart(kHard), " -- SCHWER");
        const std::string shortHelp = shortHelpText();
        EXPECT_EQ(std::count(shortHelp.begin(), shortHelp.end(), '\n'), 4) << "five lines, as the layout keeps room for";
        EXPECT_TRUE(shortHelp.starts_with("Zum Spielen")) << shortHelp;

        const QString date = QString::fromStdString(titleDate(1'700'000'000));
        // Only the separators are checked, not the digits: points as German writes a date, and no
        // slash as in the English form.
        EXPECT_TRUE(date.contains(u'.') && !date.contains(u'/')) << date.toStdString() << ": the locale's own form";
    }
    EXPECT_EQ(difficultyLabel(kEasy), "EASY") << "English again once the translation is gone";
    EXPECT_TRUE(summaryOf(0, 60).starts_with("DONE!\r\n\r\nScore: 100"));
}

// The real program's --help under a locale: the language comes from the environment alone, with
// no C library locale installed for it.
QString helpUnder(const QStringList& variables)
{
    // The rest of the environment is passed on, but the four variables that choose a language are
    // taken out first, so the language of the machine running the tests cannot leak into a case.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Split at the first "=" only: "LANG=de_DE.UTF-8" gives the name LANG and the value
    // de_DE.UTF-8, and a later "=" would stay in the value.
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(TAMRI_PROGRAM), {QStringLiteral("--help")});
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a timeout the caller still gets whatever output there was.
    EXPECT_TRUE(game.waitForFinished(60000));
    EXPECT_EQ(game.exitCode(), 0);
    return QString::fromUtf8(game.readAllStandardOutput());
}

TEST(LanguageChoice, TheProgramTakesItsLanguageFromTheEnvironment)
{
    // Taken in the test's own process, so it is English only as long as no Translations object is
    // installed here.
    const QString english = usageText();
    struct Case {
        QStringList variables;
        const char* firstWord; // nullptr: English, byte for byte
    };
    // The cases fix which variable wins: LC_ALL over LC_MESSAGES over LANG. LANGUAGE is a list in
    // order of preference and goes before the locale's own language, so "fr:de" under a German
    // LANG gives French. LC_ALL=C over a German LANG brings back English.
    for (const Case& c : {
             Case{{}, nullptr},
             Case{{"LANG=C"}, nullptr},
             Case{{"LANG=POSIX"}, nullptr},
             Case{{"LANG=C.UTF-8"}, nullptr},
             Case{{"LANG=en_US.UTF-8"}, nullptr},
             Case{{"LANG=en_GB.UTF-8"}, nullptr},
             Case{{"LANG=C", "LANGUAGE=de"}, nullptr}, // LANGUAGE counts only under a real locale
             Case{{"LANG=de_DE.UTF-8"}, "Aufruf:"},
             Case{{"LANG=fr_FR.UTF-8"}, "Utilisation"},
             Case{{"LANG=es_ES.UTF-8"}, "Uso:"},
             Case{{"LANG=pt_BR.UTF-8"}, "Uso:"},
             Case{{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"}, "Utilisation"},
             Case{{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"}, "Uso:"},
             Case{{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "Utilisation"},
             Case{{"LANG=de_DE.UTF-8", "LC_ALL=C"}, nullptr},
         }) {
        const QString help = helpUnder(c.variables);
        const std::string under = c.variables.join(u' ').toStdString();
        // English is compared whole, a translation only by its opening word, so the wording of the
        // rest can change without touching this table.
        if (c.firstWord == nullptr)
            EXPECT_EQ(help, english) << under;
        else
            EXPECT_TRUE(help.startsWith(QString::fromUtf8(c.firstWord))) << under << ": " << help.toStdString();
    }
}

} // namespace
} // namespace tamri
