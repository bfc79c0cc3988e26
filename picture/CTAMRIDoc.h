#pragma once
#include "picture/BitmapHeader.h"
#include "picture/ByteSource.h"
#include "picture/Fit.h"
#include "picture/RowDecode.h"
#include "picture/RowSource.h"
#include "puzzle/Colour.h"
#include "puzzle/LoadStatus.h"
#include "puzzle/PictureNews.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tamri {

// How a read ended, for the open command.
enum class ReadOutcome {
    Completed,     // the read ran to its end: status 0 with a new picture, or status 1, 2 or 3
    EndOfFile,     // the file ended before the reader had every byte it asked for
    RefusedFormat, // not an uncompressed 8- or 24-bit bitmap, or an inconsistent layout
    OutOfMemory,   // the screen image for this screen size could not be allocated
};

// EndOfFile and RefusedFormat are the framework's archive error: show "Unexpected file format."
// and fail the open.
constexpr bool isUnexpectedFileFormat(ReadOutcome outcome)
{
    return outcome == ReadOutcome::EndOfFile || outcome == ReadOutcome::RefusedFormat;
}

// The picture document: reads a bitmap once, front to back, fitting it on the way to the screen
// size it is given, and keeps the screen image with the load status, for the opener to hand on as
// a value. Its state changes only through its own operations.
class CTAMRIDoc {
public:
    // File New: forgets the path name only; no member of the picture changes. Always succeeds.
    bool OnNewDocument();

    // Loads a picture from `source`, fitted to the screen size. Never throws. A read that does
    // not complete (EndOfFile, RefusedFormat, OutOfMemory) leaves the screen image and its size
    // exactly as they were, so a half-read picture is never shown or played; it has reset the
    // status to no new picture and Accepted, and overwritten the header (and, for an 8-bit file,
    // the palette) with what it read.
    ReadOutcome Serialize(ByteSource& source);

    // Loads a picture that was decoded elsewhere: width x height pixels handed over a row at a
    // time by `rows`, through the same acceptance test, fit and publish as Serialize, so the same
    // pixels give the same screen image. A refused size reads no row. RefusedFormat when the
    // source fails a row; the published picture is then left as it was.
    ReadOutcome FitRows(std::int32_t width, std::int32_t height, RowSource& rows);

    // The start of a read for a reader that decides before it calls FitRows: the last read's
    // result is cleared, so that a read that then fails leaves no refusal of an earlier one behind.
    void BeginRead();

    // A picture refused before any row is read because a side is below kMinPlayableSide: status
    // too small.
    ReadOutcome RefuseTooSmallToPlay();

    // The refusal of the last read, taken back while another reader tries the same file (which
    // may play what this one refused); std::nullopt when the last read refused nothing. Restored
    // as it was when the other reader fails too.
    struct Refusal {
        LoadStatus status = LoadStatus::Accepted;
        bool newPicture = false;
        bool cropWouldFit = false;
        bool tooSmallToPlay = false;
    };
    std::optional<Refusal> WithdrawRefusal();
    void RestoreRefusal(const Refusal& refusal);

    // The picture area the view lays out; reads fit to it. 0 x 0 until set, which makes every
    // read answer too big.
    void setScreenSize(std::int32_t width, std::int32_t height);
    std::int32_t screenWidth() const { return m_nScreenWidth; }
    std::int32_t screenHeight() const { return m_nScreenHeight; }

    void SetPathName(std::string pathName) { m_strPathName = std::move(pathName); }
    const std::string& GetPathName() const { return m_strPathName; }
    // The path is forgotten, so that the same file, opened again, is read as a new picture.
    void forgetPath() { m_strPathName.clear(); }

    // The last read published a picture (or found a size out of range), which the opener hands on.
    bool newPicture() const { return m_bNewPicture; }
    LoadStatus loadStatus() const { return m_nLoadStatus; }
    bool cropWouldFit() const { return m_bCropWouldFit; }
    bool tooSmallToPlay() const { return m_tooSmallToPlay; }

    // The published picture: width() x height() values, rows in file order (bottom row first in
    // an ordinary file). pixels() holds exactly pixelCount() values after a completed read (it is
    // empty before the first one).
    std::int32_t width() const { return m_nWidth; }
    std::int32_t height() const { return m_nHeight; }
    std::int32_t pixelCount() const { return m_nPixelCount; }
    const std::vector<Colour>& pixels() const { return m_arrPixels; }
    // A copy of the published picture, to hand on.
    std::shared_ptr<const ScreenImage> screenImage() const;

    // The header and palette of the last read, as read; the four fit maps of the last fit.
    const BitmapHeader& header() const { return m_header; }
    const std::array<Colour, 256>& palette() const { return m_arrPalette; }
    const FitMaps& fitMaps() const { return m_fit; }

private:
    ReadOutcome read(ByteSource& source);
    // The rest of the info header, the palette and the gap up to the pixels: false at the file's end.
    bool readPalette(ByteSource& source, const PixelFormat& format);
    // Every row into the placement: false at the file's end.
    bool readRows(ByteSource& source, int bitsPerPixel);
    ReadOutcome fitRows(std::int32_t width, std::int32_t height, RowSource& rows);
    // The guard and the acceptance test that every read starts with: std::nullopt when the
    // picture is to be fitted, else how the read ends.
    std::optional<ReadOutcome> startRead(const FitSize& size);
    // The second image, sized for the screen, and the placement into it.
    bool prepareImage(const FitSize& size);
    void publish(const FitSize& size);

    // 1 when the last read has finished with status Accepted and a fitted picture, or OutOfRange.
    bool m_bNewPicture = false;
    LoadStatus m_nLoadStatus = LoadStatus::Accepted;
    bool m_bCropWouldFit = false;
    bool m_tooSmallToPlay = false;
    std::int32_t m_nScreenWidth = 0;
    std::int32_t m_nScreenHeight = 0;

    BitmapHeader m_header;
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0;
    std::int32_t m_nPixelCount = 0;
    std::array<Colour, 256> m_arrPalette{};
    std::vector<Colour> m_arrPixels;
    FitMaps m_fit;

    // The read fills this second image and a completed read swaps it with m_arrPixels. Both
    // keep their capacity, so a load at an unchanged screen size allocates nothing.
    std::vector<Colour> m_arrPending;
    FitPlacement m_placement;
    RowDecoder m_decoder;
    std::string m_strPathName;
};

} // namespace tamri
