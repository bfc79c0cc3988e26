#include "picture/CTAMRIDoc.h"

#include "picture/PicturePlan.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace tamri {

bool CTAMRIDoc::OnNewDocument()
{
    forgetPath();
    return true;
}

std::shared_ptr<const ScreenImage> CTAMRIDoc::screenImage() const
{
    return std::make_shared<const ScreenImage>(ScreenImage{m_nWidth, m_nHeight, m_arrPixels});
}

void CTAMRIDoc::setScreenSize(std::int32_t width, std::int32_t height)
{
    m_nScreenWidth = width;
    m_nScreenHeight = height;
}

namespace {

template <typename Read>
ReadOutcome guarded(Read&& read)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return ReadOutcome::OutOfMemory;
    } catch (const std::length_error&) {
        return ReadOutcome::OutOfMemory;
    } catch (...) {
        // A source that throws has failed to hand out its bytes: the same as running out.
        return ReadOutcome::EndOfFile;
    }
}

} // namespace

ReadOutcome CTAMRIDoc::Serialize(ByteSource& source)
{
    return guarded([&] { return read(source); });
}

ReadOutcome CTAMRIDoc::FitRows(std::int32_t width, std::int32_t height, RowSource& rows)
{
    return guarded([&] { return fitRows(width, height, rows); });
}

void CTAMRIDoc::BeginRead()
{
    m_bNewPicture = false;
    m_nLoadStatus = LoadStatus::Accepted;
    m_bCropWouldFit = false;
    m_tooSmallToPlay = false;
}

ReadOutcome CTAMRIDoc::RefuseTooSmallToPlay()
{
    BeginRead();
    m_nLoadStatus = LoadStatus::TooSmall;
    m_tooSmallToPlay = true;
    return ReadOutcome::Completed;
}

std::optional<CTAMRIDoc::Refusal> CTAMRIDoc::WithdrawRefusal()
{
    if (m_nLoadStatus == LoadStatus::Accepted)
        return std::nullopt;
    const Refusal refusal{m_nLoadStatus, m_bNewPicture, m_bCropWouldFit, m_tooSmallToPlay};
    m_nLoadStatus = LoadStatus::Accepted;
    m_bNewPicture = false;
    m_bCropWouldFit = false;
    m_tooSmallToPlay = false;
    return refusal;
}

void CTAMRIDoc::RestoreRefusal(const Refusal& refusal)
{
    m_nLoadStatus = refusal.status;
    m_bNewPicture = refusal.newPicture;
    m_bCropWouldFit = refusal.cropWouldFit;
    m_tooSmallToPlay = refusal.tooSmallToPlay;
}

std::optional<ReadOutcome> CTAMRIDoc::startRead(const FitSize& size)
{
    // Too big and too small leave the flag at 0: the view repeats its message at every paint.
    switch (acceptFit(size)) {
    case FitVerdict::TooBig:
        m_nLoadStatus = LoadStatus::TooBig;
        break;
    case FitVerdict::TooSmall:
        m_nLoadStatus = LoadStatus::TooSmall;
        break;
    case FitVerdict::Accepted:
        return std::nullopt;
    }
    m_bCropWouldFit = cropWithoutEnlargingWouldFit(size.width, size.height, size.screenWidth, size.screenHeight);
    return ReadOutcome::Completed;
}

bool CTAMRIDoc::prepareImage(const FitSize& size)
{
    // The image is sized from the screen (never a fixed capacity) and filled in the second
    // buffer. It is reallocated only when the screen size differs from the last load's; the old
    // one goes first, so no more than the two images are ever held.
    const std::size_t pixelCount =
        static_cast<std::size_t>(size.screenWidth) * static_cast<std::size_t>(size.screenHeight);
    if (m_arrPending.size() != pixelCount) {
        std::vector<Colour>().swap(m_arrPending);
        m_arrPending.resize(pixelCount);
    }
    return m_placement.start(m_fit, size, m_arrPending);
}

void CTAMRIDoc::publish(const FitSize& size)
{
    // Publish by swapping, so that nothing before this point touched the picture.
    m_arrPixels.swap(m_arrPending);
    m_nWidth = size.screenWidth;
    m_nHeight = size.screenHeight;
    m_nPixelCount = static_cast<std::int32_t>(std::size_t(size.screenWidth) * std::size_t(size.screenHeight));
    m_bNewPicture = true;
}

ReadOutcome CTAMRIDoc::fitRows(std::int32_t width, std::int32_t height, RowSource& rows)
{
    BeginRead();
    const FitSize size{width, height, m_nScreenWidth, m_nScreenHeight};
    if (const auto refused = startRead(size))
        return *refused;
    if (!buildFitMaps(size, m_fit) || !prepareImage(size))
        return ReadOutcome::RefusedFormat;
    for (std::int32_t r = 0; r < height; ++r) {
        const std::span<Colour> target = m_placement.beginRow(r);
        if (target.empty())
            continue;
        if (!rows.readRow(r, m_placement.columnSources(), target))
            return ReadOutcome::RefusedFormat;
        m_placement.finishRow();
    }
    publish(size);
    return ReadOutcome::Completed;
}

bool CTAMRIDoc::readPalette(ByteSource& source, const PixelFormat& format)
{
    if (!source.skip(static_cast<std::uint64_t>(format.infoHeaderRest)))
        return false;
    // biClrUsed entries (0 meaning 256) or more (see pixelFormatOf); entries the file does not
    // have are black.
    if (format.bitsPerPixel == 8) {
        const std::size_t entries = static_cast<std::size_t>(format.paletteEntries);
        const auto palette = source.take(4 * entries);
        if (!palette)
            return false;
        m_arrPalette.fill(0);
        for (std::size_t k = 0; k < entries; ++k) {
            const std::uint8_t* e = palette->data() + 4 * k;
            m_arrPalette[k] = Colour{e[2]} | Colour{e[1]} << 8 | Colour{e[0]} << 16 | Colour{e[3]} << 24;
        }
    }
    // The pixels start at bfOffBits, reached by skipping forward.
    return source.skip(static_cast<std::uint64_t>(format.gapBeforePixels));
}

bool CTAMRIDoc::readRows(ByteSource& source, int bitsPerPixel)
{
    const RowGeometry geometry = rowGeometryOf(m_header, bitsPerPixel);
    const std::size_t rowBytes = static_cast<std::size_t>(geometry.rowBytes);
    const std::uint64_t padding = static_cast<std::uint64_t>(geometry.padding);
    // A row at a time: the row's bytes are taken in one block, and the kept columns are moved
    // through the placement's index map. A dropped pixel's bytes are read like any other's.
    m_decoder.prepare(bitsPerPixel, m_header.biWidth, m_placement.columnSources(), m_arrPalette);
    for (std::int32_t r = 0; r < m_header.biHeight; ++r) {
        if (r > 0 && padding > 0 && !source.skip(padding))
            return false;
        const std::span<Colour> target = m_placement.beginRow(r);
        if (target.empty()) {
            // A dropped row's bytes are passed over like any other's.
            if (!source.skip(rowBytes))
                return false;
            continue;
        }
        const auto row = source.take(rowBytes);
        if (!row)
            return false;
        m_decoder.decode(*row, target);
        // The inserted columns of this row, and the inserted row in front of it, are
        // interpolated as soon as their neighbours are placed, while the rows are in the cache.
        // The result is that of interpolating after the last row.
        m_placement.finishRow();
    }
    return true;
}

ReadOutcome CTAMRIDoc::read(ByteSource& source)
{
    BeginRead();

    const auto headerBytes = source.take(kBitmapHeaderBytes);
    if (!headerBytes)
        return ReadOutcome::EndOfFile;
    m_header = parseBitmapHeader(headerBytes->first<kBitmapHeaderBytes>());
    const BitmapHeader& h = m_header;

    // A size out of range is a result for the view (it names the file's fault), not an error:
    // the flag is set, and no palette or pixel byte is read.
    if (!sizeInRange(h)) {
        m_nLoadStatus = LoadStatus::OutOfRange;
        m_bNewPicture = true;
        return ReadOutcome::Completed;
    }

    const FitSize size{h.biWidth, h.biHeight, m_nScreenWidth, m_nScreenHeight};
    if (const auto refused = startRead(size))
        return *refused;

    // Every accepted size pair builds (checked over all of them); the test stays so that a
    // broken map can never reach the placement.
    if (!buildFitMaps(size, m_fit))
        return ReadOutcome::RefusedFormat;

    // The format as the header states it, refused before any pixel is read unless it is
    // uncompressed 8- or 24-bit with a consistent layout.
    const auto format = pixelFormatOf(h);
    if (!format)
        return ReadOutcome::RefusedFormat;
    if (!readPalette(source, *format))
        return ReadOutcome::EndOfFile;
    if (!prepareImage(size))
        return ReadOutcome::RefusedFormat;
    if (!readRows(source, format->bitsPerPixel))
        return ReadOutcome::EndOfFile;

    publish(size);
    return ReadOutcome::Completed;
}

} // namespace tamri
