// The view on a screen of two device pixels to one game pixel: the layout stays in game pixels,
// the picture's pixels are doubled and never smoothed, text is drawn at the screen's resolution,
// and a press lands on the cell under the pointer.
#include "tests/support/ViewHarness.h"

#include "puzzle/Colour.h"
#include "tests/support/Solver.h"
#include "ui/DrawingTypes.h"

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

const QSize kClient(1024, 768);

// Set before the test main makes the application, which reads it once.
const bool kScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");

bool uniformBlock(const QImage& canvas, int x, int y)
{
    const QRgb c = canvas.pixel(2 * x, 2 * y);
    return canvas.pixel(2 * x + 1, 2 * y) == c && canvas.pixel(2 * x, 2 * y + 1) == c &&
           canvas.pixel(2 * x + 1, 2 * y + 1) == c;
}

// The fitted picture's pixel at screen point (x, y): rows are stored bottom row first.
QRgb pictureAt(const CTAMRIDoc& doc, int x, int y)
{
    return rgbOf(doc.pixels()[static_cast<std::size_t>(doc.height() - 1 - y) * doc.width() + x]);
}

class HiDpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kScaledByTwo);
        ASSERT_EQ(qApp->devicePixelRatio(), 2);
    }
};

TEST_F(HiDpi, TheLayoutIsInGamePixelsAndTheCanvasInDevicePixels)
{
    ViewHarness h(kClient, 1);
    EXPECT_EQ(h.view->state().screen.layout.m_rcLayout, (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(h.view->state().screen.board.m_nCellHalf, 61) << "the layout row of a 1024 x 768 game area";
    EXPECT_EQ(h.view->canvas().size(), QSize(2048, 1536));
    EXPECT_EQ(h.view->pictureArea().cx, 1024);
}

TEST_F(HiDpi, PicturePixelsAreDoubledNeverSmoothed)
{
    ViewHarness h(kClient, 2);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    const QImage& canvas = h.view->canvas();
    int wrong = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            wrong += !uniformBlock(canvas, x, y) || canvas.pixel(2 * x, 2 * y) != pictureAt(h.doc, x, y);
    EXPECT_EQ(wrong, 0) << "preview pixels that are not the picture's, doubled";
}

TEST_F(HiDpi, TextIsDrawnAtTheScreensResolution)
{
    ViewHarness h(kClient, 3);
    // Text scaled up from game pixels would show only uniform 2 x 2 blocks; text drawn for the
    // screen has edges inside them.
    const QRect text = toQRect(h.view->state().screen.layout.m_rcHelpText);
    int finer = 0;
    for (int y = text.top(); y < text.top() + 200; ++y)
        for (int x = text.left(); x < text.right(); ++x)
            finer += !uniformBlock(h.view->canvas(), x, y);
    EXPECT_GT(finer, 1000);
}

TEST_F(HiDpi, DragsLandOnTheCellUnderThePointerAndSolveTheGame)
{
    ViewHarness h(kClient, 4);
    h.open(h.writePicture("picture.bmp", 1024, 768));
    const QImage preview = h.view->canvas();
    h.view->handle(Input::previewTick());
    ASSERT_NE(h.view->canvas(), preview);
    ModalCloser closer;
    QImage solved;
    closer.onSummary = [&] { solved = h.view->canvas(); };
    for (const Drag& drag : solvingDrags(h.view->state()))
        h.drag(QPoint(drag.down.x, drag.down.y), QPoint(drag.up.x, drag.up.y));
    ASSERT_EQ(closer.summaries.size(), 1u) << "the drags did not turn the stripes they were aimed at";
    EXPECT_TRUE(h.summary.text().startsWith(QStringLiteral("DONE!\r\n\r\nScore: 100\r\n")));
    EXPECT_EQ(solved, preview);
}

} // namespace
} // namespace tamri::test
