#include "app/RecordsKeeper.h"

#include "app/RecordsStore.h"
#include "opening/OpenedPicture.h"
#include "platform/FileContent.h"

#include <algorithm>
#include <utility>

namespace tamri {

RecordsKeeper::RecordsKeeper(RecordsStore& store)
    : m_store(store)
{
}

RecordsKeeper::~RecordsKeeper()
{
    dropUnwantedHash();
    for (QFuture<void>& game : m_handedOver)
        game.waitForFinished();
    if (m_picture) {
        QFuture<QString> hash = m_picture->hash.value;
        hash.waitForFinished();
    }
    reportRecordsProblems(m_store);
}

void RecordsKeeper::dropUnwantedHash()
{
    // The job holds only its own file and token, so it may safely outlive the keeper.
    if (m_picture && !m_hashWanted) {
        std::stop_source stop = m_picture->hash.stop;
        stop.request_stop();
    }
}

void RecordsKeeper::setPicture(std::shared_ptr<const OpenedPicture> picture)
{
    dropUnwantedHash();
    m_picture = std::move(picture);
    m_hashWanted = false;
}

void RecordsKeeper::record(const FinishedGame& game, std::function<void(PictureBests)> done)
{
    m_hashWanted = true;
    // Each game reads the hash itself: a QFuture keeps one continuation only. A picture that
    // cannot be read again still counts in the lifetime totals, under no hash.
    const QFuture<QString> pictureHash = m_picture ? m_picture->hash.value : QtFuture::makeReadyFuture(QString());
    const std::string path = m_picture ? m_picture->path.toStdString() : std::string();
    auto recorded = [game, hash = pictureHash, path]() mutable {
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
