// The printed instructions, printed to a PDF file and read back with pdftotext.
#include "puzzle/GameState.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/TitleText.h"
#include "app/Printing.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tamri {
namespace {

// The text of each page of the PDF, in order.
QStringList printedPages(const Texts& texts, QPageSize::PageSizeId paper = QPageSize::A4)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("instructions.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(paper));
    if (!printInstructions(printer, texts))
        return {};

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // pdftotext ends every page with a form feed
    for (QString& page : pages)
        page = page.simplified(); // lines wrapped by the page width join with single spaces
    return pages;
}

Texts runTexts()
{
    Texts texts = newGameState(0).screen.texts;
    refreshTitle(texts, "12/15/26 23:49:09");
    return texts;
}

QString firstWords(std::string_view text, int words)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).simplified().section(u' ', 0, words - 1);
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
};

TEST_F(Printing, TwoPagesWithHeadersAndBothHelpPages)
{
    const Texts texts = runTexts();
    const QStringList pages = printedPages(texts);
    ASSERT_EQ(pages.size(), 2);
    const QString header = QStringLiteral("TAMRI Version D606 - Run on: 12/15/26 23:49:09");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(pages[i].contains(header)) << pages[i].left(200).toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1").arg(i + 1)));
        EXPECT_FALSE(pages[i].contains(QStringLiteral("Page %1").arg(2 - i)));
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Welcome to TAMRI (Tamriscope).")));
    EXPECT_TRUE(pages[0].contains(firstWords(helpPageOne(), 12)));
    EXPECT_TRUE(pages[1].contains(firstWords(helpPageTwo(), 8)));
    EXPECT_TRUE(pages[1].contains(firstWords(makerInfoText(), 6))) << "the maker's paragraph follows page 2";
}

QString simplified(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
}

// The words of a text without spaces and hyphens: pdftotext joins a line broken after a hyphen
// ("up-" / "right") into one word.
QString lettersOf(QString text)
{
    text.remove(u' ');
    text.remove(u'-');
    return text;
}

// What a page printed of its body: the page's text without its header line.
QString bodyOf(const QString& page, const QString& header, int number)
{
    QString body = page;
    body.remove(header + QStringLiteral(" Page %1").arg(number));
    return body.trimmed();
}

struct PrintCase {
    const char* name;
    QPageSize::PageSizeId paper;
    bool longParagraph; // page 1 is one paragraph longer than a page
};

void PrintTo(const PrintCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintedPages : public Printing, public ::testing::WithParamInterface<PrintCase> {};

// Each page holds the start of its text, word for word and in whole lines, up to the last line
// that fits: a paragraph that crosses the bottom keeps its first lines, and nothing of page 1
// spills onto page 2.
TEST_P(PrintedPages, CutAtTheLastWholeLineThatFits)
{
    const PrintCase& c = GetParam();
    Texts texts = runTexts();
    if (c.longParagraph) {
        std::string paragraph;
        for (int i = 1; i <= 1500; ++i)
            paragraph += "word" + std::to_string(i) + " ";
        texts.m_strHelp[0] = "A short first paragraph.\n\n" + paragraph;
    }
    const QStringList pages = printedPages(texts, c.paper);
    ASSERT_EQ(pages.size(), 2);
    const QString header = QStringLiteral("TAMRI Version D606 - Run on: 12/15/26 23:49:09");
    const std::string pageTexts[] = {texts.m_strHelp[0], texts.m_strHelp[1] + texts.m_strMakerInfo};
    for (int i = 0; i < 2; ++i) {
        const QString body = bodyOf(pages[i], header, i + 1);
        const QString text = simplified(pageTexts[i]);
        EXPECT_TRUE(lettersOf(text).startsWith(lettersOf(body)))
            << "page " << i + 1 << " prints other words: " << body.right(200).toStdString();
        // The first paragraph that is not printed whole is the one that reaches the bottom: its
        // first lines are there, unless the page was full before its first line.
        QString printed;
        for (const QString& paragraph : QString::fromStdString(pageTexts[i]).split(u'\n', Qt::SkipEmptyParts)) {
            const QString before = printed;
            printed = (printed + u' ' + paragraph).simplified();
            if (body.size() < printed.size()) {
                EXPECT_TRUE(body.contains(paragraph.simplified().section(u' ', 0, 4)) ||
                            lettersOf(body) == lettersOf(before))
                    << "page " << i + 1 << " lost the paragraph that crosses its bottom: "
                    << paragraph.left(60).toStdString();
                break;
            }
        }
    }
    EXPECT_FALSE(pages[1].contains(QStringLiteral("word"))) << "page 1's text spilled onto page 2";
}

INSTANTIATE_TEST_SUITE_P(Paper, PrintedPages,
                         ::testing::Values(PrintCase{"A4", QPageSize::A4, false},
                                           PrintCase{"Letter", QPageSize::Letter, false},
                                           PrintCase{"A4LongParagraph", QPageSize::A4, true},
                                           PrintCase{"LetterLongParagraph", QPageSize::Letter, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Printing, ABodyTooLongForThePageIsCutNotCarriedOver)
{
    Texts texts = runTexts();
    std::string longText;
    for (int i = 1; i <= 400; ++i)
        longText += "Line" + std::to_string(i) + "\n";
    texts.m_strHelp[0] = longText;
    const QStringList pages = printedPages(texts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line1 Line2")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Line400")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Line")) && pages[1].contains(QStringLiteral("Line399")));
    EXPECT_TRUE(pages[1].contains(firstWords(helpPageTwo(), 8)));
}

} // namespace
} // namespace tamri
