#pragma once
#include <QElapsedTimer>
#include <QMargins>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <optional>

class QMenu;

namespace tamri {

class CTAMRIDoc;
class CTAMRIView;
class RecentFiles;

// The main window: a title bar and the File and Help menus over the view. It has no toolbar,
// no status bar and no sizing border; the game area keeps the size it starts with.
class CMainFrame final : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CTAMRIDoc& doc, CTAMRIView& view, RecentFiles& recent);

    // Shows the window with the game area it keeps for the whole run (exactly `clientSize` if one
    // is given), waits until the window manager has framed it, then paints the first screen and
    // opens `file` if one is given.
    void start(std::optional<QSize> clientSize, const QString& file);

    // File Open on `path`: the same steps as choosing it in the dialog.
    void openFile(const QString& path);

Q_SIGNALS:
    // The first screen has been painted (and the command line's file opened).
    void started();

private:
    void buildMenus();
    void addDoNothingShortcuts();
    void rebuildRecentMenu();
    void onFileOpen();
    void onFileNew();
    void onAbout();
    void showSized(QRect workArea, QMargins frameGuess);
    void waitForFinalSize();
    bool reachedAskedSize() const;
    void onSizeSettled();
    bool fitToFrame(QMargins frame);
    void fixClientSize(QSize size);
    QString openDialogFolder() const;

    CTAMRIDoc& m_doc;
    CTAMRIView& m_view;
    RecentFiles& m_recent;
    QMenu* m_fileMenu = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_recentPlaceholder = nullptr;
    QAction* m_afterRecent = nullptr;

    // Start-up: the window manager's frame is taken once it has stopped changing.
    QTimer m_settleTimer;
    QElapsedTimer m_settleClock;
    QElapsedTimer m_sizeHeld;
    QSize m_lastSize;
    QMargins m_lastFrame;
    QRect m_workArea;
    int m_framings = 0;
    std::optional<QSize> m_requestedClientSize;
    QString m_startFile;
};

} // namespace tamri
