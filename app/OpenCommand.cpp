#include "app/OpenCommand.h"

#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"

#include <QFileInfo>

#include <system_error>

namespace tamri {
namespace {

const QString kUnexpectedFormat = QStringLiteral("Unexpected file format.");

OpenOutcome cannotOpen(const QString& path, const QString& reason, bool gone = false)
{
    return OpenOutcome{OpenResult::CannotOpen, path, QStringLiteral("Cannot open %1:\n%2").arg(path, reason), gone};
}

} // namespace

OpenOutcome openPicture(CTAMRIDoc& doc, const QString& path)
{
    const QFileInfo info(path);
    const QString fullPath = info.absoluteFilePath();
    // Linux file names are case-sensitive, so the paths are compared exactly.
    if (fullPath.toStdString() == doc.GetPathName())
        return OpenOutcome{OpenResult::SamePath, fullPath, {}, false};

    if (!info.exists())
        return cannotOpen(fullPath, QStringLiteral("The file does not exist."), true);
    // A FIFO or a device would block the game or never end; only plain files are pictures.
    if (!info.isFile())
        return cannotOpen(fullPath, QStringLiteral("It is not a regular file."));

    std::error_code error;
    std::optional<FileByteSource> source = FileByteSource::open(fullPath.toStdString(), error);
    if (!source)
        return cannotOpen(fullPath, QString::fromStdString(error.message()) + u'.', !info.exists());

    // An empty file is not read: the open succeeds and only the path name changes.
    if (source->size().value_or(0) > 0) {
        const ReadOutcome outcome = doc.Serialize(*source);
        if (source->readFailed())
            return cannotOpen(fullPath, QStringLiteral("The file could not be read to its end."));
        if (outcome == ReadOutcome::OutOfMemory)
            return cannotOpen(fullPath, QStringLiteral("There is not enough memory for this screen size."));
        if (isUnexpectedFileFormat(outcome)) {
            doc.SetPathName(std::string());
            doc.OnNewDocument();
            return OpenOutcome{OpenResult::UnexpectedFormat, fullPath, kUnexpectedFormat, false};
        }
    }
    doc.SetPathName(fullPath.toStdString());
    return OpenOutcome{OpenResult::Opened, fullPath, {}, false};
}

} // namespace tamri
