#include "app/CMainFrame.h"

#include "app/AboutBox.h"
#include "app/OpenCommand.h"
#include "app/RecentFiles.h"
#include "app/SamplePictures.h"
#include "picture/CTAMRIDoc.h"
#include "puzzle/LayoutTable.h"
#include "ui/CTAMRIView.h"
#include "ui/Messages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace tamri {
namespace {

// How often the size is looked at while the window manager works, and how long a size must hold
// to count as final when the window never reaches the size it asked for.
constexpr int kPollMs = 10;
constexpr int kQuietMs = 250;
// A window manager that never settles must not keep the game from starting.
constexpr int kSettleLimitMs = 3000;

} // namespace

CMainFrame::CMainFrame(CTAMRIDoc& doc, CTAMRIView& view, RecentFiles& recent)
    : m_doc(doc)
    , m_view(view)
    , m_recent(recent)
{
    // A title bar and nothing else: no minimise, maximise or close button, no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("TAMRI - Untitled"));
    setCentralWidget(&m_view);
    buildMenus();
    addDoNothingShortcuts();
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &CMainFrame::onSizeSettled);
}

void CMainFrame::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = m_fileMenu->addAction(QStringLiteral("&Open...\tCtrl+O"), this, &CMainFrame::onFileOpen);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_fileMenu->addSeparator();
    QAction* print = m_fileMenu->addAction(QStringLiteral("&Print...\tCtrl+P"), &m_view, &CTAMRIView::OnFilePrint);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_fileMenu->addSeparator();
    m_recentPlaceholder = m_fileMenu->addAction(QStringLiteral("Recent File"));
    m_recentPlaceholder->setEnabled(false);
    m_afterRecent = m_fileMenu->addSeparator();
    m_fileMenu->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    rebuildRecentMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About TAMRI..."), this, &CMainFrame::onAbout);

    auto* fileNew = new QAction(this);
    fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(fileNew, &QAction::triggered, this, &CMainFrame::onFileNew);
    addAction(fileNew);
}

void CMainFrame::addDoNothingShortcuts()
{
    // Save, undo, the clipboard and the pane keys are taken here and do nothing: the game never
    // writes a picture, and these keys must not reach the view either.
    const QKeySequence keys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_S),        QKeySequence(Qt::CTRL | Qt::Key_Z),
        QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_X),
        QKeySequence(Qt::SHIFT | Qt::Key_Delete),  QKeySequence(Qt::CTRL | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::Key_Insert),   QKeySequence(Qt::CTRL | Qt::Key_V),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert),  QKeySequence(Qt::Key_F6),
        QKeySequence(Qt::SHIFT | Qt::Key_F6),
    };
    for (const QKeySequence& key : keys) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        addAction(action);
    }
}

void CMainFrame::rebuildRecentMenu()
{
    for (QAction* action : m_recentActions) {
        m_fileMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();

    const QStringList& files = m_recent.files();
    m_recentPlaceholder->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFiles::displayName(path)), this);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
        m_fileMenu->insertAction(m_afterRecent, action);
        m_recentActions.append(action);
    }
}

QString CMainFrame::openDialogFolder() const
{
    // The samples until the player has opened a picture of their own.
    if (!m_recent.files().isEmpty())
        return QFileInfo(m_recent.files().constFirst()).absolutePath();
    const QString samples = samplePicturesFolder();
    return samples.isEmpty() ? QDir::homePath() : samples;
}

void CMainFrame::onFileOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), openDialogFolder(),
                                                      QStringLiteral("All Files (*)"));
    if (path.isEmpty())
        m_view.OnDraw();
    else
        openFile(path);
}

void CMainFrame::openFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpenOutcome outcome = openPicture(m_doc, path);
    QApplication::restoreOverrideCursor();
    switch (outcome.result) {
    case OpenResult::SamePath:
        return;
    case OpenResult::Opened:
        m_recent.add(outcome.path);
        rebuildRecentMenu();
        break;
    case OpenResult::CannotOpen:
        if (outcome.forgetRecent) {
            m_recent.remove(outcome.path);
            rebuildRecentMenu();
        }
        showMessage(this, outcome.message);
        break;
    case OpenResult::UnexpectedFormat:
        showMessage(this, outcome.message);
        setWindowTitle(QStringLiteral("TAMRI - Untitled"));
        break;
    }
    m_view.OnDraw();
}

void CMainFrame::onFileNew()
{
    m_doc.OnNewDocument();
    m_doc.SetPathName(std::string());
    setWindowTitle(QStringLiteral("TAMRI - Untitled"));
    m_view.OnDraw();
}

void CMainFrame::onAbout()
{
    CAboutDlg about(this);
    about.exec();
    m_view.OnDraw();
}

void CMainFrame::fixClientSize(QSize size)
{
    m_view.setFixedSize(size);
    adjustSize();
    setFixedSize(sizeHint());
}

void CMainFrame::centreOnScreen()
{
    const QScreen* screen = QApplication::primaryScreen();
    if (!screen)
        return;
    // Centre the whole window, title bar included, once the window manager has framed it.
    const QSize decorations = frameGeometry().size() - geometry().size();
    const QRect available = screen->availableGeometry();
    const QSize outer = size() + decorations;
    move(available.left() + (available.width() - outer.width()) / 2,
         available.top() + (available.height() - outer.height()) / 2);
}

void CMainFrame::start(std::optional<QSize> clientSize, const QString& file)
{
    m_requestedClientSize = clientSize;
    m_startFile = file;
    if (clientSize) {
        fixClientSize(*clientSize);
        centreOnScreen();
        show();
    } else {
        showMaximized();
    }
    m_view.setFocus();
    m_settleClock.start();
    waitForFinalSize();
}

void CMainFrame::waitForFinalSize()
{
    // Window managers maximise late and in steps: lay the game out only once the size is final,
    // or the frozen layout would end the game at its second paint.
    m_lastSize = m_view.size();
    m_sizeHeld.start();
    m_settleTimer.start(0);
}

bool CMainFrame::reachedAskedSize() const
{
    const QWindow* window = windowHandle();
    if (!window || !window->isExposed())
        return false;
    if (m_requestedClientSize)
        return m_view.size() == *m_requestedClientSize;
    // Maximised: the whole window, frame included, covers the screen's free area.
    const QScreen* screen = window->screen();
    const QSize outer = frameGeometry().size();
    return screen && outer.width() >= screen->availableSize().width() &&
           outer.height() >= screen->availableSize().height();
}

void CMainFrame::onSizeSettled()
{
    const QSize now = m_view.size();
    if (now != m_lastSize) {
        m_lastSize = now;
        m_sizeHeld.start();
    }
    const bool settled = reachedAskedSize() || m_sizeHeld.elapsed() >= kQuietMs ||
                         m_settleClock.elapsed() >= kSettleLimitMs;
    if (!settled) {
        m_settleTimer.start(kPollMs);
        return;
    }
    if (!m_requestedClientSize && !findLayoutRow(now.width(), now.height())) {
        // Most of today's screens have no layout for their maximised area: take the largest
        // area that has one, centred.
        if (const std::optional<Size> fit = largestPlayableClientSize(Size{now.width(), now.height()})) {
            m_requestedClientSize = QSize(fit->cx, fit->cy);
            showNormal();
            fixClientSize(*m_requestedClientSize);
            centreOnScreen();
            m_settleClock.start();
            waitForFinalSize();
            return;
        }
    }
    setFixedSize(size());
    m_view.OnDraw();
    if (!m_startFile.isEmpty() && m_view.layoutDone())
        openFile(m_startFile);
    Q_EMIT started();
}

} // namespace tamri
