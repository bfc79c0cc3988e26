#include "opening/PictureDecoder.h"

#include "opening/DecodedImageLines.h"
#include "opening/EndWatchDevice.h"
#include "opening/PictureFormats.h"
#include "opening/PictureShaping.h"
#include "picture/BitmapHeader.h"
#include "picture/PicturePlan.h"
#include "picture/SampledRows.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <optional>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct PictureDecoderWords {
    Q_DECLARE_TR_FUNCTIONS(PictureDecoder)
};

QString unexpectedFormat()
{
    return PictureDecoderWords::tr("Unexpected file format.");
}

DecodeOutcome failed(DecodeResult result, const QString& message)
{
    return DecodeOutcome{result, ReadOutcome::RefusedFormat, message};
}

DecodeOutcome damaged(const QString& why)
{
    return failed(DecodeResult::Damaged, unexpectedFormat() + u'\n' + why);
}

// A row source for a refusal: the fit refuses the size before it asks for any row.
class NoRows final : public RowSource {
public:
    bool readRow(std::int32_t, std::span<const std::int32_t>, std::span<Colour>) override
    {
        return false;
    }
};

bool quarterTurned(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

// The size to ask the JPEG decoder for: the smallest of its DCT scales, n/8, that the fit then
// takes without a further reduction, when the picture's sides divide so that libjpeg gives
// exactly that size (it rounds up, and Qt smooths any difference away at some cost); otherwise
// the plan's reduced size, which Qt reaches by DCT scaling to at least that and smoothing down.
QSize jpegRequest(QSize shown, const PicturePlan& plan, const CTAMRIDoc& doc, PictureShape shape)
{
    for (int n = 1; n < 8; ++n) {
        const qint64 w = qint64(shown.width()) * n, h = qint64(shown.height()) * n;
        if (w % 8 != 0 || h % 8 != 0 || w / 8 < plan.scaledWidth || h / 8 < plan.scaledHeight)
            continue;
        const QSize scaled(int(w / 8), int(h / 8));
        const PicturePlan then =
            planPicture(scaled.width(), scaled.height(), doc.screenWidth(), doc.screenHeight(), shape);
        if (then.verdict == FitVerdict::Accepted && !then.isReduced(scaled.width(), scaled.height()) &&
            !needsShaping(then, scaled))
            return scaled;
    }
    return QSize(plan.scaledWidth, plan.scaledHeight);
}

qint64 bytesPerPixel(QImage::Format format)
{
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return std::max<qint64>(4, bits / 8);
}

// The size the header declares, as the decoder will allocate it.
QSize declaredSize(QImageReader& reader, QIODevice& device, const QByteArray& format)
{
    QSize size = reader.size();
    // Qt gives a top-down bitmap's height as stored: negative.
    if (format == "bmp" && size.height() < 0 && size.height() > INT_MIN)
        size.setHeight(-size.height());
    // Qt gives a GIF's first frame, but decodes onto the logical screen its header declares.
    if (format == "gif") {
        const QByteArray head = device.peek(10);
        if (head.size() == 10) {
            const auto u16 = [&head](int at) { return int(quint8(head[at])) | int(quint8(head[at + 1])) << 8; };
            size = size.expandedTo(QSize(u16(6), u16(8)));
        }
    }
    return size;
}

QString tooLarge(QSize declared, const QString& why)
{
    return PictureDecoderWords::tr("This picture is too large to open: its file declares %1 x %2 pixels, %3")
        .arg(declared.width())
        .arg(declared.height())
        .arg(why);
}

DecodeOutcome outOfMemory()
{
    return DecodeOutcome{DecodeResult::OutOfMemory, ReadOutcome::OutOfMemory,
                         PictureDecoderWords::tr("There is not enough memory for this screen size.")};
}

// A header that declares no size, or more pixels than the game reads: refused before decoding.
std::optional<DecodeOutcome> refuseDeclared(QSize declared)
{
    if (!declared.isValid() || declared.isEmpty())
        return damaged(PictureDecoderWords::tr("The picture's header gives it no size."));
    if (checkDecodeLimits(declared.width(), declared.height(), 0, 0, 0) != DecodeLimit::Within)
        return failed(DecodeResult::TooLarge, tooLarge(declared, PictureDecoderWords::tr("more than the %1 megapixels the game reads.")
                                                                                   .arg(kMaxDeclaredPixels / 1'000'000)));
    return std::nullopt;
}

// The size the decoder is asked for, and the memory that takes. Only JPEG decodes smaller: other
// formats are decoded whole and reduced on the way to the fit by picking lines and columns, since
// Qt's smoothing after a whole decode, or its row-by-row PNG reduction, cost more than the decode
// itself saves.
std::optional<DecodeOutcome> setDecodedSize(QImageReader& reader, const QByteArray& format, QSize declared,
                                            const PicturePlan& plan, const CTAMRIDoc& doc, PictureShape shape)
{
    const bool turned = quarterTurned(reader.transformation());
    const QSize shown = turned ? declared.transposed() : declared;
    QSize decoded = shown;
    if (plan.isReduced(shown.width(), shown.height()) && format == "jpeg") {
        decoded = jpegRequest(shown, plan, doc, shape);
        reader.setScaledSize(turned ? decoded.transposed() : decoded);
    }
    if (checkDecodeLimits(declared.width(), declared.height(), decoded.width(), decoded.height(),
                          bytesPerPixel(reader.imageFormat())) != DecodeLimit::Within)
        return failed(DecodeResult::TooLarge, tooLarge(declared, PictureDecoderWords::tr("more than the %1 MB a picture may take to decode.")
                                                                                   .arg(kMaxDecodeBytes >> 20)));
    // Qt's own limit (128 MB by default) is raised to ours, which the check above keeps to.
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), int(kMaxDecodeBytes >> 20)));
    return std::nullopt;
}

// What the decoder gave (its size may differ from the header's), planned again and handed to the
// fit: the plan then needs no reduction for a JPEG read at a DCT scale, and picks lines for the
// others. An enlarged or framed picture is made whole first, then handed on line by line as it is.
DecodeOutcome fitDecoded(CTAMRIDoc& doc, const QImage& image, PictureShape shape)
{
    const PicturePlan delivered = planPicture(image.width(), image.height(), doc.screenWidth(), doc.screenHeight(), shape);
    if (delivered.tooSmallToPlay)
        return DecodeOutcome{DecodeResult::Read, doc.RefuseTooSmallToPlay(), {}};
    const bool shaping = delivered.verdict == FitVerdict::Accepted && needsShaping(delivered, image.size());
    const QImage shaped = shaping ? shapedPicture(image, delivered) : QImage();
    if (shaping && shaped.isNull())
        return outOfMemory();
    DecodedImageLines lines(shaping ? shaped : image);
    SampledRows rows = shaping ? SampledRows(lines, shaped.width(), shaped.height(), {0, 0, shaped.width(), shaped.height()})
                               : SampledRows(lines, delivered.scaledWidth, delivered.scaledHeight, delivered.cut);
    if (delivered.verdict == FitVerdict::Accepted && !rows.valid())
        return damaged(PictureDecoderWords::tr("The picture could not be fitted."));
    const ReadOutcome read = doc.FitRows(rows.width(), rows.height(), rows);
    switch (read) {
    case ReadOutcome::OutOfMemory:
        return outOfMemory();
    case ReadOutcome::RefusedFormat:
    case ReadOutcome::EndOfFile:
        return damaged(PictureDecoderWords::tr("The picture could not be fitted."));
    case ReadOutcome::Completed:
        break;
    }
    return DecodeOutcome{DecodeResult::Read, read, {}};
}

} // namespace

DecodeOutcome decodePicture(CTAMRIDoc& doc, QIODevice& device, const DecodeOptions& options)
{
    doc.BeginRead();
    EndWatchDevice watch(device, options.record);
    QImageReader reader(&watch);
    const QByteArray format = reader.format();
    if (!isDecodedFormat(format))
        return failed(DecodeResult::UnknownFormat, unexpectedFormat());
    const QSize declared = declaredSize(reader, watch, format);
    if (const std::optional<DecodeOutcome> refused = refuseDeclared(declared))
        return *refused;

    // The plan is made for the picture as it is shown, upright.
    const QSize shown = quarterTurned(reader.transformation()) ? declared.transposed() : declared;
    const PicturePlan plan = planPicture(shown.width(), shown.height(), doc.screenWidth(), doc.screenHeight(), options.shape);
    if (plan.tooSmallToPlay)
        return DecodeOutcome{DecodeResult::Read, doc.RefuseTooSmallToPlay(), {}};
    if (plan.verdict != FitVerdict::Accepted) {
        NoRows none;
        return DecodeOutcome{DecodeResult::Read, doc.FitRows(plan.cut.width, plan.cut.height, none), {}};
    }
    if (const std::optional<DecodeOutcome> refused = setDecodedSize(reader, format, declared, plan, doc, options.shape))
        return *refused;

    reader.setAutoTransform(true);
    watch.resetWatch();
    const QImage image = reader.read();
    if (image.isNull())
        return damaged(PictureDecoderWords::tr("The picture in it is damaged or incomplete."));
    // JPEG and GIF read in blocks, so their last block is short; the others read whole records.
    const bool blockReader = format == "jpeg" || format == "gif";
    if (watch.readAtEnd() || (watch.shortRead() && !blockReader))
        return damaged(PictureDecoderWords::tr("The file ends before the picture does."));
    return fitDecoded(doc, image, options.shape);
}

DecodeOutcome readPicture(CTAMRIDoc& doc, std::span<const std::uint8_t> head, ByteSource& bitmap,
                          QIODevice& device, const DecodeOptions& options)
{
    if (!isClassicBitmap(head))
        return decodePicture(doc, device, options);
    const ReadOutcome read = doc.Serialize(bitmap);
    if (read == ReadOutcome::OutOfMemory)
        return outOfMemory();
    if (isUnexpectedFileFormat(read))
        return failed(DecodeResult::Damaged, unexpectedFormat());
    // A bitmap the reader takes is read exactly as it always has; one it refuses for its size
    // is tried again under the player's choice, which may scale, cut or frame it.
    if (read != ReadOutcome::Completed || options.shape == PictureShape::OnlyFitting)
        return DecodeOutcome{DecodeResult::Read, read, {}};
    if (const std::optional<CTAMRIDoc::Refusal> refusal = doc.WithdrawRefusal()) {
        DecodeOutcome again = decodePicture(doc, device, options);
        if (again.result == DecodeResult::Read)
            return again;
        doc.RestoreRefusal(*refusal);
    }
    return DecodeOutcome{DecodeResult::Read, read, {}};
}

} // namespace tamri
