#include "ui/CSummaryDlg.h"

#include <QClipboard>
#include <QFrame>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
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

// The widest the button becomes with any of its labels, so that it keeps one size as they change.
int widestWith(QPushButton& button, const QStringList& labels)
{
    const QString shown = button.text();
    int width = 0;
    for (const QString& label : labels) {
        button.setText(label);
        width = std::max(width, button.sizeHint().width());
    }
    button.setText(shown);
    return width;
}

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

    m_exit = new QPushButton(tr("Exit"), this);
    m_exit->setObjectName(QStringLiteral("exit"));
    m_exit->setDefault(true);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);

    m_copy = new QPushButton(tr("Copy Result"), this);
    m_copy->setObjectName(QStringLiteral("copyResult"));
    m_copy->setAccessibleName(tr("Copy Result"));
    m_copy->setAccessibleDescription(
        tr("Puts a short text of this game's result and its game code on the clipboard, to share."));
    // Enter stays Exit's even while this button has the focus.
    m_copy->setAutoDefault(false);
    connect(m_copy, &QPushButton::clicked, this, &CSummaryDlg::copyResult);
    setTabOrder(m_copy, m_exit);

    m_baseExit = units.rect(135, 194, 50, 14);
    m_buttonGap = units.rect(0, 0, 8, 0).width();
    // As wide as their labels need in any language, and never narrower than Exit has always been.
    m_exitWidth = std::max(m_baseExit.width(), m_exit->sizeHint().width());
    m_copyWidth = std::max(m_baseExit.width(), widestWith(*m_copy, {tr("Copy Result"), tr("Copied")}));
}

void CSummaryDlg::present(const QString& text, const QString& result)
{
    m_strText = text;
    m_strResult = result;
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
    m_copy->setText(tr("Copy Result"));
    m_copy->setVisible(!m_strResult.isEmpty());
    fitToText();
    m_exit->setFocus();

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
    placeButtons(extra);
}

void CSummaryDlg::placeButtons(int extra)
{
    // Centred on the row Exit has always stood on: Copy Result first, then Exit.
    const QRect row = m_baseExit.translated(0, extra);
    const bool copying = !m_copy->isHidden();
    const int total = m_exitWidth + (copying ? m_buttonGap + m_copyWidth : 0);
    int left = (width() - total) / 2;
    if (copying) {
        m_copy->setGeometry(left, row.top(), m_copyWidth, row.height());
        left += m_copyWidth + m_buttonGap;
    }
    m_exit->setGeometry(left, row.top(), m_exitWidth, row.height());
}

void CSummaryDlg::copyResult()
{
    if (m_strResult.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_strResult);
    // The label says it was done, since nothing else on the box changes.
    if (m_copy)
        m_copy->setText(tr("Copied"));
}

void CSummaryDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyResult();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString CSummaryDlg::shownText() const
{
    return m_edit ? m_edit->toPlainText() : QString();
}

} // namespace tamri
