#pragma once
#include "platform/FileContent.h"

#include <QByteArray>
#include <QFuture>
#include <QMutex>
#include <QPromise>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace tamri {

// QSaveFile: the old file or the new one stays, never a part. False, with the reason, when it fails.
bool replaceWhole(const QString& path, const QByteArray& bytes, QString& error);

// What a store does to its folder that a full disk or the folder's rights can refuse; tests refuse
// it to see what the store does then, whoever runs them.
struct FileWrites {
    std::function<bool(const QString& path, const QByteArray& bytes, QString& error)> replace = replaceWhole;
    std::function<QString(const QString& path)> moveAside = moveAsideBroken;
};

// The file as a store reads it: its value when good; when there is none, damaged or missing.
template <typename T>
struct FileRead {
    std::optional<T> value;
    bool damaged = false;
    QString reason;
};

// One JSON file of the game's own, read and written on one worker thread in the order the work
// was asked for, so that the window never waits for the disk or for another copy of the game.
// Each kind of problem is told once, until it clears up.
class JsonFileStore {
public:
    enum class Problem { Unreadable, Unwritable };

    // Reads and writes nothing yet. An empty path: the game has no data folder.
    JsonFileStore(QString path, qint64 largestFile, FileWrites writes);
    // Waits for the work queued, so that nothing handed over is lost.
    ~JsonFileStore() { waitForDone(); }
    JsonFileStore(const JsonFileStore&) = delete;
    JsonFileStore& operator=(const JsonFileStore&) = delete;

    // `fileName` in the application's data folder, or empty when there is none.
    static QString inDataFolder(const QString& fileName);
    const QString& path() const { return m_path; }

    // Runs `job` on the worker after the work queued before it. Not QtConcurrent: waiting for its
    // future may run a job still queued on the waiting thread, past the jobs queued before it.
    template <typename Job>
    auto run(Job job) -> QFuture<std::invoke_result_t<Job&>>;
    void waitForDone() { m_worker.waitForDone(); }

    // The rest is for the work on the worker.
    template <typename T>
    FileRead<T> read(std::optional<T> (*parse)(const QByteArray& json, QString& reason)) const;
    QString folder() const;
    bool makeFolder() const;
    bool replace(const QByteArray& bytes, QString& error) const { return m_writes.replace(m_path, bytes, error); }
    QString moveAside() const { return m_writes.moveAside(m_path); }

    void tell(const QString& text);
    void tellOnce(Problem kind, const QString& text);
    void clearedUp(Problem kind) { m_told[static_cast<std::size_t>(kind)] = false; }
    // What was told since the last call, a sentence a line; any thread.
    QString takeProblem();

private:
    const QString m_path;
    const qint64 m_largestFile;
    const FileWrites m_writes;
    std::array<bool, 2> m_told{}; // the worker's
    QMutex m_problemsLock;
    QStringList m_problems;
    QThreadPool m_worker; // one thread; last, so that it is gone before what its work uses
};

template <typename Job>
auto JsonFileStore::run(Job job) -> QFuture<std::invoke_result_t<Job&>>
{
    using Result = std::invoke_result_t<Job&>;
    const auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    m_worker.start([promise, job = std::move(job)]() mutable {
        if constexpr (std::is_void_v<Result>)
            job();
        else
            promise->addResult(job());
        promise->finish();
    });
    return promise->future();
}

template <typename T>
FileRead<T> JsonFileStore::read(std::optional<T> (*parse)(const QByteArray& json, QString& reason)) const
{
    const FileContent content = m_path.isEmpty() ? FileContent{std::nullopt, true, {}}
                                                 : readRegularFile(m_path, m_largestFile);
    FileRead<T> read{std::nullopt, !content.missing, content.error};
    if (content.bytes)
        read.value = parse(*content.bytes, read.reason);
    read.damaged = read.damaged && !read.value;
    return read;
}

} // namespace tamri
