// The icon the windows and the About box show comes from PNGs rendered at build time and embedded
// in the program: a rendering that failed, or a resource left out of the link, leaves them blank.
#include "resources/ResourcePaths.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(AppIcon, OffersEveryRenderedSizeWithAPicture)
{
    const QIcon icon = tamri::appIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    ASSERT_EQ(sizes, expected);

    for (const QSize size : expected) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        // The design fills its middle; a failed rendering leaves it transparent.
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255) << size.width() << " px";
    }
}

} // namespace
