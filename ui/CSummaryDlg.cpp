#include "ui/CSummaryDlg.h"

#include <QFrame>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace tamri {
namespace {

// The box is laid out in dialog units of its font: a quarter of the average character width
// across, an eighth of the line height down.
struct DialogUnits {
    int baseX, baseY;
    QRect rect(int x, int y, int w, int h) const
    {
        return QRect(x * baseX / 4, y * baseY / 8, w * baseX / 4, h * baseY / 8);
    }
};

} // namespace

CSummaryDlg::CSummaryDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
}

// At the first game's end rather than at start-up: the monospace face and the text area cost the
// first screen time, and many runs never end a game.
void CSummaryDlg::build()
{
    if (m_edit)
        return;
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    font.setBold(true);
    setFont(font);
    const QFontMetrics metrics(font);
    const DialogUnits units{metrics.averageCharWidth(), metrics.height()};

    m_baseSize = units.rect(0, 0, 320, 212).size();
    setFixedSize(m_baseSize);
    // A raised frame of its own, since the window has no title bar.
    auto* frame = new QFrame(this);
    m_frame = frame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    frame->setGeometry(rect());

    m_edit = new QTextEdit(this);
    m_edit->setFont(font);
    m_edit->setObjectName(QStringLiteral("summaryText"));
    m_edit->setReadOnly(true);
    m_edit->setFrameShape(QFrame::NoFrame);
    m_edit->setFocusPolicy(Qt::NoFocus);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setAutoFillBackground(false);
    m_edit->viewport()->setAutoFillBackground(false);
    m_edit->setGeometry(units.rect(14, 10, 293, 178));
    m_baseEdit = m_edit->geometry();

    auto* exit = new QPushButton(tr("Exit"), this);
    exit->setDefault(true);
    exit->setGeometry(units.rect(135, 194, 50, 14));
    m_exit = exit;
    m_baseExit = exit->geometry();
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

void CSummaryDlg::present(const QString& text)
{
    m_strText = text;
    presentAgain();
}

void CSummaryDlg::presentAgain()
{
    build();
    // The text area breaks lines at "\n"; the game's texts carry "\r\n".
    QString text = m_strText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_edit->setPlainText(text);
    QTextCursor cursor(m_edit->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    m_edit->moveCursor(QTextCursor::Start);
    fitToText();

    centre();
    open();
}

void CSummaryDlg::centre()
{
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void CSummaryDlg::fitToText()
{
    // The box keeps its size while the text fits; a longer one (a long run's records, the game's
    // time and bests) makes it taller rather than cut its last lines.
    m_edit->document()->setTextWidth(m_edit->viewport()->width());
    const int needed = static_cast<int>(std::ceil(m_edit->document()->size().height())) + 2 * m_edit->frameWidth();
    const int extra = std::max(0, needed - m_baseEdit.height());
    setFixedSize(m_baseSize + QSize(0, extra));
    m_frame->setGeometry(rect());
    m_edit->setGeometry(m_baseEdit.adjusted(0, 0, 0, extra));
    m_exit->setGeometry(m_baseExit.translated(0, extra));
}

QString CSummaryDlg::shownText() const
{
    return m_edit ? m_edit->toPlainText() : QString();
}

} // namespace tamri
