// The main window around the view: recent files that have gone, and the direct print switch
// with no printer installed.
#include "tests/support/ViewHarness.h"

#include "app/CMainFrame.h"
#include "app/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

// Tests the main window in two ways. Two tests build CMainFrame in this process around a
// ViewHarness's document and view, open files through it and check the recent list, the message
// boxes and the canvas. The other two start the program itself with command line switches and
// judge it by its exit code, its output and the files it leaves. Settings lie in temporary
// folders, so runs do not share them.
TEST(MainFrame, ARecentFileThatIsGoneIsToldAndLeavesTheList)
{
    ViewHarness h(QSize(1024, 768), 1);
    QSettings settings(h.folder.filePath("settings.ini"), QSettings::IniFormat);
    RecentFiles recent(settings);
    const QString kept = h.writePicture("kept.bmp", 1024, 768);
    const QString gone = h.folder.filePath("gone.bmp");
    recent.add(kept);
    recent.add(gone);

    // release() empties the harness's pointer, so the view is not deleted twice; the raw pointer
    // is good for as long as the frame lives.
    CTAMRIView* view = h.view.release(); // the frame owns its view
    CMainFrame frame(h.doc, *view, recent);
    // Set up before the file is opened, so that it is there when the message box comes up.
    ModalCloser closer;
    frame.openFile(gone);
    ASSERT_TRUE(closer.waitForMessages(1));
    EXPECT_TRUE(closer.messages[0].contains(gone));
    EXPECT_EQ(recent.files(), QStringList{kept});

    frame.openFile(kept);
    // The count runs on from the missing file's box, so 1 here means that the second open added
    // none.
    EXPECT_TRUE(closer.messages.size() == 1u) << "no message for a good file";
    EXPECT_EQ(recent.files(), QStringList{kept});
    EXPECT_TRUE(view->previewTimerActive());
}

// A key press that reaches a widget, leaving out the modifier keys pressed on their own.
bool keyPress(const QEvent& event)
{
    // Tested first because the cast below is valid only for key events. QTest sends Ctrl, Shift or
    // Alt as a press of its own before the main key, and counting those would fail nearly every
    // shortcut.
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta;
}

TEST(MainFrame, TheDoNothingShortcutsDoNothingAndSaveNeverWrites)
{
    ViewHarness h(QSize(1024, 768), 1);
    QSettings settings(h.folder.filePath("settings.ini"), QSettings::IniFormat);
    RecentFiles recent(settings);
    const QString path = h.writePicture("kept.bmp", 1024, 768);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed so that the open() at the end succeeds and reads from the start again.
    file.close();

    CTAMRIView* view = h.view.release();
    CMainFrame frame(h.doc, *view, recent);
    frame.show();
    frame.activateWindow(); // shortcuts of the window work while it is the active one
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.openFile(path);
    // Ends the preview, so the shortcuts are tried with a game on.
    view->handle(Input::previewTick());
    const QImage board = view->canvas();
    const std::vector<QKeySequence> keys = {
        QKeySequence(Qt::CTRL | Qt::Key_S),        QKeySequence(Qt::CTRL | Qt::Key_Z),
        QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_X),
        QKeySequence(Qt::SHIFT | Qt::Key_Delete),  QKeySequence(Qt::CTRL | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::Key_Insert),   QKeySequence(Qt::CTRL | Qt::Key_V),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert),  QKeySequence(Qt::Key_F6),
        QKeySequence(Qt::SHIFT | Qt::Key_F6)};
    // The window takes each of them as a shortcut, so none reaches the view as a key.
    EventCounter reaching(view, keyPress);
    for (const QKeySequence& key : keys) {
        QTest::keySequence(view, key);
        EXPECT_EQ(reaching.count, 0) << key.toString().toStdString() << " reached the view";
        // Starts each key from zero, so that one which gets through is not blamed on the keys
        // after it.
        reaching.count = 0;
    }
    EXPECT_EQ(view->canvas(), board);
    EXPECT_TRUE(view->state().position.course.m_bGameOn);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the picture file is untouched";
}

TEST(MainFrame, UnregisterLeavesNoSettingsBehind)
{
    QTemporaryDir folder;
    const QString config = folder.filePath("config");
    const QString settingsFolder = config + "/Local AppWizard-Generated Applications";
    const QString settingsFile = settingsFolder + "/TAMRI.conf";
    // The order matters: the first round writes settings and the program deletes them, so the
    // second finds none and must still succeed with the same message.
    for (const bool hadSettings : {true, false}) {
        if (hadSettings) {
            QDir().mkpath(settingsFolder);
            // The settings reach the disk when this object is destroyed at the closing brace,
            // before the program starts.
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue("Recent File List/File1", "/home/me/a.bmp");
        }
        QProcess game;
        runProgram(game, {"-Unregister"}, config);
        // An exit code means something only once the process has ended.
        ASSERT_EQ(game.state(), QProcess::NotRunning);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_TRUE(QString::fromLocal8Bit(game.readAllStandardOutput()).contains("was deleted")) << hadSettings;
        EXPECT_FALSE(QFile::exists(settingsFile)) << hadSettings;
        // QFile::exists is true for folders too, so this checks that the emptied folder goes with
        // its file.
        EXPECT_FALSE(QFile::exists(settingsFolder)) << hadSettings;
    }
}

TEST(MainFrame, PrintingWithoutAPrinterSaysSoAndFails)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    QTemporaryDir folder;
    ViewHarness h(QSize(1024, 768), 1);
    const QString picture = h.writePicture("a.bmp", 1024, 768);
    // Both forms of the switch must fail alike, with the picture alone or with a printer, driver
    // and port named after it.
    for (const QStringList& arguments : {QStringList{"-p", picture}, QStringList{"/pt", picture, "Office", "drv", "lp0"}}) {
        QProcess game;
        runProgram(game, arguments, folder.filePath("config"), false, 30000);
        ASSERT_EQ(game.state(), QProcess::NotRunning);
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_TRUE(QString::fromLocal8Bit(game.readAllStandardError()).contains("nothing was printed"));
    }
}

} // namespace
} // namespace tamri::test
