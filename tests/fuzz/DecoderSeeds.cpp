// Writes the seed corpus of the decoder fuzzer into a directory: pictures in every format the game
// decodes, written by Qt (and the tests' GIF writer), in sizes that the layout screens take as they
// are, reduce, cut or refuse, with EXIF orientations, alpha, palettes and 16-bit channels, and some
// cut short. Each ends in the selector byte the fuzzer reads (the first screen, and the picture
// shape in its top two bits), chosen so that the picture gets as far as the row handoff.
#include "picture/PicturePlan.h"
#include "tests/support/PictureFiles.h"
#include "tests/fuzz/LayoutScreens.h"
#include "tests/support/GifWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTransform>

#include <cmath>
#include <cstdio>

namespace tamri::fuzz {
namespace {

QImage picture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(x * 255 / width, y * 255 / height, int(128 + 100 * std::sin(x * 0.05)),
                            x < width / 4 ? (y * 255 / height) : 255);
    }
    return image.convertToFormat(format);
}

// The first screen whose plan for a shown size of width x height is accepted under `shape`.
std::uint8_t selectorFor(int width, int height, PictureShape shape)
{
    const auto screens = layoutScreens();
    const auto shapeBits = std::uint8_t(int(shape) << 6);
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (planPicture(width, height, screens[i].picture.cx, screens[i].picture.cy, shape).verdict ==
            FitVerdict::Accepted)
            return std::uint8_t(i | shapeBits);
    return shapeBits;
}

int g_written = 0;

void seed(const QString& dir, const QString& name, QByteArray bytes, QSize shown,
          PictureShape shape = PictureShape::OnlyFitting)
{
    bytes.append(char(selectorFor(shown.width(), shown.height(), shape)));
    QFile file(QDir(dir).filePath(name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        ++g_written;
}

void writeSeeds(const QString& dir)
{
    const QImage landscape = picture(600, 420);
    const QSize size = landscape.size();
    seed(dir, "jpeg-600x420", test::encoded(landscape, "jpeg", 40), size);
    seed(dir, "jpeg-progressive", test::encoded(landscape, "jpeg", 40, true), size);
    seed(dir, "jpeg-grey", test::encoded(landscape.convertToFormat(QImage::Format_Grayscale8), "jpeg", 40), size);
    const QImage turned = landscape.transformed(QTransform().rotate(-90));
    for (int orientation = 1; orientation <= 8; ++orientation)
        seed(dir, QStringLiteral("jpeg-exif-%1").arg(orientation), test::withExifOrientation(test::encoded(turned, "jpeg", 30), orientation),
             orientation >= 5 ? size : turned.size());
    // Larger than every screen: reduced, by the DCT scaling, to cover the screen.
    const QImage large = picture(1800, 1300);
    seed(dir, "jpeg-1800x1300-reduced", test::encoded(large, "jpeg", 20), large.size());
    seed(dir, "jpeg-1801x1299-not-divisible", test::encoded(picture(1801, 1299), "jpeg", 20), QSize(1801, 1299));
    seed(dir, "png-1800x1300-picked", test::encoded(large, "png"), large.size());
    // Proportions the fit refuses: cut with the option on.
    const QImage wide = picture(1500, 450);
    seed(dir, "jpeg-wide-cut", test::encoded(wide, "jpeg", 30), wide.size(), PictureShape::CropToFit);
    seed(dir, "png-portrait-cut", test::encoded(picture(500, 1000), "png"), QSize(500, 1000), PictureShape::CropToFit);
    seed(dir, "png-portrait-whole", test::encoded(picture(500, 1000), "png"), QSize(500, 1000), PictureShape::ShowWhole);
    seed(dir, "png-small-enlarged", test::encoded(picture(120, 90), "png"), QSize(120, 90), PictureShape::ShowWhole);
    // The other formats and their kinds.
    seed(dir, "png-rgb", test::encoded(landscape, "png"), size);
    seed(dir, "png-alpha", test::encoded(picture(600, 420, QImage::Format_ARGB32), "png"), size);
    seed(dir, "png-16bit", test::encoded(picture(600, 420, QImage::Format_RGBA64), "png"), size);
    seed(dir, "png-grey", test::encoded(landscape.convertToFormat(QImage::Format_Grayscale8), "png"), size);
    seed(dir, "png-palette", test::encoded(landscape.convertToFormat(QImage::Format_Indexed8), "png"), size);
    seed(dir, "webp-lossy", test::encoded(landscape, "webp", 30), size);
    seed(dir, "webp-lossless", test::encoded(picture(600, 420, QImage::Format_ARGB32), "webp", 100), size);
    seed(dir, "tiff", test::encoded(landscape.convertToFormat(QImage::Format_Indexed8), "tiff"), size);
    seed(dir, "bmp-1bit", test::encoded(landscape.convertToFormat(QImage::Format_Mono), "bmp"), size);
    seed(dir, "bmp-8bit-qt", test::encoded(landscape.convertToFormat(QImage::Format_Indexed8), "bmp"), size);
    std::vector<Colour> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(rgb(i, 255 - i, i / 2));
    // The writer does not compress, so the animation is small (and too small for every screen).
    const auto frameOf = [](int width, int height, int step) {
        test::GifFrame frame;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame.indices.push_back(std::uint8_t((x + step * y) & 0xFF));
        return frame;
    };
    const auto gif = test::writeGif(600, 420, palette, {frameOf(600, 420, 1)});
    const auto animated = test::writeGif(200, 140, palette, {frameOf(200, 140, 1), frameOf(200, 140, 0)});
    seed(dir, "gif", test::bytesOf(gif), size);
    seed(dir, "gif-animated", test::bytesOf(animated),
         QSize(200, 140));
    // Cut short, so the end of the file is met inside the picture.
    seed(dir, "jpeg-cut", test::encoded(landscape, "jpeg", 40).chopped(2000), size);
    seed(dir, "gif-cut", test::bytesOf(gif).left(qsizetype(gif.size() / 2)), size);
    seed(dir, "bmp-1bit-cut", test::encoded(landscape.convertToFormat(QImage::Format_Mono), "bmp").chopped(3000), size);
}

} // namespace
} // namespace tamri::fuzz

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_decoder_seeds DIRECTORY\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    tamri::fuzz::writeSeeds(QString::fromLocal8Bit(argv[1]));
    std::printf("%d seed files in %s\n", tamri::fuzz::g_written, argv[1]);
    return tamri::fuzz::g_written > 0 ? 0 : 1;
}
