#pragma once
#include "opening/OpenedPicture.h"
#include "picture/PicturePlan.h"

#include <QString>

#include <memory>
#include <optional>

namespace tamri {

class CTAMRIDoc;

enum class OpenResult {
    Opened,           // read (or empty): the path is now the document's, and goes to the recent list
    SamePath,         // the document already holds this file: nothing was read
    CannotOpen,       // missing, unreadable, or not a regular file
    UnexpectedFormat, // the read was abandoned or refused (an unknown format, a damaged file, a
                      // decompression bomb); the document was reset to a new, untitled one
};

struct OpenOutcome {
    OpenResult result = OpenResult::Opened;
    QString path;    // the full path that was opened
    QString message; // for CannotOpen and UnexpectedFormat
    bool forgetRecent = false; // the file is gone: drop it from the recent list
    // For Opened with a read that ran: the picture as one value. None for an empty file, which is
    // not read.
    std::shared_ptr<const OpenedPicture> picture;
};

struct OpenOptions {
    // The remembered Picture Shape choice, for a picture the fit does not take as it is.
    PictureShape shape = PictureShape::ShowWhole;
    // The game area the picture is fitted to; without one, the document's screen size as it is.
    std::optional<Size> area = std::nullopt;
};

// File Open on `path`, as the game has always done it: resolve the full path, skip a file the
// document already holds, read it with the document. A classic 8- or 24-bit bitmap, told by its
// content, goes to the document's own reader; every other file to Qt's decoders. What was read is
// handed back as one value; the document keeps only its path. Shows nothing; the caller reports.
OpenOutcome openPicture(CTAMRIDoc& doc, const QString& path, const OpenOptions& options = {});

} // namespace tamri
