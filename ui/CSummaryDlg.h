#pragma once
#include <QDialog>
#include <QString>

class QKeyEvent;
class QPushButton;
class QTextEdit;

namespace tamri {

// The end-of-game box: the summary, each line centred, read-only, in a monospace face, above an
// "Exit" button and, for a game, a "Copy Result" button beside it. One box lives for the whole run
// and keeps its last texts, so F2 can show them again.
class CSummaryDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CSummaryDlg(QWidget* parent = nullptr);

    // Shows `text` (as the game builds it, lines separated by "\r\n") over its window,
    // window-modal, and returns at once; finished() follows when the box is closed (Exit, Enter or
    // Esc). `result` is the game as players share it: Copy Result and Ctrl+C put it on the
    // clipboard; with none there is nothing to copy and Exit stands alone. The box keeps both for
    // presentAgain.
    void present(const QString& text, const QString& result = QString());
    // The last texts again, as they were.
    void presentAgain();
    const QString& text() const { return m_strText; }
    const QString& result() const { return m_strResult; }

    // The result on the clipboard, as Copy Result puts it.
    void copyResult();

    QString shownText() const; // what the text area holds, for tests

    // Over the middle of its window.
    void centre();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void placeButtons(int extra);
    void fitToText();

    QString m_strText;
    QString m_strResult;

    QTextEdit* m_edit = nullptr;
    QWidget* m_frame = nullptr;
    QPushButton* m_exit = nullptr;
    QPushButton* m_copy = nullptr;
    QSize m_baseSize;
    QRect m_baseEdit;
    QRect m_baseExit; // where Exit stands alone, on the row the buttons share
    int m_exitWidth = 0;
    int m_copyWidth = 0;
    int m_buttonGap = 0;
};

} // namespace tamri
