#include "ui/RefusalDetails.h"

#include "picture/PicturePlan.h"
#include "puzzle/SampleSizes.h"
#include "ui/PictureFormats.h"

namespace tamri {
namespace {

QString sizeText(Size size)
{
    return QStringLiteral("%1 x %2").arg(size.cx).arg(size.cy);
}

} // namespace

QString wrongExtensionDetail(const QString& fileName)
{
    QStringList patterns;
    for (const QString& extension : readExtensions())
        patterns.append(QStringLiteral(".") + extension);
    return QStringLiteral("%1: the game reads %2 pictures, named %3. Rename the file if it is one of them.")
        .arg(fileName, readFormatNames(), patterns.join(QStringLiteral(" ")));
}

QString sizeRefusalDetail(const QString& fileName, bool tooBig, Size pictureScreen, bool cropWouldFit)
{
    const PictureSizeRange range = acceptedPictureSizes(pictureScreen);
    QString detail = QStringLiteral("%1: this game area takes pictures from %2 to %3")
                         .arg(fileName, sizeText(range.smallest), sizeText(range.largest));
    detail += tooBig ? QStringLiteral("; larger photos of its shape are reduced to it.")
                     : QStringLiteral("; smaller ones are never enlarged.");
    detail += QStringLiteral(" Page 2 names the sample size that fits.");
    if (cropWouldFit)
        detail += QStringLiteral(" ") + QString::fromUtf8(kCropToFitHint);
    return detail;
}

QString tooSmallToPlayDetail(const QString& fileName)
{
    return QStringLiteral("%1: a picture needs at least %2 pixels on each side to be played.")
        .arg(fileName)
        .arg(kMinPlayableSide);
}

QString sizeOutOfRangeDetail(const QString& fileName)
{
    return QStringLiteral("%1: open a picture within those sizes, or reduce this one in an image editor.").arg(fileName);
}

} // namespace tamri
