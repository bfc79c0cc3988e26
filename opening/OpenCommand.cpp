#include "opening/OpenCommand.h"

#include "picture/Fingerprint.h"

#include "opening/PictureDecoder.h"
#include "opening/PictureFormats.h"
#include "picture/BitmapHeader.h"
#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"
#include "picture/RecordedBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <system_error>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct OpenCommandWords {
    Q_DECLARE_TR_FUNCTIONS(OpenCommand)
};

OpenOutcome cannotOpen(const QString& path, const QString& reason, bool gone = false)
{
    return OpenOutcome{OpenResult::CannotOpen, path, OpenCommandWords::tr("Cannot open %1:\n%2").arg(path, reason), gone, {}};
}

// The framework's failed open: the document is a new, untitled one, its picture untouched. The
// message says which file, what the game reads, and what to do about it.
OpenOutcome unexpected(CTAMRIDoc& doc, const QString& path, const QString& message, bool tooLarge)
{
    doc.SetPathName(std::string());
    doc.OnNewDocument();
    const QString advice =
        tooLarge ? OpenCommandWords::tr("%1 is too large for the game. Open a smaller picture, or reduce this one in an "
                                        "image editor.")
                                  .arg(path)
                 : OpenCommandWords::tr("%1 is not a picture the game can read, or it is damaged. The game reads %2 "
                                        "pictures: open another one, or save this one again from an image editor.")
                                  .arg(path, readFormatNames());
    return OpenOutcome{OpenResult::UnexpectedFormat, path, message + QStringLiteral("\n\n") + advice, false, {}};
}

OpenOutcome opened(CTAMRIDoc& doc, const QString& path)
{
    doc.SetPathName(path.toStdString());
    return OpenOutcome{OpenResult::Opened, path, {}, false, {}};
}

// What the read made of the picture, with what it read, as one value.
std::shared_ptr<const OpenedPicture> openedPicture(const CTAMRIDoc& doc, const QString& path, PictureShape shape,
                                                   RecordedBytes read)
{
    auto news = std::make_shared<PictureNews>();
    news->path = path.toStdString();
    news->status = doc.loadStatus();
    news->cropWouldFit = doc.cropWouldFit();
    news->tooSmallToPlay = doc.tooSmallToPlay();
    news->nameRead = isReadExtension(path);
    if (doc.newPicture() && doc.loadStatus() == LoadStatus::Accepted) {
        news->image = doc.screenImage();
        if (news->image)
            news->fingerprint = pictureFingerprint(news->image->pixels.data(), news->image->width, news->image->height);
    }
    return std::make_shared<const OpenedPicture>(
        OpenedPicture{path, shape, std::make_shared<const RecordedBytes>(std::move(read)), std::move(news), {}});
}

} // namespace

OpenOutcome openPicture(CTAMRIDoc& doc, const QString& path, const OpenOptions& options)
{
    const QFileInfo info(path);
    const QString fullPath = info.absoluteFilePath();
    if (options.area)
        doc.setScreenSize(options.area->cx, options.area->cy);
    // Linux file names are case-sensitive, so the paths are compared exactly.
    if (fullPath.toStdString() == doc.GetPathName())
        return OpenOutcome{OpenResult::SamePath, fullPath, {}, false, {}};

    if (!info.exists())
        return cannotOpen(fullPath, OpenCommandWords::tr("The file does not exist."), true);
    // A FIFO or a device would block the game or never end; only plain files are pictures.
    if (!info.isFile())
        return cannotOpen(fullPath, OpenCommandWords::tr("It is not a regular file."));

    std::error_code error;
    std::optional<FileByteSource> source = FileByteSource::open(fullPath.toStdString(), error);
    if (!source)
        return cannotOpen(fullPath, QString::fromStdString(error.message()) + u'.', !info.exists());

    // An empty file is not read: the open succeeds and only the path name changes.
    if (source->size().value_or(0) == 0)
        return opened(doc, fullPath);

    // The first bytes tell a classic bitmap from the rest; then either reader reads the file from
    // its start. Qt's decoders read it through the descriptor already open and checked, so that
    // nothing swapped in after the checks (a FIFO, a device) reaches them.
    const std::span<const std::uint8_t> head = source->peek(kBitmapHeaderBytes);
    QFile file;
    const int descriptor = source->descriptor();
    if (descriptor >= 0 ? !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
                        : !(file.setFileName(fullPath), file.open(QIODevice::ReadOnly)))
        return cannotOpen(fullPath, file.errorString() + u'.');
    // What the readers read is kept, so that the picture can be fitted again from memory.
    RecordedBytes read(*source->size());
    RecordingByteSource bitmap(*source, read);
    const DecodeOutcome outcome = readPicture(doc, head, bitmap, file, DecodeOptions{options.shape, &read});
    if (source->readFailed())
        return cannotOpen(fullPath, OpenCommandWords::tr("The file could not be read to its end."));
    switch (outcome.result) {
    case DecodeResult::Read: {
        OpenOutcome done = opened(doc, fullPath);
        done.picture = openedPicture(doc, fullPath, options.shape, std::move(read));
        return done;
    }
    case DecodeResult::OutOfMemory:
        return cannotOpen(fullPath, outcome.message);
    case DecodeResult::UnknownFormat:
    case DecodeResult::Damaged:
    case DecodeResult::TooLarge:
        break;
    }
    return unexpected(doc, fullPath, outcome.message, outcome.result == DecodeResult::TooLarge);
}

} // namespace tamri
