#include "app/JsonFileStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace tamri {

bool replaceWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.commit())
        return true;
    error = file.errorString();
    return false;
}

JsonFileStore::JsonFileStore(QString path, qint64 largestFile, FileWrites writes)
    : m_path(std::move(path))
    , m_largestFile(largestFile)
    , m_writes(std::move(writes))
{
    // One thread, so that the file is written in the order the work was asked for.
    m_worker.setMaxThreadCount(1);
}

QString JsonFileStore::inDataFolder(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + u'/' + fileName;
}

QString JsonFileStore::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

bool JsonFileStore::makeFolder() const
{
    return QDir().mkpath(folder());
}

void JsonFileStore::tell(const QString& text)
{
    const QMutexLocker lock(&m_problemsLock);
    m_problems.append(text);
}

void JsonFileStore::tellOnce(Problem kind, const QString& text)
{
    if (!std::exchange(m_told[static_cast<std::size_t>(kind)], true))
        tell(text);
}

QString JsonFileStore::takeProblem()
{
    const QMutexLocker lock(&m_problemsLock);
    const QString text = m_problems.join(u'\n');
    m_problems.clear();
    return text;
}

} // namespace tamri
