#include "app/SamplePictures.h"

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

} // namespace tamri
