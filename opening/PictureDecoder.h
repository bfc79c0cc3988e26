#pragma once
#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"
#include "picture/PicturePlan.h"

#include <QString>

#include <cstdint>
#include <span>

class QIODevice;

namespace tamri {

class RecordedBytes;

struct DecodeOptions {
    // What happens to a picture whose size or shape the fit does not take as it is.
    PictureShape shape = PictureShape::ShowWhole;
    // Where the bytes Qt's decoders read are kept, when they are to be read again from memory.
    RecordedBytes* record = nullptr;
};

enum class DecodeResult {
    Read,          // the document has the result: a new picture, a refusal, or nothing (read)
    UnknownFormat, // no decoder of the game's formats knows the content
    Damaged,       // a decoder failed, or the file ends before the picture does
    TooLarge,      // the header declares a decompression bomb; nothing was decoded
    OutOfMemory,   // the screen image could not be allocated
};

struct DecodeOutcome {
    DecodeResult result = DecodeResult::Read;
    ReadOutcome read = ReadOutcome::Completed; // for Read
    QString message;                           // for the others: what to tell the player
};

// Reads the picture in `device` (open, random access) with Qt's decoders, whatever its format,
// into `doc`, fitted to the document's screen size as the bitmap reader fits: at the picture's own
// size when the fit takes it so, else scaled with its proportions kept (reduced in the decoder for
// JPEG, by its DCT scaling), upright by its EXIF orientation, alpha laid over one background
// colour, and cut or framed as the options' shape says. The document's path name is left to the
// caller. Whatever fails, the published picture stays as it was.
DecodeOutcome decodePicture(CTAMRIDoc& doc, QIODevice& device, const DecodeOptions& options = {});

// The game's reader for any file, chosen by its content, never its name: a classic 8- or 24-bit
// bitmap (told by `head`, the file's first bytes) goes to the document's own reader through
// `bitmap`, exactly as it always has; every other file to decodePicture through `device`. Both
// give the file from its start. A bitmap that the reader refuses for its size is decoded again
// under the options' shape, unless that is OnlyFitting; when that fails too, the refusal stands. A
// bitmap the reader abandons is Damaged, with the framework's "Unexpected file format.".
DecodeOutcome readPicture(CTAMRIDoc& doc, std::span<const std::uint8_t> head, ByteSource& bitmap,
                          QIODevice& device, const DecodeOptions& options = {});

} // namespace tamri
