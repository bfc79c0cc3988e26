#include "app/Printing.h"

#include "BuildInfo.h"

#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct PrintingWords {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

// Every size on the page is in dots of a 300 dpi printer, whatever the printer really has,
// so a page looks the same on every printer and in a PDF.
constexpr int kDotsPerInch = 300;
constexpr int kHeaderFontHeight = 60;
constexpr int kBodyFontHeight = 80;
constexpr int kSmallestBodyFontHeight = 60;

struct PageRects {
    QRect header, body;
};

// The page's printable area has its origin at the top left; right and bottom are exclusive.
PageRects pageRects(const QSize& page)
{
    const QRect header(90, 140, page.width() - 180, 100);
    const QRect body(90, 440, page.width() - 180, page.height() - 440 - 80);
    return {header, body};
}

// A font for the page by cell height in dots. Fonts measured by pixel size keep their size
// under the painter's scale, so the screen's measuring gives the page's size too.
QFont pageFont(bool bold, int cellHeight)
{
    return fontWithCellHeight(kTextFamily, bold, cellHeight);
}

void drawHeader(QPainter& painter, const QRect& header, const QString& line, int page)
{
    painter.setFont(pageFont(true, kHeaderFontHeight));
    painter.drawText(header, kCentredLine, line);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     PrintingWords::tr("Page %1").arg(page));
}

// A paragraph and how many of its lines fit on the page.
struct LaidOutParagraph {
    std::unique_ptr<QTextLayout> layout;
    int lines = 0;
};

// The text's paragraphs in lines broken at word boundaries to the body's width, down from the
// body's top; the first line that would not fit whole above the body's bottom ends the page, after
// the lines of its paragraph that do fit. Whether the whole text fitted.
bool layOutBody(const QRect& body, const QString& text, const QFont& font, QPaintDevice* device,
                std::vector<LaidOutParagraph>& paragraphs)
{
    qreal y = body.top();
    for (const QString& paragraph : text.split(u'\n')) {
        LaidOutParagraph& laid = paragraphs.emplace_back(
            LaidOutParagraph{std::make_unique<QTextLayout>(paragraph, font, device), 0});
        laid.layout->beginLayout();
        bool full = false;
        for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
            line.setLineWidth(body.width());
            if (y + line.height() > body.bottom() + 1) {
                full = true;
                break;
            }
            line.setPosition(QPointF(0, y - body.top()));
            y += line.height();
            ++laid.lines;
        }
        laid.layout->endLayout();
        if (full)
            return false;
    }
    return true;
}

// In the body's font, or a smaller one where that is what it takes for the whole text to fit.
void drawBody(QPainter& painter, const QRect& body, const QString& text)
{
    std::vector<LaidOutParagraph> paragraphs;
    for (int height = kBodyFontHeight; height >= kSmallestBodyFontHeight; height -= 2) {
        paragraphs.clear();
        if (layOutBody(body, text, pageFont(false, height), painter.device(), paragraphs))
            break;
    }
    for (const LaidOutParagraph& paragraph : paragraphs)
        for (int i = 0; i < paragraph.lines; ++i)
            paragraph.layout->lineAt(i).draw(&painter, body.topLeft());
}

} // namespace

bool printInstructions(QPrinter& printer, const Texts& texts)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = double(printer.resolution()) / kDotsPerInch;
    painter.scale(scale, scale);
    const PageRects rects = pageRects(printer.pageLayout().paintRectPixels(kDotsPerInch).size());
    painter.setPen(Qt::black);

    const QString header = PrintingWords::tr("TAMRI Version %1 - Run on: %2")
                                       .arg(toQString(kGameLabel), toQString(texts.m_strNow));
    drawHeader(painter, rects.header, header, 1);
    drawBody(painter, rects.body, toQString(texts.m_strHelp[0]));
    printer.newPage();
    drawHeader(painter, rects.header, header, 2);
    drawBody(painter, rects.body, toQString(texts.m_strHelp[1] + texts.m_strMakerInfo));
    return painter.end();
}

} // namespace tamri
