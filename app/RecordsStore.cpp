#include "app/RecordsStore.h"

#include "app/RecordsJson.h"
#include "app/Settings.h"
#include "platform/FileContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutexLocker>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>

#include <type_traits>
#include <utility>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RecordsStore)
};

// Far above any real records file; a larger one is not read into memory.
constexpr qint64 kLargestRecordsFile = 64LL * 1024 * 1024;

QString lockProblem(const QLockFile& lock, const QString& lockPath)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return Words::tr("another copy of the game holds %1").arg(lockPath);
    case QLockFile::PermissionError:
        return Words::tr("%1 could not be made: permission denied").arg(lockPath);
    default:
        return Words::tr("%1 could not be made").arg(lockPath);
    }
}

// Runs `job` on `worker` and hands its result over in a future. Not QtConcurrent: waiting for
// its future may run a job still queued on the waiting thread, past the jobs queued before it.
template <typename Job>
auto runOn(QThreadPool& worker, Job job) -> QFuture<std::invoke_result_t<Job&>>
{
    using Result = std::invoke_result_t<Job&>;
    const auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    worker.start([promise, job = std::move(job)]() mutable {
        if constexpr (std::is_void_v<Result>)
            job();
        else
            promise->addResult(job());
        promise->finish();
    });
    return future;
}

} // namespace

RecordsStore::RecordsStore(QString filePath, std::chrono::milliseconds lockWait)
    : m_path(std::move(filePath))
    , m_lockWait(lockWait)
{
    // One thread, so that the file is written in the order the games ended.
    m_worker.setMaxThreadCount(1);
    // The worker has no work yet: this thread may use what is the worker's.
    sync(false);
}

RecordsStore::~RecordsStore()
{
    m_worker.waitForDone();
}

QString RecordsStore::defaultRecordsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/records.json");
}

Records RecordsStore::records() const
{
    std::shared_ptr<const Records> published;
    {
        const QMutexLocker lock(&m_shared);
        published = m_published;
    }
    return *published;
}

QFuture<PictureBests> RecordsStore::addGame(std::function<RecordedGame()> game)
{
    return runOn(m_worker, [this, game = std::move(game)] {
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
    return runOn(m_worker, [this] {
        m_ledger.clear();
        sync(true);
        return !m_ledger.hasUnwritten();
    });
}

QFuture<void> RecordsStore::refresh()
{
    return runOn(m_worker, [this] { sync(false); });
}

QString RecordsStore::takeProblem()
{
    const QMutexLocker lock(&m_shared);
    const QString text = m_problems.join(u'\n');
    m_problems.clear();
    return text;
}

void RecordsStore::tell(const QString& text)
{
    const QMutexLocker lock(&m_shared);
    m_problems.append(text);
}

void RecordsStore::publish()
{
    // The records replaced are let go of after the lock, so that a reader never waits for them.
    std::shared_ptr<const Records> published = std::make_shared<const Records>(m_ledger.records());
    const QMutexLocker lock(&m_shared);
    m_published.swap(published);
}

bool RecordsStore::takeLock(QLockFile& lock)
{
    if (lock.tryLock(0))
        return true;
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    m_waitingForLock = true;
    const bool locked = lock.tryLock(m_lockWait);
    m_waitingForLock = false;
    return locked;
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
        cannotWrite = Words::tr("there is no folder for the game's data");
    else if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        cannotWrite = Words::tr("the folder %1 could not be made").arg(QFileInfo(m_path).absolutePath());
    else if (!(locked = takeLock(lock)))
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
        const QString aside = locked ? moveAsideBroken(m_path) : QString();
        if (!aside.isEmpty()) {
            m_toldStuck = false;
            const bool holdSome = m_ledger.records() != Records{};
            tell(Words::tr("the records file %1 could not be read (%2); it was moved to %3 and %4.")
                     .arg(m_path, read.reason, aside,
                          holdSome ? Words::tr("the records this game holds were written in its place")
                                   : Words::tr("the game starts with empty records")));
            mustWrite = mustWrite || holdSome;
        } else {
            stuck = true;
            if (!m_toldStuck)
                tell(Words::tr("the records file %1 could not be read (%2) nor moved aside; it is left "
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
            tell(Words::tr("the records could not be saved to %1 (%2); they are kept in memory while "
                           "the game runs and saved after a later game if the file can be written then.")
                     .arg(m_path, cannotWrite));
            m_toldUnwritable = true;
        }
    }
    publish();
}

void reportRecordsProblems(RecordsStore& store)
{
    if (const QString problem = store.takeProblem(); !problem.isEmpty())
        reportSettingsProblem(problem);
}

} // namespace tamri
