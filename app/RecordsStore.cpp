#include "app/RecordsStore.h"

#include "app/FileContent.h"
#include "app/RecordsJson.h"
#include "app/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <utility>

namespace tamri {
namespace {

// Far above any real records file; a larger one is not read into memory.
constexpr qint64 kLargestRecordsFile = 64LL * 1024 * 1024;
// Another copy holds the lock only while it writes, a few milliseconds.
constexpr int kLockWaitMs = 3000;
// Damaged files moved aside before are kept; past this many the oldest name is reused.
constexpr int kMostBrokenFiles = 100;

QString lockProblem(const QLockFile& lock, const QString& lockPath)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("another copy of the game holds %1").arg(lockPath);
    case QLockFile::PermissionError:
        return QStringLiteral("%1 could not be made: permission denied").arg(lockPath);
    default:
        return QStringLiteral("%1 could not be made").arg(lockPath);
    }
}

} // namespace

RecordsStore::RecordsStore(QString filePath)
    : m_path(std::move(filePath))
{
    sync(false);
}

QString RecordsStore::defaultRecordsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/records.json");
}

PictureBests RecordsStore::addGame(const RecordedGame& game)
{
    if (m_ledger.add(game))
        sync(true);
    return bestsFor(m_ledger.records(), game.pictureHash, game.game.difficulty);
}

bool RecordsStore::clear()
{
    m_ledger.clear();
    sync(true);
    return !m_ledger.hasUnwritten();
}

void RecordsStore::refresh()
{
    sync(false);
}

QString RecordsStore::takeProblem()
{
    const QString text = m_problems.join(u'\n');
    m_problems.clear();
    return text;
}

void RecordsStore::tell(const QString& text)
{
    m_problems.append(text);
}

RecordsStore::FileRead RecordsStore::readFile() const
{
    const FileContent content = readRegularFile(m_path, kLargestRecordsFile);
    if (content.missing)
        return {};
    if (!content.bytes)
        return FileRead{FileState::Damaged, {}, content.error};
    FileRead read;
    std::optional<Records> records = recordsFromJson(*content.bytes, read.reason);
    read.state = records ? FileState::Good : FileState::Damaged;
    if (records)
        read.records = std::move(*records);
    return read;
}

QString RecordsStore::moveAside() const
{
    // A plain rename, never a copy: the damaged thing may be a FIFO or a folder.
    const std::filesystem::path from = QFileInfo(m_path).filesystemFilePath();
    for (int n = 1; n <= kMostBrokenFiles; ++n) {
        const QString aside = m_path + QStringLiteral(".broken") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        const std::filesystem::path to = QFileInfo(aside).filesystemFilePath();
        std::error_code error;
        if (n < kMostBrokenFiles && std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(from, to, error);
        return error ? QString() : aside;
    }
    return QString();
}

bool RecordsStore::write(const Records& records, QString& error) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(recordsToJson(records)) < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

void RecordsStore::sync(bool mustWrite)
{
    // Everything between reading the file and replacing it happens under the lock, so that no
    // other copy's game falls between the two.
    QString cannotWrite;
    const QString lockPath = m_path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    bool locked = false;
    if (m_path.isEmpty())
        cannotWrite = QStringLiteral("there is no folder for the game's data");
    else if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        cannotWrite = QStringLiteral("the folder %1 could not be made").arg(QFileInfo(m_path).absolutePath());
    else if (!(locked = lock.tryLock(kLockWaitMs)))
        cannotWrite = lockProblem(lock, lockPath);

    FileRead read = m_path.isEmpty() ? FileRead{} : readFile();
    bool stuck = false;
    switch (read.state) {
    case FileState::Missing:
        m_ledger.readBack(Records{});
        break;
    case FileState::Good:
        m_ledger.readBack(std::move(read.records));
        m_toldStuck = false;
        break;
    case FileState::Damaged: {
        m_ledger.readBack(std::nullopt);
        // Only under the lock: another copy may just have put a good file in its place.
        const QString aside = locked ? moveAside() : QString();
        if (!aside.isEmpty()) {
            m_toldStuck = false;
            const bool holdSome = m_ledger.records() != Records{};
            tell(QStringLiteral("the records file %1 could not be read (%2); it was moved to %3 and %4.")
                     .arg(m_path, read.reason, aside,
                          holdSome ? QStringLiteral("the records this game holds were written in its place")
                                   : QStringLiteral("the game starts with empty records")));
            mustWrite = mustWrite || holdSome;
        } else {
            stuck = true;
            if (!m_toldStuck)
                tell(QStringLiteral("the records file %1 could not be read (%2) nor moved aside; it is left "
                                    "as it is and this game's records are kept in memory only.")
                         .arg(m_path, read.reason));
            m_toldStuck = true;
        }
        break;
    }
    }

    if (mustWrite || m_ledger.hasUnwritten()) {
        // A damaged file that could not be moved is never written over.
        if (!stuck && cannotWrite.isEmpty() && write(m_ledger.records(), cannotWrite)) {
            m_ledger.written();
            m_toldUnwritable = false;
        } else if (!stuck && !m_toldUnwritable) {
            tell(QStringLiteral("the records could not be saved to %1 (%2); they are kept in memory while "
                                "the game runs and saved after a later game if the file can be written then.")
                     .arg(m_path, cannotWrite));
            m_toldUnwritable = true;
        }
    }
}

void reportRecordsProblems(RecordsStore& store)
{
    if (const QString problem = store.takeProblem(); !problem.isEmpty())
        reportSettingsProblem(problem);
}

} // namespace tamri
