#include "resources/ResourcePaths.h"

#include <QDir>

namespace tamri {

QString soundResourcePath(int id)
{
    return QStringLiteral(":/sounds/%1.wav").arg(id);
}

QIcon appIcon()
{
    // Every PNG in the folder, each at its own size: the list of sizes lives in the build alone.
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& name : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}

} // namespace tamri
