#include "app/RecordsKeeper.h"

#include "app/RecordsStore.h"
#include "platform/FileContent.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <optional>
#include <utility>

namespace tamri {
namespace {

QFuture<QString> noHash()
{
    QPromise<QString> promise;
    promise.start();
    promise.addResult(QString());
    promise.finish();
    return promise.future();
}

} // namespace

RecordsKeeper::RecordsKeeper(RecordsStore& store)
    : m_store(store)
    , m_hash(noHash())
{
}

RecordsKeeper::~RecordsKeeper()
{
    if (!m_hashWanted)
        m_stopHash.request_stop();
    for (QFuture<void>& game : m_handedOver)
        game.waitForFinished();
    m_hash.waitForFinished();
    reportRecordsProblems(m_store);
}

void RecordsKeeper::setPicture(const QString& path)
{
    // An earlier picture's hash no game waits for ends at its next block. Its job holds only its
    // own file and token, so it may safely outlive the keeper.
    if (!m_hashWanted)
        m_stopHash.request_stop();
    m_stopHash = std::stop_source();
    m_hashWanted = false;
    m_path = path;
    // A picture that cannot be read again still counts in the lifetime totals, under no hash.
    std::optional<FileByteSource> file = openForHashing(path);
    if (!file) {
        m_hash = noHash();
        return;
    }
    m_hash = QtConcurrent::run([file = std::move(*file), stop = m_stopHash.get_token()]() mutable {
        return hashFileContent(file, stop).value_or(QString());
    });
}

void RecordsKeeper::record(const FinishedGame& game, std::function<void(PictureBests)> done)
{
    m_hashWanted = true;
    // Each game reads the hash itself: a QFuture keeps one continuation only.
    auto recorded = [game, hash = m_hash, path = m_path.toStdString()]() mutable {
        return RecordedGame{game, finishedHash(hash).toStdString(), path};
    };
    std::erase_if(m_handedOver, [](const QFuture<void>& handed) { return handed.isFinished(); });
    // The continuation runs on the store's worker, or here when the game is in already; either
    // way `done` waits for this thread's event loop, never runs inside record().
    m_handedOver.push_back(
        m_store.addGame(std::move(recorded))
            .then(QtFuture::Launch::Sync, [this, done = std::move(done)](PictureBests bests) {
                QMetaObject::invokeMethod(
                    &m_answers,
                    [this, done, bests] {
                        reportRecordsProblems(m_store);
                        done(bests);
                    },
                    Qt::QueuedConnection);
            }));
}

} // namespace tamri
