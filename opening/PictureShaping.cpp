/*
 * Makes the pixels for plans that enlarge a cut of the picture or lay the whole picture on a
 * backdrop blurred from itself. needsShaping picks out those plans, and shapedPicture takes one of
 * two ways, by whether the plan has a backdrop. Both ways end in opaque RGB32, with alpha laid
 * over kAlphaBackground. The blur runs in place on a small copy, whose pixels are read as 32-bit
 * values, so the copy has to be RGB32 before the first pass.
 */
#include "opening/PictureShaping.h"

#include "opening/DecodedImageLines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tamri {
namespace {

// The backdrop's blur is worked on an image this many times smaller than the area, with this
// radius in its pixels, three times over (close to a Gaussian of about 90 area pixels).
constexpr int kBackdropShrink = 16;
constexpr int kBlurRadius = 3;
constexpr int kBlurPasses = 3;
// Slightly darker, so that the picture itself stands out: 180/256 of each channel.
constexpr int kDarkenNum = 180;

QImage opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    // The fill has to come first: a new QImage holds uninitialised memory, and drawImage blends
    // translucent pixels with what lies beneath.
    flat.fill(QColor(redOf(kAlphaBackground), greenOf(kAlphaBackground), blueOf(kAlphaBackground)));
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

QRect toQRect(const PictureRect& r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// One pass of a box blur along the lines (or, with `down`, the columns), edges held.
void boxBlur(QImage& image, bool down)
{
    const int lines = down ? image.width() : image.height();
    const int length = down ? image.height() : image.width();
    const int window = 2 * kBlurRadius + 1;
    auto at = [&](int line, int i) -> QRgb& {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(down ? i : line));
        return row[down ? line : i];
    };
    // The line is copied before it is overwritten; otherwise the running sums would take in pixels
    // that are already blurred.
    std::vector<QRgb> source(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i)
            source[static_cast<std::size_t>(i)] = at(line, i);
        const auto pixel = [&](int i) { return source[static_cast<std::size_t>(std::clamp(i, 0, length - 1))]; };
        int r = 0, g = 0, b = 0;
        for (int k = -kBlurRadius; k <= kBlurRadius; ++k) {
            r += qRed(pixel(k));
            g += qGreen(pixel(k));
            b += qBlue(pixel(k));
        }
        // The sums cover i - 3 to i + 3. Dropping pixel i - 3 and adding i + 4 moves them on to i
        // + 1, so the cost per pixel does not grow with the radius.
        for (int i = 0; i < length; ++i) {
            at(line, i) = qRgb(r / window, g / window, b / window);
            const QRgb leaving = pixel(i - kBlurRadius), entering = pixel(i + kBlurRadius + 1);
            r += qRed(entering) - qRed(leaving);
            g += qGreen(entering) - qGreen(leaving);
            b += qBlue(entering) - qBlue(leaving);
        }
    }
}

void darken(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(qRed(row[x]) * kDarkenNum / 256, qGreen(row[x]) * kDarkenNum / 256,
                          qBlue(row[x]) * kDarkenNum / 256);
    }
}

// The part of `size` that the cut of a picture scaled to plan.scaled* covers, widened to whole
// pixels.
QRect sourceOfCut(const PicturePlan& plan, QSize size)
{
    // For a picture 100 wide scaled to 300, a cut at x 100 of width 100 maps to 33.3 to 66.7,
    // widened to columns 33 to 66.
    const double fx = double(size.width()) / plan.scaledWidth, fy = double(size.height()) / plan.scaledHeight;
    const int left = int(std::floor(plan.cut.x * fx)), top = int(std::floor(plan.cut.y * fy));
    const int right = int(std::ceil((plan.cut.x + plan.cut.width) * fx));
    const int bottom = int(std::ceil((plan.cut.y + plan.cut.height) * fy));
    // A QRect made from two points includes both corners, hence the - 1. The intersection drops
    // what rounding up may add beyond the edge.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(QRect(QPoint(), size));
}

} // namespace

bool needsShaping(const PicturePlan& plan, QSize size)
{
    return plan.backdrop.has_value() || plan.isEnlarged(size.width(), size.height());
}

QImage blurredBackdrop(const QImage& image, QSize area)
{
    const PictureRect cover = centredCut(image.width(), image.height(), area.width(), area.height());
    // An area of 800 x 600 is blurred at 50 x 37. A side under 16 would divide to 0 and give a
    // null image, so it is held at 1.
    const QSize small(std::max(1, area.width() / kBackdropShrink), std::max(1, area.height() / kBackdropShrink));
    QImage blurred = opaque(image.copy(toQRect(cover)))
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        boxBlur(blurred, false);
        boxBlur(blurred, true);
    }
    darken(blurred);
    return blurred.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

QImage shapedPicture(const QImage& image, const PicturePlan& plan)
{
    if (!plan.backdrop) {
        const QImage part = image.copy(sourceOfCut(plan, image.size()));
        // The cut's exact size is forced here, so the whole-pixel widening of the source shows
        // only as a very slight stretch.
        return opaque(part.scaled(plan.cut.width, plan.cut.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const PicturePlan::Backdrop& backdrop = *plan.backdrop;
    QImage shaped = blurredBackdrop(image, QSize(backdrop.width, backdrop.height));
    const QRect placed = toQRect(backdrop.placed);
    const QImage picture = opaque(image).scaled(placed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&shaped);
    painter.drawImage(placed.topLeft(), picture);
    return shaped;
}

} // namespace tamri
