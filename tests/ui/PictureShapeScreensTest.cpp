// Pictures of every shape and size on the game areas of the two most common screens, under each
// picture shape choice: what the preview shows, or which refusal. The pictures are four coloured
// quadrants, so a picture that is turned, mirrored, shifted or not shown at all is told apart.
#include "tests/support/PictureFiles.h"
#include "tests/support/ViewHarness.h"

#include "picture/PicturePlan.h"

#include <QTransform>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tamri::test {
namespace {

const QSize kScreen1920(1899, 1040); // the game area of a 1920 x 1080 screen
const QSize kScreen1366(1360, 728);  // and of a 1366 x 768 one

constexpr QRgb kTopLeft = qRgb(200, 40, 40), kTopRight = qRgb(40, 160, 40);
constexpr QRgb kBottomLeft = qRgb(40, 40, 200), kBottomRight = qRgb(220, 200, 40);

QImage quadrants(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = y < h / 2 ? (x < w / 2 ? kTopLeft : kTopRight) : (x < w / 2 ? kBottomLeft : kBottomRight);
    }
    return image;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb darkened(QRgb c)
{
    return qRgb(qRed(c) * 180 / 256, qGreen(c) * 180 / 256, qBlue(c) * 180 / 256);
}

enum class Shows {
    Whole,          // the picture fills the game area, as it is or scaled
    Cut,            // its centred part fills the game area
    Framed,         // whole in the middle, between blurred, darkened copies of itself
    TooBig,         // refused, as the game always refused it
    TooSmall,       // refused, as the game always refused it
    TooSmallToPlay, // refused whatever the choice: too small to show anything
};

// The picture as the player sees it: upright, each quadrant in its place within `shown`.
void expectUpright(ViewHarness& h, QRect shown, int tolerance)
{
    const QPoint quarter(shown.width() / 4, shown.height() / 4);
    const QPoint points[] = {shown.topLeft() + quarter, QPoint(shown.right() - quarter.x(), shown.top() + quarter.y()),
                             QPoint(shown.left() + quarter.x(), shown.bottom() - quarter.y()),
                             shown.bottomRight() - quarter};
    const QRgb colours[] = {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(h.pixel(points[i].x(), points[i].y()), colours[i], tolerance))
            << "quadrant " << i << " at " << points[i].x() << "," << points[i].y() << " is "
            << std::hex << h.pixel(points[i].x(), points[i].y());
}

void expectScreen(ViewHarness& h, QSize picture, Shows shows, int tolerance)
{
    const QSize area(h.view->pictureArea().cx, h.view->pictureArea().cy);
    switch (shows) {
    case Shows::TooBig:
    case Shows::TooSmall:
    case Shows::TooSmallToPlay:
        EXPECT_FALSE(h.view->previewTimerActive());
        EXPECT_EQ(h.doc.loadStatus(), shows == Shows::TooBig ? LoadStatus::TooBig : LoadStatus::TooSmall);
        EXPECT_EQ(h.doc.tooSmallToPlay(), shows == Shows::TooSmallToPlay);
        return;
    case Shows::Whole:
    case Shows::Cut:
        ASSERT_TRUE(h.view->previewTimerActive()) << "status " << int(h.doc.loadStatus());
        expectUpright(h, QRect(QPoint(), area), tolerance);
        return;
    case Shows::Framed: {
        ASSERT_TRUE(h.view->previewTimerActive()) << "status " << int(h.doc.loadStatus());
        const PictureRect placed = centredInside(picture.width(), picture.height(), area.width(), area.height());
        const QRect shown(placed.x, placed.y, placed.width, placed.height);
        expectUpright(h, shown, tolerance);
        // The sides are the picture's own colours, darker: the top left of its middle band.
        const QPoint side(shown.left() > 0 ? shown.left() / 2 : area.width() / 4,
                          shown.top() > 0 ? shown.top() / 2 : area.height() / 4);
        EXPECT_TRUE(near(h.pixel(side.x(), side.y()), darkened(kTopLeft), 30))
            << "the side at " << side.x() << "," << side.y() << " is " << std::hex << h.pixel(side.x(), side.y());
        return;
    }
    }
}

struct ShapeCase {
    const char* name;
    QSize picture; // an empty size stands for the game area's own
    Shows whole, crop, only; // on the game area of a 1920 x 1080 screen, by choice
    Shows whole1366, crop1366, only1366;
};

class PictureShapeScreens : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PictureShapeScreens, EachChoiceShowsWhatThePlayerExpects)
{
    const ShapeCase& c = GetParam();
    const struct {
        QSize client;
        Shows shows[3];
    } screens[] = {{kScreen1920, {c.whole, c.crop, c.only}}, {kScreen1366, {c.whole1366, c.crop1366, c.only1366}}};
    const PictureShape choices[] = {PictureShape::ShowWhole, PictureShape::CropToFit, PictureShape::OnlyFitting};
    for (const auto& screen : screens) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << screen.client.width() << "x" << screen.client.height() << " choice " << i);
            ViewHarness h(screen.client, 3);
            h.options.shape = choices[i];
            const QSize picture = c.picture.isEmpty() ? QSize(h.view->pictureArea().cx, h.view->pictureArea().cy) : c.picture;
            const QString path = h.folder.filePath("picture.png");
            writeBytes(path, encoded(quadrants(picture), "png"));
            ASSERT_EQ(h.open(path), OpenResult::Opened);
            expectScreen(h, picture, screen.shows[i], 8);
        }
    }
}

constexpr Shows W = Shows::Whole, C = Shows::Cut, F = Shows::Framed, B = Shows::TooBig, S = Shows::TooSmall,
                T = Shows::TooSmallToPlay;

INSTANTIATE_TEST_SUITE_P(
    Shapes, PictureShapeScreens,
    ::testing::Values(
        // A portrait photo and a phone's portrait screenshot.
        ShapeCase{"Portrait3x4", QSize(1536, 2048), F, C, B, F, C, B},
        ShapeCase{"Portrait9x16", QSize(1080, 1920), F, C, B, F, C, B},
        // A square plays as it is on the narrower area.
        ShapeCase{"Square", QSize(1080, 1080), F, C, S, W, W, W},
        ShapeCase{"Panorama4x1", QSize(4000, 1000), F, C, B, F, C, B},
        ShapeCase{"Tall1x4", QSize(1000, 4000), F, C, B, F, C, B},
        // Small: enlarged as a large one is reduced.
        ShapeCase{"Small320x240", QSize(320, 240), W, W, S, W, W, S},
        ShapeCase{"Icon16x16", QSize(16, 16), T, T, S, T, T, S},
        ShapeCase{"ExactFit", QSize(), W, W, W, W, W, W}),
    [](const auto& param) { return std::string(param.param.name); });

// A classic bitmap the fit takes goes through the game's own reader whatever the choice: the
// screen is the same to the pixel.
TEST(PictureShapeScreens, AClassicBitmapInRangeIsTheSameUnderEveryChoice)
{
    for (const QSize client : {kScreen1920, kScreen1366}) {
        QImage shown[3];
        const PictureShape choices[] = {PictureShape::ShowWhole, PictureShape::CropToFit, PictureShape::OnlyFitting};
        for (int i = 0; i < 3; ++i) {
            ViewHarness h(client, 3);
            h.options.shape = choices[i];
            const QSize picture(h.view->pictureArea().cx * 9 / 10, h.view->pictureArea().cy * 11 / 10);
            ASSERT_EQ(h.open(h.writePicture("classic.bmp", picture.width(), picture.height())), OpenResult::Opened);
            ASSERT_TRUE(h.view->previewTimerActive());
            shown[i] = h.view->canvas();
        }
        EXPECT_EQ(shown[0], shown[2]);
        EXPECT_EQ(shown[1], shown[2]);
    }
}

// A photo stored turned or mirrored, with its EXIF orientation, shows upright and whole.
TEST(PictureShapeScreens, EveryOrientationOfAPortraitPhotoShowsUprightAndWhole)
{
    const QImage upright = quadrants(QSize(750, 1000));
    // What each orientation does to the stored picture to show it; stored is the inverse of it.
    const QTransform stored[] = {
        QTransform(),                                    // 1
        QTransform::fromScale(-1, 1),                    // 2 mirrored left to right
        QTransform().rotate(180),                        // 3
        QTransform::fromScale(1, -1),                    // 4 mirrored top to bottom
        QTransform(0, 1, 1, 0, 0, 0),                    // 5 transposed
        QTransform().rotate(-90),                        // 6 turned a quarter to the right to show
        QTransform(0, -1, -1, 0, 0, 0),                  // 7 transposed the other way
        QTransform().rotate(90),                         // 8 turned a quarter to the left to show
    };
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        ViewHarness h(kScreen1920, 3);
        const QString path = h.folder.filePath("photo.jpg");
        const QImage picture = upright.transformed(stored[orientation - 1]);
        writeBytes(path, withExifOrientation(encoded(picture, "jpeg", 90), orientation));
        ASSERT_EQ(h.open(path), OpenResult::Opened);
        expectScreen(h, upright.size(), Shows::Framed, 24);
    }
}

} // namespace
} // namespace tamri::test
