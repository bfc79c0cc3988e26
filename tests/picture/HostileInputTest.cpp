// Hostile input: no header value, however large, negative or inconsistent, and no truncation
// may crash the reader, hang it, read or write outside a buffer, or make it allocate more than
// the screen image needs. Every refusal is a status or an error, never a silent success.
//
// Each file is read from a heap block of exactly its size (AddressSanitizer catches a read past
// it in the sanitizer build) and from a file on disk; the allocation counter of this test
// program bounds what a read allocates.
#include "picture/CTAMRIDoc.h"

#include "tests/picture/AllocationCounter.h"
#include "tests/picture/PictureTestUtil.h"
#include "tests/picture/LegacyReader.h"
#include "tests/support/BmpWriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace tamri::test {
namespace {

constexpr std::int32_t kWidth = 64, kHeight = 48;    // the picture of every case
constexpr std::int32_t kScreenW = 80, kScreenH = 60; // stretched both ways
constexpr std::size_t kScreenBytes = std::size_t(kScreenW) * kScreenH * sizeof(Colour);
// Maps, index maps and the like: a few entries per row and column, far below this.
constexpr std::size_t kSmallAllowance = 16 * 1024;

// EndOfFile and Refused are outcomes of the read itself. The other four go with a completed read
// and differ in the load status the document then reports.
enum class Expect { EndOfFile, Refused, OutOfRange, TooBig, TooSmall, Picture };

using FileMaker = std::function<std::vector<std::uint8_t>()>;

// One row of the table. The file is held as a maker, so its bytes are built when a test asks for
// them. The screen defaults to 80 x 60, and only cases about the screen itself override it.
struct HostileCase {
    std::string name;
    FileMaker file;
    Expect expect;
    std::int32_t screenWidth = kScreenW;
    std::int32_t screenHeight = kScreenH;
};

// The change edits the options before the file is written, so a header field can be made to
// disagree with pixel data that stays 64 x 48. An empty function leaves the options at their
// defaults.
std::vector<std::uint8_t> file24(const std::function<void(BmpOptions&)>& change = {})
{
    BmpOptions o;
    if (change)
        change(o);
    return writeBmp(patternImage(kWidth, kHeight, 77), o);
}

// The 8-bit counterpart, with its own pattern seed; the file carries a palette between the headers
// and the pixels.
std::vector<std::uint8_t> file8(const std::function<void(BmpOptions&)>& change = {})
{
    BmpOptions o = eightBitOptions();
    if (change)
        change(o);
    return writeBmp(patternImage(kWidth, kHeight, 78, true), o);
}

// The file cut at `bytes` (a negative count cuts from the end).
FileMaker cut24(std::int64_t bytes)
{
    // The whole file is 54 + 48 * 192 = 9270 bytes, so cut24(-1) leaves 9269 and cut24(54) leaves
    // just the headers. A negative count must not exceed the file size, or the sum would wrap to a
    // huge length.
    return [bytes] {
        auto f = file24();
        f.resize(std::size_t(bytes >= 0 ? bytes : std::int64_t(f.size()) + bytes));
        return f;
    };
}
FileMaker cut8(std::int64_t bytes)
{
    return [bytes] {
        auto f = file8();
        f.resize(std::size_t(bytes >= 0 ? bytes : std::int64_t(f.size()) + bytes));
        return f;
    };
}

// The change is captured by value, so the maker stays valid after the table expression that
// created it has ended.
FileMaker changed24(std::function<void(BmpOptions&)> change)
{
    return [change] { return file24(change); };
}

// The file with one header field (an optional of BmpOptions) set to `value`.
template <typename Field> FileMaker with24(Field BmpOptions::*field, std::int64_t value)
{
    // The cast goes to the type inside the optional, which lets one 64-bit parameter serve fields
    // of different types. Only the named field is set here; the other options keep their defaults.
    return changed24([field, value](BmpOptions& o) {
        o.*field = static_cast<typename Field::value_type>(value);
    });
}
template <typename Field> FileMaker with8(Field BmpOptions::*field, std::int64_t value)
{
    return [field, value] {
        return file8(
            [&](BmpOptions& o) { o.*field = static_cast<typename Field::value_type>(value); });
    };
}

// 64 pixels of 3 bytes make 192 and 64 of 1 byte make 64. Both are multiples of 4, the BMP row
// alignment, so cut positions can be computed as whole rows.
const std::size_t kRow24 = 192, kRow8 = 64;             // bytes per row, no padding
// 14 bytes of file header and 40 of info header make 54; the 8-bit file adds 256 palette entries
// of 4 bytes, giving 1078.
const std::size_t kPixels24 = 54, kPixels8 = 54 + 1024; // bfOffBits

// The expectations follow from the 9216 bytes of 24-bit pixel data. A width of 70 needs at least
// 70 * 3 * 48 = 10080 bytes and a height of 60 needs 60 * 192 = 11520, so both run out of file. A
// pixel offset of 55 is just one byte late, yet the last row then ends at 9271 in a file of 9270.
// Offset 1077 falls one byte inside the palette, which ends at 1078. Case names become test names,
// so they must be unique and purely alphanumeric or underscore.
std::vector<HostileCase> hostileCases()
{
    using O = BmpOptions;
    return {
        // Sizes.
        {"widthZero", with24(&O::biWidth, 0), Expect::OutOfRange},
        {"widthNegative", with24(&O::biWidth, -kWidth), Expect::OutOfRange},
        {"widthIntMax", with24(&O::biWidth, INT_MAX), Expect::OutOfRange},
        {"widthIntMin", with24(&O::biWidth, INT_MIN), Expect::OutOfRange},
        {"heightZero", with24(&O::biHeight, 0), Expect::OutOfRange},
        {"heightNegativeTopDown", with24(&O::biHeight, -kHeight), Expect::OutOfRange},
        {"heightIntMax", with24(&O::biHeight, INT_MAX), Expect::OutOfRange},
        {"heightIntMin", with24(&O::biHeight, INT_MIN), Expect::OutOfRange},
        {"width4800OnTheSmallScreen", with24(&O::biWidth, 4800), Expect::TooBig},
        {"height4000OnTheSmallScreen", with24(&O::biHeight, 4000), Expect::TooBig},
        {"widthWiderThanTheData", with24(&O::biWidth, 70), Expect::EndOfFile},
        {"heightHigherThanTheData", with24(&O::biHeight, 60), Expect::EndOfFile},
        // Image size and stride.
        {"sizeImageIntMax", with24(&O::biSizeImage, INT_MAX), Expect::EndOfFile},
        {"sizeImageIntMin", with24(&O::biSizeImage, INT_MIN), Expect::Picture},
        {"sizeImageOne", with24(&O::biSizeImage, 1), Expect::Picture},
        {"sizeImageZeroBfSizeZero", changed24([](O& o) { o.biSizeImage = 0, o.bfSize = 0; }),
         Expect::Picture},
        {"sizeImageZeroBfSizeIntMin",
         changed24([](O& o) { o.biSizeImage = 0, o.bfSize = INT_MIN; }), Expect::Picture},
        {"sizeImageZeroBfSizeIntMax",
         changed24([](O& o) { o.biSizeImage = 0, o.bfSize = INT_MAX; }), Expect::EndOfFile},
        // Where the pixels start.
        {"offBitsIntMax", with24(&O::bfOffBits, INT_MAX), Expect::EndOfFile},
        {"offBitsPastTheEnd", with24(&O::bfOffBits, 54 + 48 * 192 + 1), Expect::EndOfFile},
        {"offBitsAtTheEnd", with24(&O::bfOffBits, 54 + 48 * 192), Expect::EndOfFile},
        {"offBitsOneLate", with24(&O::bfOffBits, 55), Expect::EndOfFile},
        {"offBitsZero", with24(&O::bfOffBits, 0), Expect::Refused},
        {"offBitsNegative", with24(&O::bfOffBits, -1), Expect::Refused},
        {"offBitsIntMin", with24(&O::bfOffBits, INT_MIN), Expect::Refused},
        {"offBitsIntoThePalette", with8(&O::bfOffBits, 1077), Expect::Refused},
        // The info header.
        {"biSizeZero", with24(&O::biSize, 0), Expect::Refused},
        {"biSizeNegative", with24(&O::biSize, -40), Expect::Refused},
        {"biSizeIntMax", with24(&O::biSize, INT_MAX), Expect::Refused},
        {"biSizeIntMaxOffBitsIntMax",
         changed24([](O& o) { o.biSize = INT_MAX, o.bfOffBits = INT_MAX; }), Expect::Refused},
        {"biSizeLongerThanTheFile",
         changed24([](O& o) { o.biSize = 100000, o.bfOffBits = 100014; }), Expect::EndOfFile},
        // The palette.
        {"clrUsedIntMax", with8(&O::biClrUsed, INT_MAX), Expect::Refused},
        {"clrUsedNegative", with8(&O::biClrUsed, -1), Expect::Refused},
        {"clrUsed257", with8(&O::biClrUsed, 257), Expect::Refused},
        {"clrUsed255InAClassic1078File", with8(&O::biClrUsed, 255), Expect::Picture},
        // Kinds.
        {"bitCountZero", with24(&O::biBitCount, 0), Expect::Refused},
        {"bitCount65535", with24(&O::biBitCount, 65535), Expect::Refused},
        {"compressionIntMax", with24(&O::biCompression, INT_MAX), Expect::Refused},
        {"compressionNegative", with24(&O::biCompression, -1), Expect::Refused},
        // Truncation at every region.
        {"empty", cut24(0), Expect::EndOfFile},
        {"oneByte", cut24(1), Expect::EndOfFile},
        {"inTheFileHeader", cut24(13), Expect::EndOfFile},
        {"inTheInfoHeader", cut24(40), Expect::EndOfFile},
        {"lastHeaderByteMissing", cut24(53), Expect::EndOfFile},
        {"headerOnly", cut24(54), Expect::EndOfFile},
        {"v5HeaderCut", changed24([](O& o) { o.infoHeaderBytes = 124, o.truncateTo = 100; }),
         Expect::EndOfFile},
        {"inThePalette", cut8(54 + 100), Expect::EndOfFile},
        {"lastPaletteByteMissing", cut8(kPixels8 - 1), Expect::EndOfFile},
        {"paletteOnly", cut8(kPixels8), Expect::EndOfFile},
        {"inTheFirstRow8", cut8(kPixels8 + 1), Expect::EndOfFile},
        {"inTheFirstRow24", cut24(kPixels24 + kRow24 / 2), Expect::EndOfFile},
        {"afterTheFirstRow", cut24(kPixels24 + kRow24), Expect::EndOfFile},
        {"inTheMiddle8", cut8(kPixels8 + 24 * kRow8 + 5), Expect::EndOfFile},
        {"inTheMiddle24", cut24(kPixels24 + 24 * kRow24 + 7), Expect::EndOfFile},
        {"lastByteMissing8", cut8(-1), Expect::EndOfFile},
        {"lastByteMissing24", cut24(-1), Expect::EndOfFile},
        {"lastPaddingMissingIsFine", changed24([](O& o) { o.stride = 196, o.padLastRow = false; }),
         Expect::Picture},
        {"trailingBytesAreIgnored", changed24([](O& o) { o.trailingBytes = 999; }),
         Expect::Picture},
        // Screen sizes the view should never write.
        {"screenNegative", [] { return file24(); }, Expect::TooBig, -5, -5},
        {"screenIntMin", [] { return file24(); }, Expect::TooBig, INT_MIN, INT_MIN},
        {"screenIntMax", [] { return file24(); }, Expect::TooSmall, INT_MAX, INT_MAX},
    };
}

// The parameter is an index into the table, not the case itself; each test builds the table again
// and picks its row.
class HostileInput : public ::testing::TestWithParam<std::size_t> {};

// Only the bit depth is taken from the tested file: byte 28 is the low byte of biBitCount, 14
// bytes into the info header. The expected pixels come from an unchanged file of that depth, so a
// Picture case passes only if its altered field has no effect on the image.
std::vector<Colour> fitted(const std::vector<std::uint8_t>& file, const HostileCase& c)
{
    // The same picture as a classic file, fitted by the first reader's rules.
    const bool eight = file.size() > 28 && file[28] == 8;
    std::vector<Colour> pixels;
    const auto classic = eight ? file8() : file24();
    legacyRead(classic, c.screenWidth, c.screenHeight, pixels);
    return pixels;
}

// Expects a document that held no picture before the read, since every case other than Picture
// must end with no pixels at all.
void checkOutcome(const HostileCase& c, const CTAMRIDoc& doc, ReadOutcome outcome,
                  const std::vector<std::uint8_t>& file)
{
    switch (c.expect) {
    case Expect::EndOfFile:
        EXPECT_EQ(outcome, ReadOutcome::EndOfFile);
        break;
    case Expect::Refused:
        EXPECT_EQ(outcome, ReadOutcome::RefusedFormat);
        break;
    case Expect::OutOfRange:
    case Expect::TooBig:
    case Expect::TooSmall: {
        EXPECT_EQ(outcome, ReadOutcome::Completed);
        const LoadStatus status = c.expect == Expect::OutOfRange ? LoadStatus::OutOfRange
                                    : c.expect == Expect::TooBig   ? LoadStatus::TooBig
                                                                   : LoadStatus::TooSmall;
        EXPECT_EQ(doc.loadStatus(), status);
        // An out-of-range size still counts as a new picture, while too big and too small do not.
        EXPECT_EQ(doc.newPicture(), status == LoadStatus::OutOfRange);
        break;
    }
    case Expect::Picture:
        // A failed assertion leaves this function at once, so the pixels are compared only after a
        // completed read.
        ASSERT_EQ(outcome, ReadOutcome::Completed);
        EXPECT_EQ(doc.loadStatus(), LoadStatus::Accepted);
        EXPECT_TRUE(doc.newPicture());
        EXPECT_EQ(doc.pixels(), fitted(file, c));
        break;
    }
    if (c.expect != Expect::Picture) {
        EXPECT_EQ(doc.pixelCount(), 0) << "nothing published";
        EXPECT_TRUE(doc.pixels().empty());
    }
}

TEST_P(HostileInput, FromMemoryEndsWithAClearResultInsideItsBuffersAndBudget)
{
    const HostileCase c = hostileCases()[GetParam()];
    const auto file = c.file();
    const ExactBytes exact(file);
    CTAMRIDoc doc;
    setScreen(doc, c.screenWidth, c.screenHeight);
    MemoryByteSource source(exact.span());
    // The counter is reset after the file, the document and the source exist, so the peak covers
    // the read alone.
    allocation::reset();
    const ReadOutcome outcome = doc.Serialize(source);
    // The peak is taken before the outcome is checked, because the check builds reference images
    // that would count against the budget.
    const std::size_t allocated = allocation::peakSinceReset();
    checkOutcome(c, doc, outcome, file);
    EXPECT_LE(source.position(), file.size());
    EXPECT_LE(allocated, kScreenBytes + kSmallAllowance);
}

TEST_P(HostileInput, FromAFileEndsWithAClearResultInsideItsBuffersAndBudget)
{
    const HostileCase c = hostileCases()[GetParam()];
    const auto file = c.file();
    TempDir dir;
    writeFile(dir.path("hostile.bmp"), file);
    CTAMRIDoc doc;
    setScreen(doc, c.screenWidth, c.screenHeight);
    // Here the reset comes before the source is opened, so opening it is measured too; the limit
    // below therefore adds the source's default buffer size.
    allocation::reset();
    std::error_code error;
    auto source = FileByteSource::open(dir.path("hostile.bmp"), error);
    ASSERT_TRUE(source) << error.message();
    const ReadOutcome outcome = doc.Serialize(*source);
    const std::size_t allocated = allocation::peakSinceReset();
    checkOutcome(c, doc, outcome, file);
    EXPECT_LE(source->position(), file.size());
    // A truncated file must show up as an end of file, not as a failed disk read.
    EXPECT_FALSE(source->readFailed());
    EXPECT_LE(allocated, kScreenBytes + FileByteSource::kDefaultBufferBytes + kSmallAllowance);
}

// One instance is made for each table row, so a new case needs no registration. The prefix Table
// keeps these suites apart from the plain HostileInput test below.
INSTANTIATE_TEST_SUITE_P(Table, HostileInput,
                         ::testing::Range(std::size_t{0}, hostileCases().size()),
                         [](const auto& p) { return hostileCases()[p.param].name; });

// No hostile file changes anything of a published picture.
TEST(HostileInput, NoHostileReadDisturbsAPublishedPicture)
{
    CTAMRIDoc doc;
    setScreen(doc, kScreenW, kScreenH);
    ASSERT_EQ(readBytes(doc, writeBmp(patternImage(kWidth, kHeight, 5))), ReadOutcome::Completed);
    // Kept as a separate copy to compare against after each read.
    const auto pixels = doc.pixels();
    for (const HostileCase& c : hostileCases()) {
        // These files are accepted and would rightly replace the published picture.
        if (c.expect == Expect::Picture)
            continue;
        SCOPED_TRACE(c.name);
        // The screen changes with the case, down to INT_MIN, yet the width checked below must
        // remain that of the published picture. The same document goes through the whole loop, so
        // any damage left by one refused read would also be seen after the next.
        setScreen(doc, c.screenWidth, c.screenHeight);
        // The outcome is ignored here because the table tests already check it.
        readBytes(doc, c.file());
        ASSERT_EQ(doc.pixels(), pixels);
        ASSERT_EQ(doc.pixelCount(), kScreenW * kScreenH);
        ASSERT_EQ(doc.width(), kScreenW);
    }
}

} // namespace
} // namespace tamri::test
