#pragma once
#include "picture/BitmapHeader.h"
#include "picture/ByteSource.h"
#include "picture/Colour.h"
#include "picture/Fit.h"
#include "picture/RowDecode.h"
#include "picture/RowSource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamri {

// m_nLoadStatus values.
namespace LoadStatus {
inline constexpr std::int32_t kAccepted = 0; // or no read yet
inline constexpr std::int32_t kTooSmall = 1;
inline constexpr std::int32_t kTooBig = 2;
inline constexpr std::int32_t kOutOfRange = 3; // width or height outside 50..4800 x 40..4000
} // namespace LoadStatus

// How a read ended, for the open command.
enum class ReadOutcome {
    Completed,     // the read ran to its end: status 0 with a new picture, or status 1, 2 or 3
    Ignored,       // the pending-picture guard: a picture still waits for the view; nothing read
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
// size the view last wrote, and leaves the screen image, the load status and the new-picture flag
// for the view. The members are public; the view reads and clears them.
class CTAMRIDoc {
public:
    // File New: clears the path name only; no member of the picture changes. Always succeeds.
    bool OnNewDocument();

    // Loads a picture from `source`, fitted to (m_nScreenWidth, m_nScreenHeight). Never throws.
    // A read that does not complete (EndOfFile, RefusedFormat, OutOfMemory) leaves the screen
    // image, m_nWidth, m_nHeight and m_nPixelCount exactly as they were, so a half-read picture
    // is never shown or played; it has reset m_bNewPicture and m_nLoadStatus to 0 and
    // overwritten the header fields (and, for an 8-bit file, the palette) with what it read.
    ReadOutcome Serialize(ByteSource& source);

    // Loads a picture that was decoded elsewhere: width x height pixels handed over a row at a
    // time by `rows`, through the same guard, acceptance test, fit and publish as Serialize, so
    // the same pixels give the same screen image. A refused size reads no row. RefusedFormat
    // when the source fails a row; the published picture is then left as it was.
    ReadOutcome FitRows(std::int32_t width, std::int32_t height, RowSource& rows);

    // The start of every read, for a reader that decides before it calls FitRows: false while a
    // picture waits for the view (nothing may be read); else the load status of the last read is
    // cleared, so that a read that then fails leaves no refusal of an earlier one behind.
    bool BeginRead();

    // A picture refused before any row is read because a side is below kMinPlayableSide: status
    // too small, through the same guard as every read.
    ReadOutcome RefuseTooSmallToPlay();

    // The refusal of the last read, taken back while another reader tries the same file (which
    // may play what this one refused); std::nullopt when the last read refused nothing. Restored
    // as it was when the other reader fails too.
    struct Refusal {
        std::int32_t status = LoadStatus::kAccepted;
        bool newPicture = false;
        bool cropWouldFit = false;
        bool tooSmallToPlay = false;
    };
    std::optional<Refusal> WithdrawRefusal();
    void RestoreRefusal(const Refusal& refusal);

    void SetPathName(std::string pathName) { m_strPathName = std::move(pathName); }
    const std::string& GetPathName() const { return m_strPathName; }

    // 1 when a read has finished (status 0 with a fitted picture, or status 3) and the view has
    // not yet taken the result up; the view clears it.
    bool m_bNewPicture = false;
    std::int32_t m_nLoadStatus = LoadStatus::kAccepted;
    // The last read was refused as too big or too small, and Crop to Fit would have made a
    // picture of it (so the refusal may name the option).
    bool m_bCropWouldFit = false;
    // The last read was refused as too small because a side is too short to show anything.
    bool m_tooSmallToPlay = false;
    // Written by the view at every paint. 0 until then, which makes every read answer too big.
    std::int32_t m_nScreenWidth = 0;
    std::int32_t m_nScreenHeight = 0;

    // The header of the last read, as read.
    BitmapHeader m_header;

    // The published picture: m_nWidth x m_nHeight values of m_arrPixels, rows in file order
    // (bottom row first in an ordinary file). m_arrPixels holds exactly m_nPixelCount values
    // after a completed read (it is empty before the first one).
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0;
    std::int32_t m_nPixelCount = 0;
    std::array<Colour, 256> m_arrPalette{};
    std::vector<Colour> m_arrPixels;

    // The four fit maps of the last fit, sized from the picture and screen sides.
    FitMaps m_fit;

private:
    ReadOutcome read(ByteSource& source);
    ReadOutcome fitRows(std::int32_t width, std::int32_t height, RowSource& rows);
    // The guard and the acceptance test that every read starts with: std::nullopt when the
    // picture is to be fitted, else how the read ends.
    std::optional<ReadOutcome> startRead(const FitSize& size);
    // The second image, sized for the screen, and the placement into it.
    bool prepareImage(const FitSize& size);
    void publish(const FitSize& size);

    // The read fills this second image and a completed read swaps it with m_arrPixels. Both
    // keep their capacity, so a load at an unchanged screen size allocates nothing.
    std::vector<Colour> m_arrPending;
    FitPlacement m_placement;
    RowDecoder m_decoder;
    std::string m_strPathName;
};

} // namespace tamri
