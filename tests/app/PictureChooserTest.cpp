// The picture chooser: which pictures it offers, thumbnails read off the GUI thread, and a picture
// reached and opened by steps as a controller or the keys take them, once.
#include "app/PictureChooser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace tamri {
namespace {

// Drives a PictureChooser with Qt's test tools over the samples and pictures written to a
// temporary directory, and checks what it offers, where its cursor goes and what it emits. Each
// test makes its Folder before the chooser, so the directory is removed only after the chooser is
// destroyed. The interactive tests wait until the window is exposed before sending steps, keys or
// touches, and attach their spy to chosen before that input, since a spy counts only what is
// emitted after it is connected.
struct Folder {
    QTemporaryDir dir;
    // QImage::save takes the format from the suffix of the name, so the name needs a suffix Qt can
    // write. A failed save is reported but the path is still returned.
    QString picture(const QString& name, Qt::GlobalColor colour)
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The file is closed, and its buffered text written out, when the local QFile is destroyed on
    // return, so the bytes are on disk before a chooser is given the path.
    QString garbage(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
        return path;
    }
};

TEST(PictureChooser, OffersTheSamplesForTheAreaThenTheRecentFilesOnce)
{
    Folder folder;
    const QStringList samples = PictureChooser::picturesFor(1280, 1024, {});
    // Fatal on a mismatch, because samples.front() below needs a list that is not empty.
    ASSERT_EQ(samples.size(), 4) << "the four sample scenes in the size for the area";
    for (const QString& sample : samples)
        EXPECT_TRUE(sample.endsWith(QStringLiteral("-1280x1024.bmp"))) << sample.toStdString();

    const QString mine = folder.picture(QStringLiteral("mine.png"), Qt::red);
    // Four recent files go in and one survives: 4 samples + mine.png = 5 paths, with the samples
    // first.
    const QStringList offered = PictureChooser::picturesFor(
        1280, 1024, {mine, samples.front(), folder.dir.filePath(QStringLiteral("gone.png")), mine});
    EXPECT_EQ(offered, samples + QStringList{mine}) << "a sample among the recent files, a file gone and a "
                                                       "file twice are each left out";
    EXPECT_TRUE(PictureChooser::picturesFor(10, 10, {}).isEmpty()) << "no sample suits an area that small";
}

TEST(PictureChooser, ShowsAtOnceAndReadsEveryThumbnailAfterwards)
{
    Folder folder;
    QStringList pictures = PictureChooser::picturesFor(1280, 1024, {});
    // Six entries, the last unreadable: it must still get its place in the grid and must not keep
    // the loading from finishing.
    pictures << folder.picture(QStringLiteral("blue.png"), Qt::blue) << folder.garbage(QStringLiteral("broken.png"));
    QElapsedTimer shown;
    shown.start();
    PictureChooser chooser(pictures);
    QSignalSpy loaded(&chooser, &PictureChooser::thumbnailsLoaded);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const qint64 exposedAfter = shown.elapsed();
    EXPECT_EQ(chooser.count(), pictures.size());
    // The signal may already have come while the window was being exposed. wait() returns only for
    // a new emission, so the count is looked at first.
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(60000)) << "the thumbnails were never read";
    // Figures to quote, not limits: a busy machine takes longer.
    std::cout << "the chooser was on the screen " << exposedAfter << " ms after it was made, with all "
              << pictures.size() << " thumbnails " << shown.elapsed() << " ms after\n";
    EXPECT_FALSE(chooser.thumbnailsPending());
}

TEST(PictureChooser, StepsReachAPictureAndOpenItOnce)
{
    Folder folder;
    QStringList pictures;
    for (int i = 0; i < 6; ++i)
        pictures << folder.picture(QStringLiteral("p%1.png").arg(i), Qt::green);
    PictureChooser chooser(pictures);
    // 4 * 224 + 60 = 956 pixels wide, so the six pictures lie as indices 0 to 3 above 4 and 5.
    chooser.resize(4 * 224 + 60, 500); // four to a row
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy chosen(&chooser, &PictureChooser::chosen);

    const auto at = [&] { return chooser.current().toStdString(); };
    EXPECT_EQ(at(), pictures[0].toStdString());
    chooser.step(-1, 0);
    EXPECT_EQ(at(), pictures[0].toStdString()) << "no step before the first";
    chooser.step(1, 0);
    chooser.step(1, 0);
    EXPECT_EQ(at(), pictures[2].toStdString());
    // From index 2 a row down would be 2 + 4 = 6, past the last index 5, so the cursor stays. From
    // index 1 below, 1 + 4 = 5 exists.
    chooser.step(0, 1);
    EXPECT_EQ(at(), pictures[2].toStdString()) << "no picture below in the short last row";
    chooser.step(-1, 0);
    chooser.step(0, 1);
    EXPECT_EQ(at(), pictures[5].toStdString()) << "a row down";
    chooser.step(0, -1);
    EXPECT_EQ(at(), pictures[1].toStdString());

    chooser.openCurrent();
    // The second call must emit nothing, though the first has already hidden the chooser.
    chooser.openCurrent();
    ASSERT_EQ(chosen.count(), 1) << "one picture is opened, once";
    EXPECT_EQ(chosen.front().front().toString().toStdString(), pictures[1].toStdString());
    EXPECT_FALSE(chooser.isVisible());
}

TEST(PictureChooser, EnterOpensThePictureUnderTheCursor)
{
    Folder folder;
    const QStringList pictures{folder.picture(QStringLiteral("a.png"), Qt::red),
                               folder.picture(QStringLiteral("b.png"), Qt::blue)};
    PictureChooser chooser(pictures);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy chosen(&chooser, &PictureChooser::chosen);
    // keyClick delivers to the widget it is given, so the keys go to the child that holds the
    // focus.
    QWidget* grid = chooser.focusWidget();
    ASSERT_NE(grid, nullptr);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toString().toStdString(), pictures[1].toStdString());
}

TEST(PictureChooser, AFingerDraggedUpScrollsTheGridAndOpensNothing)
{
    Folder folder;
    QStringList pictures;
    for (int i = 0; i < 24; ++i)
        pictures << folder.picture(QStringLiteral("p%1.png").arg(i), Qt::darkCyan);
    PictureChooser chooser(pictures);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QSignalSpy chosen(&chooser, &PictureChooser::chosen);
    auto* grid = chooser.findChild<QListWidget*>();
    ASSERT_NE(grid, nullptr);
    const QScrollBar* bar = grid->verticalScrollBar();
    // Without a scroll range the bar could never leave 0 and the drag would prove nothing.
    ASSERT_GT(bar->maximum(), 0) << "the pictures do not overflow the grid";
    ASSERT_EQ(bar->value(), 0);

    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    QWidget* viewport = grid->viewport();
    // Starting at three quarters of the height and rising by half ends at one quarter, so the
    // finger stays inside the viewport: at 400 pixels, from 300 to 100.
    const QPoint from(viewport->width() / 2, viewport->height() * 3 / 4);
    QTest::QTouchEventWidgetSequence finger = QTest::touchEvent(viewport, touchScreen);
    finger.press(0, from).commit();
    const int steps = 10;
    const int rise = viewport->height() / 2;
    // Multiplying before dividing makes the tenth move land on the full rise, where the finger is
    // then released, even when rise is not a multiple of ten.
    for (int i = 1; i <= steps; ++i)
        finger.move(0, from - QPoint(0, rise * i / steps)).commit();
    finger.release(0, from - QPoint(0, rise)).commit();
    // The scroller follows the finger, then may glide on: the value is only ever waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 20000)) << "the grid did not scroll";
    // Looked at only after the release has been sent and the grid has moved, so a tap wrongly
    // taken from the drag has had its chance to show.
    EXPECT_TRUE(chosen.isEmpty()) << "a drag opened a picture";
    EXPECT_TRUE(chooser.isVisible());
}

} // namespace
} // namespace tamri
