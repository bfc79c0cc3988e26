#pragma once
#include <QDialog>
#include <QString>

class QTextEdit;

namespace tamri {

// The end-of-game box: the summary, each line centred, read-only, in a monospace face, above an
// "Exit" button. One box lives for the whole run and keeps its last text, so F2 can show it again.
class CSummaryDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CSummaryDlg(QWidget* parent = nullptr);

    // Shows `text` (as the game builds it, lines separated by "\r\n") over its window,
    // window-modal, and returns at once; finished() follows when the box is closed (Exit, Enter or
    // Esc). The box keeps the text for presentAgain.
    void present(const QString& text);
    // The last text again, as it was.
    void presentAgain();
    const QString& text() const { return m_strText; }

    QString shownText() const; // what the text area holds, for tests

    // Over the middle of its window.
    void centre();

private:
    void build();
    void fitToText();

    QString m_strText;

    QTextEdit* m_edit = nullptr;
    QWidget* m_frame = nullptr;
    QWidget* m_exit = nullptr;
    QSize m_baseSize;
    QRect m_baseEdit;
    QRect m_baseExit;
};

} // namespace tamri
