// The main window's part in a game: File New, what goes on the recent list, and the choices it
// remembers from run to run.
#include "tests/support/FramedGame.h"

#include "app/CMainFrame.h"
#include "app/RecentFiles.h"
#include "puzzle/Difficulty.h"
#include "ui/DrawingTypes.h"

#include <QAction>
#include <QActionGroup>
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
#include <utility>

namespace tamri::test {
namespace {

TEST(FileNew, ForgetsTheFileAndLeavesTheBoardAsItIs)
{
    FramedGame g;
    const QString path = g.h.writePicture("kept.bmp", 1024, 768);

    // During the preview: no fresh scramble, the preview goes on.
    g.frame->openFile(path);
    const StripeTable shifts = g.view->state().position.board.m_anRowShift;
    const QImage preview = g.view->canvas();
    g.shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(g.view->state().position.board.m_anRowShift, shifts);
    EXPECT_EQ(g.view->canvas(), preview);
    EXPECT_TRUE(g.view->previewTimerActive());
    EXPECT_EQ(g.h.doc.GetPathName(), "");
    EXPECT_FALSE(g.frame->windowTitle().contains("kept.bmp"));

    // During a game: the board stays, and the same file opens again as a new game.
    g.view->handle(Input::previewTick());
    const QImage board = g.view->canvas();
    g.shortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(g.view->canvas(), board);
    EXPECT_TRUE(g.view->state().position.course.m_bGameOn);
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

QAction* menuAction(CMainFrame& frame, const QString& text)
{
    for (QAction* action : frame.findChildren<QAction*>())
        if (action->text().startsWith(text))
            return action;
    return nullptr;
}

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
        menuAction(*g.frame, QStringLiteral("&Only Pictures That Fit"))->trigger();
        const QString path = g.h.folder.filePath(c.file);
        if (c.bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes(g.h));
        }
        ModalCloser closer;
        g.frame->openFile(path);
        EXPECT_EQ(g.recent.files().contains(path), c.listed);
        if (c.message) {
            ASSERT_TRUE(closer.waitForMessages(1));
        }
        ASSERT_EQ(closer.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(closer.messages[0].contains(c.file)) << closer.messages[0].toStdString();
        }
        if (c.listed)
            continue;
        // Space puts the refusal away; F1, the button and End work again.
        g.h.key(Qt::Key_Space);
        g.h.key(Qt::Key_F1);
        EXPECT_TRUE(g.view->state().ui.flags.m_bHelpShown);
        const QPoint button = toQRect(g.view->state().screen.layout.m_rcButton).center();
        QTest::mouseClick(g.view, Qt::LeftButton, {}, button);
        EXPECT_EQ(g.view->state().ui.flags.m_nDifficulty, kMedium);
    }
}

// The choice made after a refusal is the one the player made for that picture: it opens again.
TEST(PictureShape, ChosenAfterARefusalForTheSizeOpensThePicture)
{
    const std::pair<const char*, const char*> choices[] = {{"&Crop to Fit", "CropToFit"}, {"Show &Whole", "ShowWhole"}};
    for (const auto& [item, saved] : choices) {
        SCOPED_TRACE(item);
        FramedGame g;
        const QString path = g.h.folder.filePath("panorama.png");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(pngOf(2400, 768)); // far wider than the game area's shape
        }
        menuAction(*g.frame, QStringLiteral("&Only Pictures That Fit"))->trigger();
        g.frame->openFile(path);
        EXPECT_EQ(g.h.doc.loadStatus(), LoadStatus::TooBig);
        EXPECT_TRUE(g.h.doc.cropWouldFit());
        EXPECT_FALSE(g.recent.files().contains(path));

        QAction* choice = menuAction(*g.frame, QString::fromUtf8(item));
        ASSERT_NE(choice, nullptr);
        choice->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return g.view->previewTimerActive(); })) << "the picture starts a game";
        EXPECT_EQ(g.h.doc.loadStatus(), LoadStatus::Accepted);
        EXPECT_TRUE(g.recent.files().contains(path));
        EXPECT_EQ(g.settings.value("Settings/PictureShape").toString(), saved);
    }
}

TEST(PictureShape, IsOneOfThreeRadioItemsShowWholeFirst)
{
    FramedGame g;
    const QStringList items{"Show &Whole", "&Crop to Fit", "&Only Pictures That Fit"};
    for (const QString& item : items) {
        QAction* action = menuAction(*g.frame, item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        EXPECT_TRUE(action->isCheckable());
        EXPECT_EQ(action->isChecked(), item == items[0]) << "Show Whole is the default";
        ASSERT_NE(action->actionGroup(), nullptr);
        EXPECT_TRUE(action->actionGroup()->isExclusive());
    }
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
    // Opened once the drop has been handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QString::fromStdString(g.h.doc.GetPathName()) == path; }));
    EXPECT_TRUE(g.view->previewTimerActive());
}

TEST(Preferences, DifficultySoundAndPictureShapeLastFromRunToRun)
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
        EXPECT_EQ(g.view->state().ui.flags.m_nDifficulty, kHard);
        g.shortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
        EXPECT_FALSE(g.view->soundOn());
        menuAction(*g.frame, QStringLiteral("&Only Pictures That Fit"))->trigger();
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Settings/Difficulty").toInt(), kHard);
    EXPECT_EQ(settings.value("Settings/Sound").toString(), "false");
    EXPECT_EQ(settings.value("Settings/PictureShape").toString(), "OnlyPicturesThatFit");

    FramedGame next;
    next.frame->keepPreferencesIn(settings);
    EXPECT_EQ(next.view->state().ui.flags.m_nDifficulty, kHard);
    EXPECT_TRUE(next.view->state().screen.texts.m_strTitle.ends_with(" -- HARD"));
    EXPECT_FALSE(next.view->soundOn());
    EXPECT_TRUE(menuAction(*next.frame, QStringLiteral("&Only Pictures That Fit"))->isChecked());

    // Off means silent: a game ends without a sound.
    next.frame->openFile(next.h.writePicture("p.bmp", 1024, 768));
    next.view->handle(Input::previewTick());
    ModalCloser closer;
    next.h.key(Qt::Key_End);
    EXPECT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(next.h.sound.played.empty());
}

// A settings file from before the shape choice keeps what the player had: Crop to Fit on stays
// the cut; off was the only behaviour there was, and now gives the default.
TEST(Preferences, TheOldCropToFitSettingCarriesOver)
{
    const struct {
        const char* old;
        const char* checked;
    } cases[] = {{"true", "&Crop to Fit"}, {"false", "Show &Whole"}, {"garbage", "Show &Whole"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        FramedGame g;
        QSettings old(g.h.folder.filePath("old.ini"), QSettings::IniFormat);
        old.setValue("Settings/CropToFit", QString::fromUtf8(c.old));
        g.frame->keepPreferencesIn(old);
        EXPECT_TRUE(menuAction(*g.frame, QString::fromUtf8(c.checked))->isChecked());
        g.h.key(Qt::Key_D); // any change writes the choices in their new form
        EXPECT_FALSE(old.contains("Settings/CropToFit"));
        EXPECT_FALSE(old.value("Settings/PictureShape").toString().isEmpty());
    }
}

} // namespace
} // namespace tamri::test

