#include "app/CMainFrame.h"

#include "app/AboutBox.h"
#include "app/NamedDeal.h"
#include "app/PictureChooser.h"
#include "app/Preferences.h"
#include "app/Printing.h"
#include "app/RecentFiles.h"
#include "app/RecordsKeeper.h"
#include "app/RecordsStore.h"
#include "app/RecordsWindow.h"
#include "app/SamplePictures.h"
#include "app/SavedGameKeeper.h"
#include "app/SavedGameStore.h"
#include "app/WindowSettling.h"
#include "opening/OpenCommand.h"
#include "opening/PictureFormats.h"
#include "picture/CTAMRIDoc.h"
#include "puzzle/PadReader.h"
#include "puzzle/Screens.h"
#include "ui/CTAMRIView.h"
#include "ui/InputMap.h"
#include "ui/Messages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTimer>

namespace tamri {
namespace {

const QString kWindowGeometry = QStringLiteral("Window/Geometry");

} // namespace

CMainFrame::CMainFrame(CTAMRIDoc& doc, CTAMRIView& view, RecentFiles& recent)
    : m_doc(doc)
    , m_view(view)
    , m_recent(recent)
{
    setWindowTitle(tr("TAMRI - Untitled"));
    setCentralWidget(&m_view);
    setAcceptDrops(true);
    buildMenus();
    addDoNothingShortcuts();
    m_settling = new WindowSettling(*this, m_view);
    connect(m_settling, &WindowSettling::settled, this, &CMainFrame::onSettled);
    connect(&m_view, &CTAMRIView::difficultyChanged, this, &CMainFrame::savePreferences);
    // The document forgets the file at a game's end, so that opening it again starts a new game.
    connect(&m_view, &CTAMRIView::gameClosed, this, [this] { m_doc.forgetPath(); });
}

CMainFrame::~CMainFrame()
{
    m_view.setGameRecorder(nullptr);
    m_view.setGameSaver(nullptr);
    // The program's palette goes back to the desktop's with the window that changed it.
    if (m_classicPalette)
        QApplication::setPalette(*m_classicPalette);
}

void CMainFrame::keepPreferencesIn(QSettings& settings)
{
    m_settings = &settings;
    const Preferences preferences = loadPreferences(settings);
    m_view.setDifficulty(preferences.difficulty);
    m_view.setSoundOn(preferences.sound);
    m_soundAction->setChecked(preferences.sound);
    shapeAction(preferences.pictureShape)->setChecked(true);
    setThemeChoice(preferences.theme);
}

void CMainFrame::savePreferences()
{
    if (!m_settings)
        return;
    tamri::savePreferences(*m_settings, {m_view.state().ui.flags.m_nDifficulty, m_soundAction->isChecked(),
                                         pictureShape(), themeChoice()});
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

void CMainFrame::onFilePictureShape(PictureShape shape)
{
    savePreferences();
    // The picture just refused for its size is what the player changed the choice for.
    const GameState& state = m_view.state();
    const std::optional<PictureMessage>& message = state.screen.message;
    const bool refusedForSize = isRefused(state.ui.flags.m_nLoadStatus) && message && message->about &&
                                !message->about->tooSmallToPlay;
    if (shape != PictureShape::OnlyFitting && refusedForSize) {
        const QString path = QString::fromStdString(message->about->path);
        m_doc.forgetPath(); // else the same-path check would skip it
        QTimer::singleShot(0, this, [this, path] { openFile(path); });
    }
}

void CMainFrame::keepRecordsIn(RecordsStore& store)
{
    m_records = &store;
    m_keeper = std::make_unique<RecordsKeeper>(store);
    m_view.setGameRecorder(m_keeper.get());
}

void CMainFrame::onFileRecords()
{
    if (!m_records)
        return;
    openRecordsWindow(*m_records, this, [this] {
        reportRecordsProblems(*m_records);
        redrawView();
    });
}

void CMainFrame::onFileSound(bool on)
{
    m_view.setSoundOn(on);
    savePreferences();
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
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    QAction* open = m_fileMenu->addAction(tr("&Open...\tCtrl+O"), this, &CMainFrame::onFileOpen);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_fileMenu->addAction(tr("Choose a Pict&ure..."), this, &CMainFrame::onFilePictures);
    m_fileMenu->addSeparator();
    QAction* print = m_fileMenu->addAction(tr("&Print...\tCtrl+P"), this, &CMainFrame::onFilePrint);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_fileMenu->addSeparator();
    QAction* records = m_fileMenu->addAction(tr("&Records...\tCtrl+R"), this, &CMainFrame::onFileRecords);
    records->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* shapes = m_fileMenu->addMenu(tr("Picture S&hape"));
    auto* shapeGroup = new QActionGroup(this);
    const std::pair<PictureShape, QString> shapeItems[] = {
        {PictureShape::ShowWhole, tr("Show &Whole")},
        {PictureShape::CropToFit, tr("&Crop to Fit")},
        {PictureShape::OnlyFitting, tr("&Only Pictures That Fit")},
    };
    for (const auto& [shape, text] : shapeItems) {
        QAction* action = shapes->addAction(text);
        action->setCheckable(true);
        shapeGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, shape = shape] { onFilePictureShape(shape); });
        m_shapeActions.emplace_back(shape, action);
    }
    m_shapeActions.front().second->setChecked(true);
    m_fullScreenAction = m_fileMenu->addAction(tr("&Full Screen\tF11"));
    m_fullScreenAction->setShortcut(QKeySequence(Qt::Key_F11));
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::triggered, this, &CMainFrame::onFileFullScreen);
    m_soundAction = m_fileMenu->addAction(tr("&Sound\tCtrl+M"));
    m_soundAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_soundAction->setCheckable(true);
    m_soundAction->setChecked(true);
    connect(m_soundAction, &QAction::toggled, this, &CMainFrame::onFileSound);
    m_fileMenu->addSeparator();
    m_recentPlaceholder = m_fileMenu->addAction(tr("Recent File"));
    m_recentPlaceholder->setEnabled(false);
    m_afterRecent = m_fileMenu->addSeparator();
    m_fileMenu->addAction(tr("E&xit"), this, &QWidget::close);
    rebuildRecentMenu();

    QMenu* game = menuBar()->addMenu(tr("&Game"));
    const std::pair<GameKey, QString> gameItems[] = {
        {GameKey::Hint, tr("&Hint\tH")},
        {GameKey::Undo, tr("&Undo\tCtrl+Z")},
        {GameKey::Redo, tr("&Redo\tCtrl+Shift+Z")},
    };
    for (const auto& [key, text] : gameItems) {
        QAction* action = game->addAction(text);
        // The keys are the view's table's; a key held down acts once, as it does there.
        action->setShortcuts(shortcutsOf(key));
        action->setAutoRepeat(false);
        connect(action, &QAction::triggered, this, [this, key = key] { m_view.handle(Input::keyPress(key)); });
    }

    game->addSeparator();
    game->addAction(tr("&Copy Game Code\tCtrl+Shift+C"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this,
                    &CMainFrame::onGameCopyCode);
    game->addAction(tr("&Play a Code...\tCtrl+Shift+V"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this,
                    &CMainFrame::onGamePlayCode);
    game->addAction(tr("&Daily Puzzle\tCtrl+D"), QKeySequence(Qt::CTRL | Qt::Key_D), this, &CMainFrame::onGameDaily);

    buildViewMenu();

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About TAMRI..."), this, &CMainFrame::onHelpAbout);

    auto* fileNew = new QAction(this);
    fileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(fileNew, &QAction::triggered, this, &CMainFrame::onFileNew);
    addAction(fileNew);
}

void CMainFrame::addDoNothingShortcuts()
{
    // Save, the clipboard and the pane keys are taken here and do nothing: the game never writes a
    // picture, and these keys must not reach the view either.
    const QKeySequence keys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_S),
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

void CMainFrame::openBox(QDialog* box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, &CMainFrame::redrawView);
    box->open();
}

void CMainFrame::redrawView()
{
    m_view.handle(Input::redraw());
}

void CMainFrame::onFileOpen()
{
    auto* dialog = new QFileDialog(this, tr("Open"), openDialogFolder(), openDialogFilter());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A chosen file is opened, and its paint follows; a cancelled dialog is followed by a paint.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        QTimer::singleShot(0, this, [this, path] { openFile(path); });
    });
    connect(dialog, &QDialog::rejected, this, [this] {
        m_pendingDeal.reset(); // the code waited for a picture the player did not choose
        redrawView();
    });
    dialog->open();
}

void CMainFrame::openFile(const QString& path)
{
    // The player chose a picture while the saved game's was still being checked: that game is
    // replaced if this one starts.
    if (m_pendingResume && m_savedKeeper)
        m_savedKeeper->keepUntilReplaced(*std::exchange(m_pendingResume, std::nullopt));
    // A named deal is for this picture only, whether it opens or not.
    const std::unique_ptr<PendingDeal> deal = std::exchange(m_pendingDeal, nullptr);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OpenOutcome outcome = openPicture(m_doc, path, OpenOptions{pictureShape(), m_view.pictureArea()});
    QApplication::restoreOverrideCursor();
    const auto repaint = [this] { redrawView(); };
    switch (outcome.result) {
    case OpenResult::SamePath:
        return;
    case OpenResult::Opened:
        if (!outcome.picture) // an empty file: nothing was read
            return redrawView();
        // Only a picture that starts a game goes on the list; a refused one would only send the
        // Open dialog back to its folder.
        if (startsGame(*outcome.picture->news)) {
            takePicture(*outcome.picture);
            if (deal)
                startDealt(*deal);
            else
                m_view.showPicture(m_picture);
        } else {
            m_view.showPicture(outcome.picture);
        }
        return;
    case OpenResult::CannotOpen:
        if (outcome.forgetRecent) {
            m_recent.remove(outcome.path);
            rebuildRecentMenu();
        }
        showMessage(this, outcome.message, repaint);
        return;
    case OpenResult::UnexpectedFormat:
        m_view.handle(Input::openFailed());
        setWindowTitle(tr("TAMRI - Untitled"));
        showMessage(this, outcome.message, repaint);
        return;
    }
}

void CMainFrame::onFileNew()
{
    // The document forgets its file, so that it can be opened again; the game in view, or the
    // preview under way, goes on untouched.
    m_doc.OnNewDocument();
    m_view.forgetPictureName();
}

void CMainFrame::onFilePrint()
{
    m_printer = std::make_unique<QPrinter>();
    auto* dialog = new QPrintDialog(m_printer.get(), this);
    dialog->setWindowTitle(tr("Print"));
    connect(dialog, &QDialog::accepted, this, [this] {
        if (!printInstructions(*m_printer, m_view.state().screen.texts))
            showMessage(this, tr("The instructions could not be printed."), [this] { redrawView(); });
    });
    openBox(dialog);
}

void CMainFrame::onHelpAbout()
{
    openBox(new CAboutDlg(this));
}

void CMainFrame::start(std::optional<QSize> clientSize, const QString& file)
{
    m_startFile = file;
    // A game area asked for is the game's exactly at start; otherwise any size the window has.
    m_view.setAnyWindowSize(!clientSize);
    m_settling->start(clientSize, m_settings ? m_settings->value(kWindowGeometry).toByteArray() : QByteArray());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_savedKeeper)
        m_savedKeeper->saveAtExit(m_view.gameInProgress());
    // The size and state (maximised, full screen) the window comes back with at the next start.
    if (m_settings && isVisible()) {
        m_settings->setValue(kWindowGeometry, saveGeometry());
        m_settings->sync();
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_fullScreenAction)
        m_fullScreenAction->setChecked(windowState().testFlag(Qt::WindowFullScreen));
}

void CMainFrame::onFileFullScreen(bool on)
{
    if (on != windowState().testFlag(Qt::WindowFullScreen))
        setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void CMainFrame::onSettled()
{
    // Whatever the window manager did, the game area is fixed: the game starts on it, or says
    // the screen is too small. A window on a screen with no room for the game is not one the
    // player can enlarge: the start says so and ends.
    if (!m_settling->screenHoldsAGame())
        m_view.setAnyWindowSize(false);
    redrawView();
    if (m_view.layoutDone()) {
        if (m_savedGames)
            startWithSavedGame();
        else if (m_startDeal)
            startNamedDeal(std::nullopt);
        else if (!m_startFile.isEmpty())
            openFile(m_startFile);
    }
    Q_EMIT started();
}

} // namespace tamri
