#include "app/Printing.h"

#include "BuildInfo.h"

#include "ui/DrawingTypes.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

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

// Lines are broken at word boundaries to the body's width; the first line that would not fit
// whole above the body's bottom ends the page, after the lines of its paragraph that do fit.
void drawBody(QPainter& painter, const QRect& body, const QString& text)
{
    const QFont font = pageFont(false, kBodyFontHeight);
    qreal y = body.top();
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font, painter.device());
        layout.beginLayout();
        int fitting = 0;
        bool full = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(body.width());
            if (y + line.height() > body.bottom() + 1) {
                full = true;
                break;
            }
            line.setPosition(QPointF(0, y - body.top()));
            y += line.height();
            ++fitting;
        }
        layout.endLayout();
        for (int i = 0; i < fitting; ++i)
            layout.lineAt(i).draw(&painter, body.topLeft());
        if (full)
            return;
    }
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
