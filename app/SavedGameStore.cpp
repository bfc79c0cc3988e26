#include "app/SavedGameStore.h"

#include "app/SavedGameJson.h"
#include "platform/FileContent.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SavedGameStore)
};

// Far above any real saved game (a few kilobytes); a larger file is damaged, not read.
constexpr qint64 kLargestSavedGame = 1024 * 1024;

SavedGame withHash(SavedGame game, const QFuture<QString>& hash)
{
    game.pictureHash = finishedHash(hash).toStdString();
    return game;
}

} // namespace

SavedGameStore::SavedGameStore(QString filePath)
    : m_path(std::move(filePath))
{
    m_worker.setMaxThreadCount(1);
}

SavedGameStore::~SavedGameStore()
{
    m_worker.waitForDone();
}

QString SavedGameStore::defaultSavedGamePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/game.json");
}

SavedGameStore::Loaded SavedGameStore::load()
{
    flush();
    if (m_path.isEmpty())
        return {};
    const FileContent content = readRegularFile(m_path, kLargestSavedGame);
    if (content.missing)
        return {};
    QString reason = content.error;
    if (content.bytes)
        if (std::optional<SavedGame> game = savedGameFromJson(*content.bytes, reason))
            return {std::move(game), {}};
    const QString aside = moveAsideBroken(m_path);
    return {std::nullopt,
            aside.isEmpty()
                ? Words::tr("The saved game %1 could not be read (%2) nor moved aside.").arg(m_path, reason)
                : Words::tr("The saved game %1 could not be read (%2); it was moved to %3.").arg(m_path, reason, aside)};
}

void SavedGameStore::queue(std::function<void()> job)
{
    const int number = ++m_latest;
    m_worker.start([this, number, job = std::move(job)] {
        // Overtaken by later work: what it would write is already out of date.
        if (number == m_latest.load())
            job();
    });
}

void SavedGameStore::save(SavedGame game, QFuture<QString> hash)
{
    queue([this, game = std::move(game), hash]() mutable { write(withHash(std::move(game), hash)); });
}

void SavedGameStore::remove()
{
    queue([this] { erase(); });
}

void SavedGameStore::saveNow(SavedGame game, QFuture<QString> hash)
{
    ++m_latest; // whatever is still queued is out of date
    flush();
    write(withHash(std::move(game), hash));
}

void SavedGameStore::flush()
{
    m_worker.waitForDone();
}

void SavedGameStore::write(const SavedGame& game)
{
    // Without its picture's hash (the file could not be read, or the program is ending before the
    // hash did) the game could never be resumed: the last save stays as it is.
    if (m_path.isEmpty() || game.pictureHash.empty())
        return;
    QString error;
    QSaveFile file(m_path);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        error = Words::tr("the folder could not be made");
    else if (!file.open(QIODevice::WriteOnly) || file.write(savedGameToJson(game)) < 0 || !file.commit())
        error = file.errorString();
    if (error.isEmpty()) {
        m_toldUnwritable = false;
    } else if (!m_toldUnwritable) {
        m_toldUnwritable = true;
        tell(Words::tr("the game in progress could not be saved to %1 (%2); it is saved after a later move if "
                       "the file can be written then.")
                 .arg(m_path, error));
    }
}

void SavedGameStore::erase()
{
    if (!m_path.isEmpty() && QFileInfo(m_path).isFile())
        QFile::remove(m_path);
}

void SavedGameStore::tell(const QString& text)
{
    const QMutexLocker lock(&m_problemsLock);
    m_problems.append(text);
}

QString SavedGameStore::takeProblem()
{
    const QMutexLocker lock(&m_problemsLock);
    const QString text = m_problems.join(u'\n');
    m_problems.clear();
    return text;
}

} // namespace tamri
