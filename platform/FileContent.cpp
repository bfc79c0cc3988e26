#include "platform/FileContent.h"

#include "picture/ByteSource.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tamri {
namespace {

constexpr std::size_t kHashBlockBytes = 256 * 1024;
// Damaged files moved aside before are kept; past this many the oldest name is reused.
constexpr int kMostBrokenFiles = 100;

std::optional<FileByteSource> openForReading(const QString& path, FileContent* failure)
{
    std::error_code error;
    std::optional<FileByteSource> source = FileByteSource::open(QFileInfo(path).filesystemFilePath(), error);
    if (!source && failure) {
        // A folder on the way that is a file means there is no such file either.
        failure->missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        failure->error = error == std::errc::invalid_argument
                             ? QCoreApplication::translate("FileContent", "it is not a regular file")
                             : QString::fromStdString(error.message());
    }
    return source;
}

} // namespace

FileContent readRegularFile(const QString& path, qint64 maxBytes)
{
    FileContent content;
    std::optional<FileByteSource> source = openForReading(path, &content);
    if (!source)
        return content;
    const std::uint64_t size = source->size().value_or(0);
    if (size > static_cast<std::uint64_t>(std::max<qint64>(maxBytes, 0))) {
        content.error = QCoreApplication::translate("FileContent", "it is larger than %1 bytes").arg(maxBytes);
        return content;
    }
    if (size == 0) {
        content.bytes = QByteArray();
        return content;
    }
    const auto block = source->take(static_cast<std::size_t>(size));
    if (!block) {
        content.error = QCoreApplication::translate("FileContent", "it could not be read to its end");
        return content;
    }
    content.bytes = QByteArray(reinterpret_cast<const char*>(block->data()), static_cast<qsizetype>(block->size()));
    return content;
}

std::optional<QString> hashFileContent(const QString& path)
{
    std::optional<FileByteSource> file = openForHashing(path);
    return file ? hashFileContent(*file, {}) : std::nullopt;
}

std::optional<FileByteSource> openForHashing(const QString& path)
{
    return openForReading(path, nullptr);
}

std::optional<QString> hashFileContent(FileByteSource& file, std::stop_token stop)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The size when the file was opened: a file that grows meanwhile is hashed as it was.
    std::uint64_t left = file.size().value_or(0);
    while (left > 0) {
        if (stop.stop_requested())
            return std::nullopt;
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, kHashBlockBytes));
        const auto block = file.take(count);
        if (!block)
            return std::nullopt;
        hash.addData(QByteArrayView(block->data(), static_cast<qsizetype>(count)));
        left -= count;
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString hashBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace tamri

namespace tamri {

ContentHash startHashing(const QString& path)
{
    std::optional<FileByteSource> file = openForHashing(path);
    if (!file)
        return knownHash(QString());
    ContentHash hash;
    // The job holds only its own file and token, so it may safely outlive whoever started it.
    hash.value = QtConcurrent::run([file = std::move(*file), stop = hash.stop.get_token()]() mutable {
        return hashFileContent(file, stop).value_or(QString());
    });
    return hash;
}

ContentHash knownHash(const QString& hash)
{
    return ContentHash{QtFuture::makeReadyFuture(hash), {}};
}

QString finishedHash(QFuture<QString> hash)
{
    hash.waitForFinished();
    return hash.isCanceled() || hash.resultCount() == 0 ? QString() : hash.result();
}

QString moveAsideBroken(const QString& path)
{
    // A plain rename, never a copy: the damaged thing may be a FIFO or a folder.
    const std::filesystem::path from = QFileInfo(path).filesystemFilePath();
    for (int n = 1; n <= kMostBrokenFiles; ++n) {
        const QString aside = path + QStringLiteral(".broken") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        const std::filesystem::path to = QFileInfo(aside).filesystemFilePath();
        std::error_code error;
        if (n < kMostBrokenFiles && std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found)
            continue;
        std::filesystem::rename(from, to, error);
        return error ? QString() : aside;
    }
    return QString();
}

} // namespace tamri
