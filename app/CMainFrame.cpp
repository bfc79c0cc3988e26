#include "app/CMainFrame.h"

#include "app/AboutBox.h"
#include "app/GameAreaChoice.h"
#include "app/OpenCommand.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/RecordsKeeper.h"
#include "app/RecordsStore.h"
#include "app/RecordsWindow.h"
#include "app/SamplePictures.h"
#include "app/WorkAreaProbe.h"
#include "picture/CTAMRIDoc.h"
#include "ui/CTAMRIView.h"
#include "ui/Messages.h"
#include "ui/PictureFormats.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

namespace tamri {
namespace {

// How often the window is looked at while the window manager works, and how long its size and
// frame must hold to count as final.
constexpr int kPollMs = 10;
constexpr int kQuietMs = 50;
// A desktop that never settles must not keep the game from starting.
constexpr int kSettleLimitMs = 3000;
constexpr int kProbeLimitMs = 1000;
constexpr int kMaxFramings = 3;
// Until the window manager has framed the window: a title bar and thin borders.
constexpr QMargins kFrameGuess(4, 30, 4, 4);

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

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
    setAcceptDrops(true);
    buildMenus();
    addDoNothingShortcuts();
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &CMainFrame::onSizeSettled);
    connect(&m_view, &CTAMRIView::difficultyChanged, this, &CMainFrame::savePreferences);
}

CMainFrame::~CMainFrame()
{
    m_view.setGameRecorder(nullptr);
}

void CMainFrame::keepPreferencesIn(QSettings& settings)
{
    m_settings = &settings;
    const Preferences preferences = loadPreferences(settings);
    m_view.setDifficulty(preferences.difficulty);
    m_view.setSoundOn(preferences.sound);
    m_soundAction->setChecked(preferences.sound);
    shapeAction(preferences.pictureShape)->setChecked(true);
}

void CMainFrame::savePreferences()
{
    if (!m_settings)
        return;
    tamri::savePreferences(*m_settings, {m_view.state().flags.m_nDifficulty, m_soundAction->isChecked(),
                                         pictureShape()});
}

PictureShape CMainFrame::pictureShape() const
{
    for (const auto& [shape, action] : m_shapeActions)
        if (action->isChecked())
            return shape;
    return PictureShape::ShowWhole;
}

QAction* CMainFrame::shapeAction(PictureShape shape) const
{
    for (const auto& [each, action] : m_shapeActions)
        if (each == shape)
            return action;
    return m_shapeActions.front().second;
}

void CMainFrame::onPictureShape(PictureShape shape)
{
    savePreferences();
    // The picture just refused for its size is what the player changed the choice for.
    const std::int32_t status = m_doc.m_nLoadStatus;
    const bool refusedForSize = (status == LoadStatus::kTooBig || status == LoadStatus::kTooSmall ||
                                 status == LoadStatus::kOutOfRange) &&
                                !m_doc.m_tooSmallToPlay;
    if (shape != PictureShape::OnlyFitting && refusedForSize) {
        const QString path = QString::fromStdString(m_doc.GetPathName());
        m_doc.SetPathName(std::string()); // else the same-path check would skip it
        QTimer::singleShot(0, this, [this, path] { openFile(path); });
    }
}

void CMainFrame::keepRecordsIn(RecordsStore& store)
{
    m_records = &store;
    m_keeper = std::make_unique<RecordsKeeper>(store);
    m_view.setGameRecorder(m_keeper.get());
}

void CMainFrame::onRecords()
{
    if (!m_records)
        return;
    showRecordsWindow(*m_records, this);
    reportRecordsProblems(*m_records);
    m_view.OnDraw();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().constFirst().isLocalFile())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    // Opening may show a message box: not inside the drop's own handling.
    const QString path = urls.constFirst().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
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
    QAction* records = m_fileMenu->addAction(QStringLiteral("&Records...\tCtrl+R"), this, &CMainFrame::onRecords);
    records->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* shapes = m_fileMenu->addMenu(QStringLiteral("Picture S&hape"));
    auto* shapeGroup = new QActionGroup(this);
    const std::pair<PictureShape, QString> shapeItems[] = {
        {PictureShape::ShowWhole, QStringLiteral("Show &Whole")},
        {PictureShape::CropToFit, QStringLiteral("&Crop to Fit")},
        {PictureShape::OnlyFitting, QStringLiteral("&Only Pictures That Fit")},
    };
    for (const auto& [shape, text] : shapeItems) {
        QAction* action = shapes->addAction(text);
        action->setCheckable(true);
        shapeGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, shape = shape] { onPictureShape(shape); });
        m_shapeActions.emplace_back(shape, action);
    }
    m_shapeActions.front().second->setChecked(true);
    m_soundAction = m_fileMenu->addAction(QStringLiteral("&Sound\tCtrl+M"));
    m_soundAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_soundAction->setCheckable(true);
    m_soundAction->setChecked(true);
    connect(m_soundAction, &QAction::toggled, this, [this](bool on) {
        m_view.setSoundOn(on);
        savePreferences();
    });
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
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open"), openDialogFolder(), openDialogFilter());
    if (path.isEmpty())
        m_view.OnDraw();
    else
        openFile(path);
}

void CMainFrame::openFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpenOutcome outcome = openPicture(m_doc, path, OpenOptions{pictureShape()});
    QApplication::restoreOverrideCursor();
    switch (outcome.result) {
    case OpenResult::SamePath:
        return;
    case OpenResult::Opened:
        // Only a picture that starts a game goes on the list; a refused one would only send the
        // Open dialog back to its folder.
        if (m_doc.m_bNewPicture && m_doc.m_nLoadStatus == LoadStatus::kAccepted && isReadExtension(outcome.path)) {
            m_recent.add(outcome.path);
            rebuildRecentMenu();
            if (m_keeper)
                m_keeper->setPicture(outcome.path);
        }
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
    // The document forgets its file, so that it can be opened again; the game in view, or the
    // preview under way, goes on untouched.
    m_doc.OnNewDocument();
    m_view.forgetPictureName();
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

// The game area is chosen before the window is first shown, and the window is never maximised:
// a compositor holds a maximised window to the size it configured, so fixing a smaller one
// afterwards is a protocol error under Wayland and a race with the window manager under X11.
// The frame is guessed for the first show; once the window manager has framed the window, its
// real frame gives the size, the same at every start.
void CMainFrame::start(std::optional<QSize> clientSize, const QString& file)
{
    m_requestedClientSize = clientSize;
    m_startFile = file;
    m_settleClock.start();
    const QScreen* screen = QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!clientSize && onWayland()) {
        // Wayland's screens report their whole area as available: ask the compositor instead.
        auto* probe = new WorkAreaProbe(windowFlags(), this);
        connect(probe, &WorkAreaProbe::measured, this, [this, probe](QSize workArea, QMargins frame) {
            probe->deleteLater();
            showSized(QRect(QPoint(), workArea), frame);
        });
        probe->start(available.size(), kProbeLimitMs);
        return;
    }
    showSized(available, kFrameGuess);
}

void CMainFrame::showSized(QRect workArea, QMargins frameGuess)
{
    m_workArea = workArea;
    const QSize chrome(0, menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height());
    fixClientSize(m_requestedClientSize.value_or(chooseGameArea(workArea.size(), frameGuess, chrome)));
    // Under Wayland the compositor places windows; a client cannot.
    if (!onWayland())
        move(centredFramePosition(workArea, size().grownBy(frameGuess)));
    show();
    m_view.setFocus();
    waitForFinalSize();
}

void CMainFrame::waitForFinalSize()
{
    // Lay the game out only once the window is framed: the layout is frozen at the first paint.
    // The first look records the size and frame and starts the clock they must hold for.
    m_lastSize = QSize();
    m_settleTimer.start(0);
}

bool CMainFrame::reachedAskedSize() const
{
    const QWindow* window = windowHandle();
    return window && window->isExposed() && size() == minimumSize();
}

bool CMainFrame::fitToFrame(QMargins frame)
{
    bool changed = false;
    if (!m_requestedClientSize) {
        const QSize chrome = minimumSize() - m_view.minimumSize();
        const QSize area = chooseGameArea(m_workArea.size(), frame, chrome);
        if (area != m_view.minimumSize()) {
            fixClientSize(area);
            changed = true;
        }
    }
    if (!onWayland()) {
        const QPoint where = centredFramePosition(m_workArea, size().grownBy(frame));
        if (where != frameGeometry().topLeft()) {
            move(where);
            changed = true;
        }
    }
    return changed;
}

void CMainFrame::onSizeSettled()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (size() != m_lastSize || frame != m_lastFrame) {
        m_lastSize = size();
        m_lastFrame = frame;
        m_sizeHeld.start();
    }
    if (m_settleClock.elapsed() < kSettleLimitMs) {
        if (!reachedAskedSize() || m_sizeHeld.elapsed() < kQuietMs) {
            m_settleTimer.start(kPollMs);
            return;
        }
        // A window manager that keeps placing the window its own way gets a few tries only.
        if (m_framings < kMaxFramings && fitToFrame(frame)) {
            ++m_framings;
            m_sizeHeld.start();
            m_settleTimer.start(kPollMs);
            return;
        }
    }
    // Whatever the window manager did, the game area is fixed: the game starts on it, or says
    // the screen is too small.
    m_view.OnDraw();
    if (!m_startFile.isEmpty() && m_view.layoutDone())
        openFile(m_startFile);
    Q_EMIT started();
}

} // namespace tamri
