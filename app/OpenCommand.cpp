#include "app/OpenCommand.h"

#include "picture/BitmapHeader.h"
#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"
#include "ui/PictureDecoder.h"

#include <QFile>
#include <QFileInfo>

#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tamri {
namespace {

const QString kUnexpectedFormat = QStringLiteral("Unexpected file format.");

OpenOutcome cannotOpen(const QString& path, const QString& reason, bool gone = false)
{
    return OpenOutcome{OpenResult::CannotOpen, path, QStringLiteral("Cannot open %1:\n%2").arg(path, reason), gone};
}

// The framework's failed open: the document is a new, untitled one, its picture untouched.
OpenOutcome unexpected(CTAMRIDoc& doc, const QString& path, const QString& message)
{
    doc.SetPathName(std::string());
    doc.OnNewDocument();
    return OpenOutcome{OpenResult::UnexpectedFormat, path, message, false};
}

OpenOutcome opened(CTAMRIDoc& doc, const QString& path)
{
    doc.SetPathName(path.toStdString());
    return OpenOutcome{OpenResult::Opened, path, {}, false};
}

// Qt's decoders read the file through the descriptor already open and checked, from its start, so
// that nothing swapped in after the checks (a FIFO, a device) reaches them.
OpenOutcome decodeFile(CTAMRIDoc& doc, const QString& path, FileByteSource& source,
                       const OpenOptions& options)
{
    QFile file;
    const int descriptor = source.descriptor();
#ifndef _WIN32
    if (descriptor >= 0)
        ::lseek(descriptor, 0, SEEK_SET);
#endif
    if (descriptor < 0 ? !(file.setFileName(path), file.open(QIODevice::ReadOnly))
                       : !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return cannotOpen(path, file.errorString() + u'.');
    const DecodeOutcome outcome = decodePicture(doc, file, DecodeOptions{options.cropToFit});
    switch (outcome.result) {
    case DecodeResult::Read:
        return opened(doc, path);
    case DecodeResult::OutOfMemory:
        return cannotOpen(path, outcome.message);
    case DecodeResult::UnknownFormat:
    case DecodeResult::Damaged:
    case DecodeResult::TooLarge:
        break;
    }
    return unexpected(doc, path, outcome.message);
}

} // namespace

OpenOutcome openPicture(CTAMRIDoc& doc, const QString& path, const OpenOptions& options)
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
    if (source->size().value_or(0) == 0)
        return opened(doc, fullPath);

    // The content decides, never the name: a PNG called .bmp is a PNG.
    const bool classic = isClassicBitmap(source->peek(kBitmapHeaderBytes));
    if (source->readFailed())
        return cannotOpen(fullPath, QStringLiteral("The file could not be read to its end."));
    if (!classic)
        return decodeFile(doc, fullPath, *source, options);

    const ReadOutcome outcome = doc.Serialize(*source);
    if (source->readFailed())
        return cannotOpen(fullPath, QStringLiteral("The file could not be read to its end."));
    if (outcome == ReadOutcome::OutOfMemory)
        return cannotOpen(fullPath, QStringLiteral("There is not enough memory for this screen size."));
    if (isUnexpectedFileFormat(outcome))
        return unexpected(doc, fullPath, kUnexpectedFormat);
    // A bitmap refused for its proportions is cut like any other picture when the player asks
    // for it; without the option every bitmap reads exactly as it always has.
    if (outcome == ReadOutcome::Completed && options.cropToFit && doc.m_bCropWouldFit)
        return decodeFile(doc, fullPath, *source, options);
    return opened(doc, fullPath);
}

} // namespace tamri
