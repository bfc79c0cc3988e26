#include "ui/RefusalDetails.h"

#include "opening/PictureFormats.h"
#include "picture/PicturePlan.h"
#include "picture/SampleFit.h"

#include <QCoreApplication>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct RefusalDetailsWords {
    Q_DECLARE_TR_FUNCTIONS(RefusalDetails)
};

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
    return RefusalDetailsWords::tr("%1: the game reads %2 pictures, named %3. Rename the file if it is one of them.")
        .arg(fileName, readFormatNames(), patterns.join(QStringLiteral(" ")));
}

QString sizeRefusalDetail(const QString& fileName, bool tooBig, Size pictureScreen, bool cropWouldFit)
{
    const PictureSizeRange range = acceptedPictureSizes(pictureScreen);
    // Whole sentences, so that a translation can order them its own way.
    QString detail = tooBig ? RefusalDetailsWords::tr("%1: this game area takes pictures from %2 to %3; larger "
                                                      "photos of its shape are reduced to it.")
                            : RefusalDetailsWords::tr("%1: this game area takes pictures from %2 to %3; smaller "
                                                      "ones are never enlarged.");
    detail = detail.arg(fileName, sizeText(range.smallest), sizeText(range.largest));
    detail += u' ' + RefusalDetailsWords::tr("Page 2 names the sample size that fits.");
    if (cropWouldFit)
        detail += u' ' + RefusalDetailsWords::tr(kCropToFitHint);
    return detail;
}

QString tooSmallToPlayDetail(const QString& fileName)
{
    return RefusalDetailsWords::tr("%1: a picture needs at least %2 pixels on each side to be played.")
        .arg(fileName)
        .arg(kMinPlayableSide);
}

QString sizeOutOfRangeDetail(const QString& fileName)
{
    return RefusalDetailsWords::tr("%1: open a picture within those sizes, or reduce this one in an image editor.")
        .arg(fileName);
}

} // namespace tamri
