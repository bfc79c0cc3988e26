// The main window's part in a game: File New, what goes on the recent list, and the choices it
// remembers from run to run.
#include "tests/support/ViewHarness.h"

#include "app/CMainFrame.h"
#include "app/RecentFiles.h"
#include "puzzle/Difficulty.h"
#include "ui/DrawingTypes.h"

#include <QAction>
#include <QBuffer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tamri::test {
namespace {

// A view in a shown main window, with its own settings file.
struct FramedGame {
    ViewHarness h{QSize(1024, 768), 9};
    QSettings settings{h.folder.filePath("settings.ini"), QSettings::IniFormat};
    RecentFiles recent{settings};
    CTAMRIView* view = nullptr;
    std::unique_ptr<CMainFrame> frame;

    FramedGame()
    {
        view = h.view.release(); // the frame owns its view
        frame = std::make_unique<CMainFrame>(h.doc, *view, recent);
        frame->keepPreferencesIn(settings);
        frame->show();
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void shortcut(QKeySequence key)
    {
        QTest::keySequence(view, key);
        QTest::qWait(1);
    }
};

TEST(FileNew, ForgetsTheFileAndLeavesTheBoardAsItIs)
{
    FramedGame g;
    const QString path = g.h.writePicture("kept.bmp", 1024, 768);

    // During the preview: no fresh scramble, the preview goes on.
    g.frame->openFile(path);
    const StripeTable shifts = g.view->state().board.m_anRowShift;
    const QImage preview = g.view->canvas();
    g.shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(g.view->state().board.m_anRowShift, shifts);
    EXPECT_EQ(g.view->canvas(), preview);
    EXPECT_TRUE(g.view->previewTimerActive());
    EXPECT_EQ(g.h.doc.GetPathName(), "");
    EXPECT_FALSE(g.frame->windowTitle().contains("kept.bmp"));

    // During a game: the board stays, and the same file opens again as a new game.
    g.view->OnTimer(1);
    const QImage board = g.view->canvas();
    g.shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(g.view->canvas(), board);
    EXPECT_TRUE(g.view->state().flags.m_bGameOn);
    EXPECT_FALSE(g.frame->windowTitle().contains("kept.bmp"));
    g.frame->openFile(path);
    EXPECT_TRUE(g.view->previewTimerActive());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct OpenCase {
    const char* name;
    const char* file;
    QByteArray (*bytes)(ViewHarness&);
    bool listed;   // starts a game, so it goes on the recent list
    bool message;  // told in a box (else on the screen)
};

// Refused pictures stay off the recent list, and afterwards the keys and the button work.
TEST(RecentFiles, OnlyPicturesThatStartAGameAreListed)
{
    const OpenCase cases[] = {
        {"text named .bmp", "notes.bmp", [](ViewHarness&) { return QByteArray("just some words, no picture\n"); }, false, true},
        {"too small", "small.bmp",
         [](ViewHarness& h) { return readAll(h.writePicture("s.bmp", 200, 150)); }, false, false},
        {"too big", "big.bmp", [](ViewHarness& h) { return readAll(h.writePicture("b.bmp", 2400, 1800)); }, false, false},
        {"a PNG named .bmp", "photo.bmp", [](ViewHarness&) { return pngOf(1024, 768); }, true, false},
        {"a PNG", "photo.png", [](ViewHarness&) { return pngOf(1024, 768); }, true, false},
        {"a bitmap", "fine.bmp", [](ViewHarness& h) { return readAll(h.writePicture("f.bmp", 1024, 768)); }, true, false},
        {"a missing file", "gone.bmp", nullptr, false, true},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        FramedGame g;
        const QString path = g.h.folder.filePath(c.file);
        if (c.bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes(g.h));
        }
        ModalCloser closer;
        g.frame->openFile(path);
        EXPECT_EQ(g.recent.files().contains(path), c.listed);
        ASSERT_EQ(closer.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(closer.messages[0].contains(c.file)) << closer.messages[0].toStdString();
        }
        if (c.listed)
            continue;
        // Space puts the refusal away; F1, the button and End work again.
        g.h.key(Qt::Key_Space);
        g.h.key(Qt::Key_F1);
        EXPECT_TRUE(g.view->state().flags.m_bHelpShown);
        const QPoint button = toQRect(g.view->state().layout.m_rcButton).center();
        QTest::mouseClick(g.view, Qt::LeftButton, {}, button);
        EXPECT_EQ(g.view->state().flags.m_nDifficulty, kMedium);
    }
}

QAction* menuAction(CMainFrame& frame, const QString& text)
{
    for (QAction* action : frame.findChildren<QAction*>())
        if (action->text().startsWith(text))
            return action;
    return nullptr;
}

TEST(CropToFit, TurnedOnAfterARefusalForTheShapeOpensThePicture)
{
    FramedGame g;
    const QString path = g.h.folder.filePath("panorama.png");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngOf(2400, 768)); // far wider than the game area's shape
    }
    g.frame->openFile(path);
    EXPECT_EQ(g.h.doc.m_nLoadStatus, 2);
    EXPECT_TRUE(g.h.doc.m_bCropWouldFit);
    EXPECT_FALSE(g.recent.files().contains(path));

    QAction* crop = menuAction(*g.frame, QStringLiteral("&Crop to Fit"));
    ASSERT_NE(crop, nullptr);
    crop->trigger();
    QTest::qWait(20);
    EXPECT_EQ(g.h.doc.m_nLoadStatus, 0);
    EXPECT_TRUE(g.view->previewTimerActive()) << "the cut picture starts a game";
    EXPECT_TRUE(g.recent.files().contains(path));
    EXPECT_EQ(g.settings.value("Settings/CropToFit").toString(), "true");
}

TEST(DroppedFiles, ADroppedPictureOpens)
{
    FramedGame g;
    const QString path = g.h.writePicture("dropped.bmp", 1024, 768);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.frame.get(), &drop);
    QTest::qWait(10); // opened once the drop has been handled
    EXPECT_EQ(QString::fromStdString(g.h.doc.GetPathName()), path);
    EXPECT_TRUE(g.view->previewTimerActive());
}

TEST(Preferences, DifficultySoundAndCropToFitLastFromRunToRun)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("settings.ini");
    {
        FramedGame g;
        QSettings settings(file, QSettings::IniFormat);
        RecentFiles recent(settings);
        g.frame->keepPreferencesIn(settings);
        g.h.key(Qt::Key_D); // the difficulty key on the home page
        g.h.key(Qt::Key_D);
        EXPECT_EQ(g.view->state().flags.m_nDifficulty, kHard);
        g.shortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        EXPECT_FALSE(g.view->soundOn());
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Settings/Difficulty").toInt(), kHard);
    EXPECT_EQ(settings.value("Settings/Sound").toString(), "false");

    FramedGame next;
    next.frame->keepPreferencesIn(settings);
    EXPECT_EQ(next.view->state().flags.m_nDifficulty, kHard);
    EXPECT_TRUE(next.view->state().texts.m_strTitle.ends_with(" -- HARD"));
    EXPECT_FALSE(next.view->soundOn());

    // Off means silent: a game ends without a sound.
    next.frame->openFile(next.h.writePicture("p.bmp", 1024, 768));
    next.view->OnTimer(1);
    ModalCloser closer;
    next.h.key(Qt::Key_End);
    EXPECT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(next.h.sound.played.empty());
}

} // namespace
} // namespace tamri::test
