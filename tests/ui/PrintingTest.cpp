// The printed instructions, printed to a PDF file and read back with pdftotext.
#include "puzzle/GameState.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/TitleText.h"
#include "ui/Printing.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tamri {
namespace {

// The text of each page of the PDF, in order.
QStringList printedPages(const Texts& texts)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("instructions.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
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
    Texts texts = newGameState(0).texts;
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
