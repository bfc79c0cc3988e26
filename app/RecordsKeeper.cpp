#include "app/RecordsKeeper.h"

#include "app/FileContent.h"
#include "app/RecordsStore.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tamri {

RecordsKeeper::~RecordsKeeper()
{
    m_stopHash.request_stop();
    if (m_pendingHash)
        m_pendingHash->waitForFinished();
}

void RecordsKeeper::setPicture(const QString& path)
{
    // An earlier picture's hash still under way ends at its next block. Its job holds only its own
    // file and token, so it may safely outlive the keeper.
    m_stopHash.request_stop();
    m_stopHash = std::stop_source();
    m_pendingHash.reset();
    m_path = path;
    // A picture that cannot be read again still counts in the lifetime totals, under no hash.
    m_hash.clear();
    std::optional<FileByteSource> file = openForHashing(path);
    if (!file)
        return;
    m_pendingHash = QtConcurrent::run([file = std::move(*file), stop = m_stopHash.get_token()]() mutable {
        return hashFileContent(file, stop).value_or(QString());
    });
}

QString RecordsKeeper::pictureHash()
{
    if (m_pendingHash) {
        m_hash = m_pendingHash->result();
        m_pendingHash.reset();
    }
    return m_hash;
}

PictureBests RecordsKeeper::record(const FinishedGame& game)
{
    const PictureBests bests = m_store.addGame({game, pictureHash().toStdString(), m_path.toStdString()});
    reportRecordsProblems(m_store);
    return bests;
}

} // namespace tamri
