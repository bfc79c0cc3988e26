#include "app/SamplePictures.h"

#include "picture/SampleFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tamri {

QString samplePicturesFolder()
{
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/tamri/samples"));
    for (const QString& folder : {installed, QStringLiteral(TAMRI_BUILD_SAMPLES_DIR)}) {
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return {};
}

QString samplePicturePath(std::string_view name, Size area)
{
    const std::optional<Size> size = bestSampleSize(area);
    const QString folder = samplePicturesFolder();
    if (!size || folder.isEmpty())
        return {};
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("%1-%2x%3.bmp")
                                                           .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
                                                           .arg(size->cx)
                                                           .arg(size->cy));
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace tamri
