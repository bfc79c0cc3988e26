// Every text that has a place of its own fits it whole, in English, in each translation and in a
// pseudo-translation 40 % longer than English: both pages of the instructions and the short help
// on the smallest and the largest game area of every layout row, the difficulty button's labels,
// the refusals under a refused picture, the message of a window too small for the game, the summary
// box and its buttons, the records window, and a game's result in a short post.
#include "PseudoTranslator.h"

#include "app/RecordsStore.h"
#include "app/RecordsWindow.h"
#include "picture/SampleFit.h"
#include "platform/Translations.h"
#include "puzzle/Difficulty.h"
#include "puzzle/Ending.h"
#include "puzzle/GameState.h"
#include "puzzle/Layout.h"
#include "puzzle/LayoutTable.h"
#include "puzzle/ResultText.h"
#include "puzzle/Summary.h"
#include "tests/puzzle/PuzzleFakes.h"
#include "tests/support/LayoutExtremes.h"
#include "tests/support/PageTwoFit.h"
#include "tests/support/ViewHarness.h"
#include "ui/CSummaryDlg.h"
#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"
#include "ui/PictureMessages.h"
#include "ui/QtTextMeasurer.h"
#include "ui/RefusalDetails.h"
#include "ui/ScreenDrawing.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace tamri {
namespace {

// The language a test speaks, while it lives: a translation by its name, English ("en") or the
// pseudo-translation ("pseudo").
class Spoken {
public:
    explicit Spoken(const std::string& name)
        : m_translations(Translations::forLanguages(name == "en" || name == "pseudo"
                                                        ? QStringList{}
                                                        : QStringList{QString::fromStdString(name)}))
    {
        m_translations.install();
        if (name == "pseudo")
            QCoreApplication::installTranslator(&m_pseudo);
        EXPECT_TRUE(name == "en" || name == "pseudo" || !m_translations.english()) << name;
    }
    ~Spoken() { QCoreApplication::removeTranslator(&m_pseudo); }
    Spoken(const Spoken&) = delete;
    Spoken& operator=(const Spoken&) = delete;

private:
    Translations m_translations;
    test::PseudoTranslator m_pseudo;
};

class LanguageFit : public ::testing::TestWithParam<std::string> {
protected:
    Spoken m_spoken{GetParam()};
};

int wrappedHeight(const QFont& font, const Rect& box, const std::string& text, int flags = kWordBreak)
{
    return QFontMetrics(font).boundingRect(toQRect(box), flags, toQString(text)).height();
}

// The state after the first layout on a client of that size, as the view makes it, with the help
// naming the keys or a pad's buttons.
GameState laidOut(Size client, std::optional<PadFamily> pad = std::nullopt)
{
    GameState state = newGameState(0);
    state.screen.texts.m_padNames = pad;
    QtTextMeasurer measurer;
    EXPECT_EQ(layoutStep(state.screen, Rect{0, 0, client.cx, client.cy}, measurer, bestSampleSize).outcome, LayoutOutcome::Ready);
    return state;
}

// Every layout row at its smallest and its largest game area.
std::vector<Size> everyRowsExtremes()
{
    std::vector<Size> sizes;
    for (const auto& [row, range] : test::layoutExtremes()) {
        sizes.push_back(range.first);
        sizes.push_back(range.second);
    }
    return sizes;
}

#define AT(client) SCOPED_TRACE(::testing::Message() << GetParam() << " at " << (client).cx << "x" << (client).cy)

// The help names the keys, or the buttons of a pad of each family once one is used.
const std::optional<PadFamily> kControlNames[] = {std::nullopt, PadFamily::Xbox, PadFamily::PlayStation,
                                                  PadFamily::Nintendo};

TEST_P(LanguageFit, TheInstructionsOnEveryLayoutRow)
{
    for (const Size& client : everyRowsExtremes())
        for (const std::optional<PadFamily> pad : kControlNames) {
            AT(client);
            SCOPED_TRACE(pad ? "pad names " + std::to_string(int(*pad)) : std::string("key names"));
            const GameState state = laidOut(client, pad);
            const LayoutState& layout = state.screen.layout;
            EXPECT_GE(layout.m_nHelpFontHeight, kSmallestHelpFont);
            const QFont help = fontWithCellHeight(kTextFamily, true, layout.m_nHelpFontHeight);
            EXPECT_LE(wrappedHeight(help, layout.m_rcHelpText, state.screen.texts.m_strHelp[0]),
                      layout.m_rcHelpText.height())
                << "page 1 at font " << layout.m_nHelpFontHeight;
            test::expectPageTwoFits(state);
            EXPECT_LE(wrappedHeight(help, layout.m_rcShortHelp, state.screen.texts.m_strShortHelp),
                      layout.m_rcShortHelp.height());
        }
}

// A handheld's 1280x800 screen, the game full screen on it with or without a menu bar: every text
// the game draws itself keeps at least 9 pixels, whatever controls the help names.
TEST_P(LanguageFit, EveryTextOnAHandheldScreenKeepsNinePixels)
{
    constexpr int kHandheldPixels = 9;
    for (const Size client : {Size{1280, 800}, Size{1280, 770}})
        for (const std::optional<PadFamily> pad : kControlNames) {
            AT(client);
            SCOPED_TRACE(pad ? "pad names " + std::to_string(int(*pad)) : std::string("key names"));
            const GameState state = laidOut(client, pad);
            const LayoutState& layout = state.screen.layout;
            const QFont button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(layout));
            EXPECT_GE(fontWithCellHeight(kTextFamily, true, layout.m_nHelpFontHeight).pixelSize(), kHandheldPixels);
            EXPECT_GE(fontWithCellHeight(kTextFamily, true, layout.m_nPageTwoFontHeight).pixelSize(), kHandheldPixels);
            EXPECT_GE(button.pixelSize(), kHandheldPixels);
            for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
                const QString label = toQString(difficultyLabel(difficulty));
                EXPECT_GE(difficultyLabelFont(state, button, label).pixelSize(), kHandheldPixels) << label.toStdString();
            }
            const QString file = QStringLiteral("holiday-photo-2026.jpg");
            for (const QString& detail : {wrongExtensionDetail(file), tooSmallToPlayDetail(file), sizeOutOfRangeDetail(file)})
                EXPECT_GE(loadMessageDetail(state, button, detail).font.pixelSize(), kHandheldPixels) << detail.toStdString();
        }
}

// A text made smaller to fit its place is still this large.
constexpr int kReadablePixels = 8;

TEST_P(LanguageFit, TheDifficultyLabelsInsideTheButton)
{
    for (const Size& client : everyRowsExtremes()) {
        AT(client);
        const GameState state = laidOut(client);
        const QFont button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(state.screen.layout));
        // The label's line stands across the circle's middle: its room is the chord at the line's
        // top and bottom, inside the outline.
        const double radius = state.screen.layout.m_rcButton.width() / 2.0;
        for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
            const QString label = toQString(difficultyLabel(difficulty));
            const QFont font = difficultyLabelFont(state, button, label);
            const QFontMetrics shown(font);
            const double half = shown.height() / 2.0;
            EXPECT_LE(shown.horizontalAdvance(label), 2 * std::sqrt(radius * radius - half * half) - 2)
                << label.toStdString();
            EXPECT_GE(font.pixelSize(), kReadablePixels) << label.toStdString();
        }
    }
}

TEST_P(LanguageFit, TheRefusalsUnderARefusedPicture)
{
    const QString file = QStringLiteral("holiday-photo-2026.jpg");
    for (const Size& client : everyRowsExtremes()) {
        AT(client);
        const GameState state = laidOut(client);
        const QFont button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(state.screen.layout));
        const Rect& strip = state.screen.layout.m_rcShortHelp;
        for (const char* message : {"The file you selected does not have the .bmp extension. Select a file with the "
                                    "correct extension and try again.",
                                    "The image you want is too big. Select a smaller image or set your display to a "
                                    "larger size and try again.",
                                    "The image you want is too small. Select a bigger image or set your display to a "
                                    "smaller size and try again.",
                                    kSizeOutOfRangeMessage}) {
            const QString shown = QCoreApplication::translate("tamri::CTAMRIView", message);
            const QFont font = fontFittingLine(button, shown, strip.width());
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), strip.width()) << shown.toStdString();
            EXPECT_GE(font.pixelSize(), kReadablePixels) << shown.toStdString();
        }
        const Size area{client.cx, client.cy};
        for (const QString& detail :
             {wrongExtensionDetail(file), sizeRefusalDetail(file, true, area, true),
              sizeRefusalDetail(file, false, area, true), tooSmallToPlayDetail(file), sizeOutOfRangeDetail(file)}) {
            const LoadMessageDetail below = loadMessageDetail(state, button, detail);
            const QRect needed = QFontMetrics(below.font).boundingRect(toQRect(below.box), kDetailFlags, detail);
            EXPECT_LE(needed.height(), below.box.height()) << detail.toStdString();
            EXPECT_GE(below.font.pixelSize(), kReadablePixels) << detail.toStdString();
        }
    }
}

TEST_P(LanguageFit, TheWindowTooSmallMessageInHalfTheSmallestWindow)
{
    // The window keeps the fonts of its last layout: the largest row's are the hardest to fit.
    const QString shown = QCoreApplication::translate("tamri::CTAMRIView", CTAMRIView::kWindowTooSmallMessage);
    const QRect box(10, 10, kMinClientWidth / 2 - 20, kMinClientHeight / 2 - 20);
    for (const Size& client : everyRowsExtremes()) {
        AT(client);
        const GameState state = laidOut(client);
        const QFont button = fontWithCellHeight(kTextFamily, true, buttonFontHeight(state.screen.layout));
        const QRect needed = QFontMetrics(button).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, shown);
        EXPECT_TRUE(box.contains(needed)) << shown.toStdString();
    }
}

TEST_P(LanguageFit, TheLongestSummaryInItsBox)
{
    // The tenth game of a run: its trend, its records, the looks at the picture, the hints and the bests.
    GameState state = newGameState(0);
    state.position.course.m_bGameOn = true;
    state.position.scramble.m_nLeastMoves = 7;
    state.position.course.m_nMoves = 9;
    state.run.m_nGamesPlayed = 9;
    state.run.m_nTotalScore = 1000;
    state.run.m_nLastPointsPerMinute = 150;
    state.run.m_nHighRecord = 200;
    state.run.m_nLowRecord = 10;
    state.position.facts.peeks = 12;
    state.position.facts.hints = 12;
    state.position.facts.hintMoves = 3;
    testing::FakeClock clock;
    clock.time = 10 * 60;
    std::string summary = endGame(state, Ending::Done, clock).summary;
    appendBestLine(summary, kMedium, PictureBests{}, true);

    CSummaryDlg box;
    bool whole = false;
    // Each button's labels, as they read while the box is open, within the button and the box.
    std::vector<std::pair<QString, QRect>> labels;
    test::ModalCloser closer;
    closer.onSummary = [&] {
        const auto* edit = box.findChild<QTextEdit*>(QStringLiteral("summaryText"));
        whole = edit->document()->size().height() <= edit->viewport()->height();
        const auto* exit = box.findChild<QPushButton*>(QStringLiteral("exit"));
        const auto* copy = box.findChild<QPushButton*>(QStringLiteral("copyResult"));
        labels = {{exit->text(), exit->geometry()}, {copy->text(), copy->geometry()}};
        box.copyResult();
        labels.emplace_back(copy->text(), copy->geometry());
    };
    bool closed = false;
    QObject::connect(&box, &QDialog::finished, [&closed] { closed = true; });
    const FinishedGame game{kMedium, true, 100, 9, 10 * 60, 12, 12, 3, 7};
    box.present(toQString(summary), toQString(resultText(game)));
    ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }));
    EXPECT_TRUE(whole) << summary;
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_NE(labels[1].first, labels[2].first) << "the label says the result was copied";
    for (const auto& [label, place] : labels) {
        EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(label), place.width()) << label.toStdString();
        EXPECT_TRUE(box.rect().contains(place)) << label.toStdString();
    }
    EXPECT_FALSE(labels[0].second.intersects(labels[1].second)) << "the buttons side by side";
}

// Letters, digits, spaces and punctuation: what a screen reader reads as it is written.
bool readAsText(uint c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isLetterOrNumber(c) || category == QChar::Separator_Space ||
           (category >= QChar::Punctuation_Connector && category <= QChar::Punctuation_Other);
}

// A game's result goes whole into a short post, in words a screen reader reads: however long the
// game and whatever the language, no more than the post holds, and no line of symbols alone.
TEST_P(LanguageFit, TheResultInAShortPost)
{
    const Seconds ninetyNineHours = 99 * 3600 + 59 * 60 + 59;
    const Seconds aCentury = Seconds{100} * 366 * 24 * 3600;
    struct Long {
        bool solved;
        int moves, peeks, hints, hintMoves;
        Seconds seconds;
    };
    for (const Long& l : {Long{true, 9999, 9999, 9999, 0, ninetyNineHours},
                          Long{true, 9999, 9999, 9999, 9999, ninetyNineHours}, // solved with help
                          Long{false, 9999, 9999, 9999, 9999, ninetyNineHours},
                          Long{true, INT_MAX, INT_MAX, INT_MAX, INT_MAX, aCentury}}) {
        for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty) {
            FinishedGame game{difficulty, l.solved, 0, l.moves, l.seconds, l.peeks, l.hints, l.hintMoves, l.moves};
            game.deal = Deal{UINT32_MAX, UINT64_MAX, CalendarDate::of(2026, 12, 24)};
            const QString text = toQString(resultText(game));
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(static_cast<std::size_t>(text.toUcs4().size()), kMostResultCharacters);
            for (const QString& line : text.split(u'\n')) {
                const QList<uint> characters = line.toUcs4();
                EXPECT_TRUE(std::any_of(characters.begin(), characters.end(), [](uint c) { return QChar::isLetter(c); }))
                    << "a line of words: " << line.toStdString();
                for (const uint c : characters)
                    EXPECT_TRUE(readAsText(c)) << "no symbol, emoji or control: U+" << std::hex << c;
            }
        }
    }
}

TEST_P(LanguageFit, TheRecordsWindowsTitlesAndTotals)
{
    QTemporaryDir folder;
    RecordsStore store(folder.filePath(QStringLiteral("records.json")));
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty)
        store.addGame(RecordedGame{FinishedGame{difficulty, true, 100 * difficulty, 40, 754, 1}, std::string(64, 'a'),
                                   folder.filePath(QStringLiteral("a.bmp")).toStdString()})
            .waitForFinished();
    RecordsWindow window(store, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Each line of a column's title, with the header's margins, within the column.
    const QHeaderView* header = window.findChild<QTableWidget*>(QStringLiteral("records"))->horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = RecordsWindow::kPictureColumn + 1; column < header->count(); ++column) {
        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
        for (const QString& line : title.split(u'\n'))
            EXPECT_LE(header->fontMetrics().horizontalAdvance(line) + margins, header->sectionSize(column))
                << title.toStdString();
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::Values("en", "de", "fr", "es", "pt_BR", "pseudo"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

} // namespace
} // namespace tamri
