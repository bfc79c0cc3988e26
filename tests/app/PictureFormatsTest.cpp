// Pictures in every format the game reads, written at test time from one source picture, opened
// as the player opens them: lossless ones give exactly the screen image of the same pixels as a
// 24-bit bitmap, lossy ones stay close to it, and every one stands upright.
#include "opening/OpenCommand.h"
#include "opening/PictureFormats.h"
#include "picture/CTAMRIDoc.h"
#include "picture/PicturePlan.h"
#include "tests/support/BmpWriter.h"
#include "tests/support/GifWriter.h"
#include "tests/support/PictureFiles.h"

#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 1000;

class PictureFormats : public ::testing::Test {
protected:
    // A fresh document at the test screen, the picture in `bytes` opened in it as `name`.
    struct Opened {
        OpenOutcome outcome;
        std::unique_ptr<CTAMRIDoc> doc;
    };
    Opened open(const QString& name, const QByteArray& bytes, OpenOptions options = {})
    {
        const QString path = m_dir.filePath(name);
        writeBytes(path, bytes);
        auto doc = std::make_unique<CTAMRIDoc>();
        doc->setScreenSize(kScreenWidth, kScreenHeight);
        OpenOutcome outcome = openPicture(*doc, path, options);
        return {outcome, std::move(doc)};
    }
    // The screen image of a picture that opens; empty (and a failure) when it does not.
    std::vector<Colour> screenOf(const QString& name, const QByteArray& bytes, OpenOptions options = {})
    {
        const Opened opened = open(name, bytes, options);
        EXPECT_EQ(opened.outcome.result, OpenResult::Opened) << name.toStdString() << ": "
                                                             << opened.outcome.message.toStdString();
        EXPECT_TRUE(opened.doc->newPicture()) << name.toStdString() << " status " << int(opened.doc->loadStatus());
        EXPECT_EQ(opened.doc->GetPathName(), m_dir.filePath(name).toStdString());
        if (!opened.doc->newPicture())
            return {};
        EXPECT_EQ(opened.doc->width(), kScreenWidth);
        EXPECT_EQ(opened.doc->height(), kScreenHeight);
        return opened.doc->pixels();
    }

    QTemporaryDir m_dir;
    const QImage m_source = sourcePicture(1024, 768);
};

TEST_F(PictureFormats, LosslessPicturesGiveTheScreenImageOfThe24BitBitmap)
{
    const std::vector<Colour> expected = screenOf("reference.bmp", bmp24Of(m_source));
    ASSERT_FALSE(expected.empty());

    BmpImage topDown = bmpImageOf(m_source);
    BmpOptions topDownOptions;
    topDownOptions.biHeight = -topDown.height;
    for (int r = 0; r < topDown.height / 2; ++r)
        std::swap_ranges(topDown.pixels.begin() + r * topDown.width, topDown.pixels.begin() + (r + 1) * topDown.width,
                         topDown.pixels.end() - (r + 1) * topDown.width);
    BmpOptions thirtyTwo;
    thirtyTwo.bitsPerPixel = 32;

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"photo.png", encoded(m_source, "png")},
        {"with-alpha-channel.png", encoded(m_source.convertToFormat(QImage::Format_ARGB32), "png")},
        {"sixteen-bit.png", encoded(m_source.convertToFormat(QImage::Format_RGBX64), "png")},
        {"photo.tiff", encoded(m_source, "tiff")},
        {"lossless.webp", encoded(m_source, "webp", 100)},
        {"thirty-two-bit.bmp", bytesOf(writeBmp(bmpImageOf(m_source), thirtyTwo))},
        {"top-down.bmp", bytesOf(writeBmp(topDown, topDownOptions))},
        // The content decides: a PNG named as a bitmap is read as the PNG it is.
        {"png-named.bmp", encoded(m_source, "png")},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name << " could not be written";
        EXPECT_EQ(screenOf(c.name, c.bytes), expected) << c.name;
    }
}

TEST_F(PictureFormats, PalettePicturesGiveTheScreenImageOfThe8BitBitmap)
{
    QImage indexed = m_source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    indexed.setColorCount(256);
    std::vector<Colour> palette;
    for (const QRgb entry : indexed.colorTable())
        palette.push_back(rgb(qRed(entry), qGreen(entry), qBlue(entry)));
    palette.resize(256, 0);
    BmpImage eightBit{indexed.width(), indexed.height(), {}};
    GifFrame frame;
    for (int r = 0; r < indexed.height(); ++r) {
        for (int c = 0; c < indexed.width(); ++c)
            eightBit.pixels.push_back(indexed.constScanLine(indexed.height() - 1 - r)[c]);
        const uchar* line = indexed.constScanLine(r);
        frame.indices.insert(frame.indices.end(), line, line + indexed.width());
    }
    BmpOptions options;
    options.bitsPerPixel = 8;
    options.palette = palette;
    const std::vector<Colour> expected = screenOf("reference.bmp", bytesOf(writeBmp(eightBit, options)));
    ASSERT_FALSE(expected.empty());

    EXPECT_EQ(screenOf("palette.png", encoded(indexed, "png")), expected);
    EXPECT_EQ(screenOf("palette.gif", bytesOf(writeGif(1024, 768, palette, {frame}))), expected);
    // An animation shows its first frame.
    GifFrame second{std::vector<std::uint8_t>(frame.indices.size(), 7)};
    EXPECT_EQ(screenOf("animated.gif", bytesOf(writeGif(1024, 768, palette, {frame, second}))), expected);
}

TEST_F(PictureFormats, JpegsStayCloseToTheBitmapAndStandUpright)
{
    const std::vector<Colour> expected = screenOf("reference.bmp", bmp24Of(m_source));
    const std::vector<Colour> grey = screenOf("grey.bmp", bmp24Of(m_source.convertToFormat(QImage::Format_Grayscale8)));
    // Stored turned a quarter to the left, with the orientation that turns it back.
    const QImage turned = m_source.transformed(QTransform().rotate(-90));
    ASSERT_EQ(turned.width(), 768);

    const struct {
        const char* name;
        QByteArray bytes;
        const std::vector<Colour>* reference;
    } cases[] = {
        {"baseline.jpg", encoded(m_source, "jpeg", 90), &expected},
        {"progressive.jpg", encoded(m_source, "jpeg", 90, true), &expected},
        {"greyscale.jpg", encoded(m_source.convertToFormat(QImage::Format_Grayscale8), "jpeg", 90), &grey},
        {"portrait-turned.jpg", withExifOrientation(encoded(turned, "jpeg", 90), 6), &expected},
        {"photo.webp", encoded(m_source, "webp", 90), &expected},
    };
    for (const auto& c : cases) {
        const std::vector<Colour> screen = screenOf(c.name, c.bytes);
        EXPECT_LT(meanError(screen, *c.reference), 2.5) << c.name;
    }
    // Turned the wrong way round, the same file is far from the picture.
    EXPECT_GT(meanError(screenOf("wrong-turn.jpg", withExifOrientation(encoded(turned, "jpeg", 90), 8)), expected), 20);
}

TEST_F(PictureFormats, LargePicturesAreReducedWithTheirProportionsKept)
{
    // Three times the source: too big for the fit, so it is reduced to cover the screen (1334 x
    // 1000) before the fit; a JPEG by its DCT scaling to 1536 x 1152, the others by picking lines.
    const QImage large = sourcePicture(3072, 2304);
    const std::vector<Colour> jpegReference = screenOf("jpeg-reference.bmp", bmp24Of(large.scaled(1536, 1152, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    const std::vector<Colour> pngReference = screenOf("png-reference.bmp", bmp24Of(large.scaled(1334, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    EXPECT_LT(meanError(screenOf("large.jpg", encoded(large, "jpeg", 90)), jpegReference), 2.5);
    // Stored turned, the reduced size is asked for as stored and the picture turned afterwards.
    const QByteArray turned = withExifOrientation(encoded(large.transformed(QTransform().rotate(-90)), "jpeg", 90), 6);
    EXPECT_LT(meanError(screenOf("large-turned.jpg", turned), jpegReference), 2.5);
    EXPECT_LT(meanError(screenOf("large.png", encoded(large, "png")), pngReference), 2.5);

    // Too small: enlarged smoothly to cover the screen (1500 x 1000), as a large one is reduced;
    // refused, as a bitmap of that size is, when only pictures that fit are wanted.
    const QImage smallPicture = sourcePicture(600, 400);
    const std::vector<Colour> enlargedReference =
        screenOf("enlarged-reference.bmp", bmp24Of(smallPicture.scaled(1500, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    EXPECT_LT(meanError(screenOf("small.png", encoded(smallPicture, "png")), enlargedReference), 1.0);
    const Opened small = open("small.png", encoded(smallPicture, "png"), OpenOptions{PictureShape::OnlyFitting});
    EXPECT_EQ(small.outcome.result, OpenResult::Opened);
    EXPECT_FALSE(small.doc->newPicture());
    EXPECT_EQ(small.doc->loadStatus(), LoadStatus::TooSmall);
}

TEST_F(PictureFormats, AlphaIsLaidOverWhite)
{
    QImage withAlpha = m_source.convertToFormat(QImage::Format_ARGB32);
    QImage expected = m_source;
    for (int y = 0; y < withAlpha.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(withAlpha.scanLine(y));
        auto* under = reinterpret_cast<QRgb*>(expected.scanLine(y));
        for (int x = 0; x < withAlpha.width() / 3; ++x) {
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 0);
            under[x] = qRgb(255, 255, 255);
        }
    }
    EXPECT_EQ(screenOf("alpha.png", encoded(withAlpha, "png")), screenOf("white.bmp", bmp24Of(expected)));

    // Half covered: halfway between the colour and white.
    QImage translucent(1024, 768, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 100, 200, 128));
    const std::vector<Colour> screen = screenOf("translucent.png", encoded(translucent, "png"));
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(screen[0], rgb(127, 177, 227));
}

TEST_F(PictureFormats, CropToFitCutsAPictureOfOtherProportionsToItsCentre)
{
    const OpenOptions onlyFitting{PictureShape::OnlyFitting}, crop{PictureShape::CropToFit};
    const QImage wide = sourcePicture(2048, 768);
    const PictureRect cut = centredCut(2048, 768, kScreenWidth, kScreenHeight);
    const std::vector<Colour> expected =
        screenOf("centre.bmp", bmp24Of(wide.copy(cut.x, cut.y, cut.width, cut.height)));
    ASSERT_FALSE(expected.empty());

    for (const auto& [name, bytes] : {std::pair{"wide.png", encoded(wide, "png")}, std::pair{"wide.bmp", bmp24Of(wide)}}) {
        // Only pictures that fit: refused as always, with the hint that the cut would open it.
        const Opened refused = open(name, bytes, onlyFitting);
        EXPECT_EQ(refused.outcome.result, OpenResult::Opened) << name;
        EXPECT_FALSE(refused.doc->newPicture()) << name;
        EXPECT_EQ(refused.doc->loadStatus(), LoadStatus::TooBig) << name;
        EXPECT_TRUE(refused.doc->cropWouldFit()) << name;
        // Cut: the centred part with the screen's proportions.
        EXPECT_EQ(screenOf(name, bytes, crop), expected) << name;
    }

    // A portrait photo on a landscape screen: reduced, then cut.
    const QImage portrait = sourcePicture(1536, 2048);
    EXPECT_FALSE(open("portrait.jpg", encoded(portrait, "jpeg", 90), onlyFitting).doc->newPicture());
    EXPECT_FALSE(screenOf("portrait.jpg", encoded(portrait, "jpeg", 90), crop).empty());

    // A picture that is only too small gains nothing from the cut alone, so its refusal names no
    // option; the cut enlarges it.
    const QByteArray small = encoded(sourcePicture(600, 400), "png");
    const Opened refusedSmall = open("small.png", small, onlyFitting);
    EXPECT_EQ(refusedSmall.doc->loadStatus(), LoadStatus::TooSmall);
    EXPECT_FALSE(refusedSmall.doc->cropWouldFit());
    EXPECT_FALSE(screenOf("small.png", small, crop).empty());
}

TEST_F(PictureFormats, EveryKindOfBitmapOpens)
{
    // Qt writes 1-bit bitmaps for monochrome pictures; RLE and 16-bit ones come from ImageMagick.
    const QString reference = m_dir.filePath("source.bmp");
    writeBytes(reference, bmp24Of(m_source));
    QStringList names{"mono.bmp"};
    writeBytes(m_dir.filePath("mono.bmp"), encoded(m_source.convertToFormat(QImage::Format_Mono), "bmp"));
    const struct {
        const char* name;
        QStringList arguments;
    } converted[] = {
        {"rle8.bmp", {"-colors", "256", "-compress", "RLE", "BMP3:%1"}},
        {"rgb565.bmp", {"-define", "bmp:subtype=RGB565", "%1"}},
        {"four-bit.bmp", {"-colors", "16", "-type", "Palette", "BMP3:%1"}},
    };
    for (const auto& c : converted) {
        QStringList arguments{reference};
        for (const QString& a : c.arguments)
            arguments.append(a.contains("%1") ? a.arg(m_dir.filePath(c.name)) : a);
        if (imageMagick(arguments))
            names.append(c.name);
    }
    if (names.size() == 1)
        std::cout << "[ note ] ImageMagick is missing: only the 1-bit bitmap was tried\n";
    for (const QString& name : names) {
        CTAMRIDoc doc;
        doc.setScreenSize(kScreenWidth, kScreenHeight);
        const OpenOutcome outcome = openPicture(doc, m_dir.filePath(name));
        EXPECT_EQ(outcome.result, OpenResult::Opened) << name.toStdString() << ": " << outcome.message.toStdString();
        EXPECT_TRUE(doc.newPicture()) << name.toStdString();
    }
}

TEST(PictureFormatNames, TheOpenDialogAndTheViewNameEveryFormatRead)
{
    const QStringList filters = openDialogFilters();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith("Pictures (*.bmp *.dib *.jpg *.jpeg *.jpe *.png *.webp *.gif *.tif *.tiff)"))
        << filters[0].toStdString();
    EXPECT_EQ(filters[1], "All Files (*)");
    EXPECT_EQ(openDialogFilter(), filters.join(";;"));

    for (const char* path : {"/a/photo.jpg", "/a/PHOTO.JPEG", "shot.Png", "x.webp", "scan.tif", "old.BMP", "anim.gif"})
        EXPECT_TRUE(isReadExtension(path)) << path;
    for (const char* path : {"/a/notes.txt", "drawing.svg", "NONE", "", "/a/archive.png.zip", "/a.jpg/readme"})
        EXPECT_FALSE(isReadExtension(path)) << path;
    // Formats Qt reads that the game does not.
    for (const char* format : {"svg", "ico", "ppm", "tga", "xpm", ""})
        EXPECT_FALSE(isDecodedFormat(format)) << format;
}

} // namespace
} // namespace tamri::test
