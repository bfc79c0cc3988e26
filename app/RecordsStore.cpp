#include "app/RecordsStore.h"

#include "app/RecordsJson.h"
#include "app/Settings.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QMutexLocker>

#include <utility>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct RecordsStoreWords {
    Q_DECLARE_TR_FUNCTIONS(RecordsStore)
};

// Far above any real records file; a larger one is not read into memory.
constexpr qint64 kLargestRecordsFile = 64LL * 1024 * 1024;

QString lockProblem(const QLockFile& lock, const QString& lockPath)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return RecordsStoreWords::tr("another copy of the game holds %1").arg(lockPath);
    case QLockFile::PermissionError:
        return RecordsStoreWords::tr("%1 could not be made: permission denied").arg(lockPath);
    default:
        return RecordsStoreWords::tr("%1 could not be made").arg(lockPath);
    }
}

} // namespace

RecordsStore::RecordsStore(QString filePath, std::chrono::milliseconds lockWait, FileWrites writes)
    : m_lockWait(lockWait)
    , m_file(std::move(filePath), kLargestRecordsFile, std::move(writes))
{
    m_loaded = m_file.run([this] { readFirst(); });
}

Records RecordsStore::records() const
{
    QFuture<void>(m_loaded).waitForFinished();
    std::shared_ptr<const Records> published;
    {
        const QMutexLocker lock(&m_shared);
        published = m_published;
    }
    return *published;
}

QFuture<PictureBests> RecordsStore::addGame(std::function<RecordedGame()> game)
{
    return m_file.run([this, game = std::move(game)] {
        const RecordedGame recorded = game();
        if (m_ledger.add(recorded))
            sync(true);
        return bestsFor(m_ledger.records(), recorded.pictureHash, recorded.game.difficulty);
    });
}

QFuture<PictureBests> RecordsStore::addGame(RecordedGame game)
{
    return addGame([game = std::move(game)] { return game; });
}

QFuture<bool> RecordsStore::clear()
{
    return m_file.run([this] {
        m_ledger.clear();
        sync(true);
        return !m_ledger.hasUnwritten();
    });
}

QFuture<void> RecordsStore::refresh()
{
    return m_file.run([this] { sync(false); });
}

void RecordsStore::publish()
{
    // The records replaced are let go of after the lock, so that a reader never waits for them.
    std::shared_ptr<const Records> published = std::make_shared<const Records>(m_ledger.records());
    const QMutexLocker lock(&m_shared);
    m_published.swap(published);
}

void RecordsStore::readFirst()
{
    // Reading alone needs no lock, the file being only ever replaced whole: the start never
    // waits for another copy unless the file is damaged and must be moved aside under it.
    FileRead<Records> read = m_file.read(recordsFromJson);
    if (read.damaged)
        return sync(false);
    m_ledger.readBack(read.value ? std::move(*read.value) : Records{});
    publish();
}

void RecordsStore::sync(bool mustWrite)
{
    // Everything between reading the file and replacing it happens under the lock, so that no
    // other copy's game falls between the two.
    QLockFile lock(filePath() + QStringLiteral(".lock"));
    const QString cannotWrite = lockFile(lock);
    // A damaged file that could not be moved is never written over.
    if (readBack(lock.isLocked(), mustWrite) && (mustWrite || m_ledger.hasUnwritten()))
        writeBack(cannotWrite);
    publish();
}

QString RecordsStore::lockFile(QLockFile& lock)
{
    if (filePath().isEmpty())
        return RecordsStoreWords::tr("there is no folder for the game's data");
    if (!m_file.makeFolder())
        return RecordsStoreWords::tr("the folder %1 could not be made").arg(m_file.folder());
    if (lock.tryLock(0))
        return {};
    if (lock.error() == QLockFile::LockFailedError) {
        m_waitingForLock = true;
        const bool locked = lock.tryLock(m_lockWait);
        m_waitingForLock = false;
        if (locked)
            return {};
    }
    return lockProblem(lock, filePath() + QStringLiteral(".lock"));
}

bool RecordsStore::readBack(bool locked, bool& mustWrite)
{
    FileRead<Records> read = m_file.read(recordsFromJson);
    if (!read.damaged) {
        if (read.value)
            m_file.clearedUp(JsonFileStore::Problem::Unreadable);
        m_ledger.readBack(read.value ? std::move(*read.value) : Records{});
        return true;
    }
    m_ledger.readBack(std::nullopt);
    // Only under the lock: another copy may just have put a good file in its place.
    const QString aside = locked ? m_file.moveAside() : QString();
    if (aside.isEmpty()) {
        m_file.tellOnce(JsonFileStore::Problem::Unreadable,
                        RecordsStoreWords::tr("the records file %1 could not be read (%2) nor moved aside; it is left "
                                              "as it is and this game's records are kept in memory only.")
                                        .arg(filePath(), read.reason));
        return false;
    }
    m_file.clearedUp(JsonFileStore::Problem::Unreadable);
    const bool holdSome = m_ledger.records() != Records{};
    m_file.tell(RecordsStoreWords::tr("the records file %1 could not be read (%2); it was moved to %3 and %4.")
                                .arg(filePath(), read.reason, aside,
                                     holdSome ? RecordsStoreWords::tr("the records this game holds were written in its place")
                                              : RecordsStoreWords::tr("the game starts with empty records")));
    mustWrite = mustWrite || holdSome;
    return true;
}

void RecordsStore::writeBack(const QString& cannotWrite)
{
    QString error = cannotWrite;
    if (error.isEmpty() && m_file.replace(recordsToJson(m_ledger.records()), error)) {
        m_ledger.written();
        m_file.clearedUp(JsonFileStore::Problem::Unwritable);
        return;
    }
    m_file.tellOnce(JsonFileStore::Problem::Unwritable,
                    RecordsStoreWords::tr("the records could not be saved to %1 (%2); they are kept in memory while "
                                          "the game runs and saved after a later game if the file can be written then.")
                                    .arg(filePath(), error));
}

void reportRecordsProblems(RecordsStore& store)
{
    if (const QString problem = store.takeProblem(); !problem.isEmpty())
        reportSettingsProblem(problem);
}

} // namespace tamri
