// libFuzzer target: any bytes, read from memory as a picture file and fitted to the picture area
// of a layout screen, as the game does on an open. Besides the sanitizers' reports it stops on a
// broken promise of the document: a read that fails or is turned down must leave the published
// picture alone, and a new picture has exactly the size of the picture area.
//
// Which screen: reading every input at all 26 would multiply the work by the screens that accept
// the picture (up to about 18 of them for a picture near 1200 x 900), each with a screen image of
// up to 35 MB to clear, and leave libFuzzer a few executions a second. Instead the input itself
// picks the screen, through the low byte of biXPelsPerMeter, a header field the reader ignores:
// so the fuzzer explores screens as it explores files, every input stays a plain bitmap file that
// reproduces on its own, and each input costs at most two reads. The second read, through the
// same document at the next screen, takes the path of a later open at another size: the image
// buffers are reallocated, and a failing read must keep the first read's picture.
#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"
#include "tests/fuzz/LayoutScreens.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace tamri::fuzz {
namespace {

constexpr std::size_t kScreenSelectorOffset = 38; // biXPelsPerMeter

// What a read that publishes nothing must leave exactly as it was.
struct Published {
    const Colour* pixels;
    std::size_t values;
    std::int32_t width;
    std::int32_t height;
    std::int32_t pixelCount;
    friend bool operator==(const Published&, const Published&) = default;
};

Published publishedOf(const CTAMRIDoc& doc)
{
    return {doc.m_arrPixels.data(), doc.m_arrPixels.size(), doc.m_nWidth, doc.m_nHeight,
            doc.m_nPixelCount};
}

[[noreturn]] void broken(const char* promise, const LayoutScreen& screen)
{
    std::fprintf(stderr, "picture document: %s (picture area %d x %d, layout row %d)\n", promise,
                 screen.picture.cx, screen.picture.cy, screen.row);
    std::abort();
}

void readAt(CTAMRIDoc& doc, std::span<const std::uint8_t> bytes, const LayoutScreen& screen)
{
    doc.m_bNewPicture = false; // the view has taken up the last picture
    doc.m_nScreenWidth = screen.picture.cx;
    doc.m_nScreenHeight = screen.picture.cy;
    const Published before = publishedOf(doc);

    MemoryByteSource source(bytes);
    const ReadOutcome outcome = doc.Serialize(source);
    if (source.position() > bytes.size())
        broken("read past the end of the file", screen);

    switch (outcome) {
    case ReadOutcome::Ignored:
        broken("ignored a read with no picture waiting", screen);
    case ReadOutcome::OutOfMemory:
        // Screen images of the layout table are at most tens of megabytes.
        broken("ran out of memory", screen);
    case ReadOutcome::EndOfFile:
    case ReadOutcome::RefusedFormat:
        if (doc.m_bNewPicture || doc.m_nLoadStatus != LoadStatus::kAccepted)
            broken("a failed read left a result for the view", screen);
        break;
    case ReadOutcome::Completed:
        if (doc.m_bNewPicture != (doc.m_nLoadStatus == LoadStatus::kAccepted ||
                                  doc.m_nLoadStatus == LoadStatus::kOutOfRange))
            broken("the new-picture flag disagrees with the load status", screen);
        if (doc.m_nLoadStatus == LoadStatus::kAccepted) {
            const std::size_t values =
                std::size_t(screen.picture.cx) * std::size_t(screen.picture.cy);
            if (doc.m_nWidth != screen.picture.cx || doc.m_nHeight != screen.picture.cy ||
                std::size_t(doc.m_nPixelCount) != values || doc.m_arrPixels.size() != values)
                broken("a new picture does not fill the picture area", screen);
            return;
        }
        break;
    }
    if (publishedOf(doc) != before)
        broken("a read without a new picture changed the published one", screen);
}

} // namespace
} // namespace tamri::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamri::fuzz;
    const auto screens = layoutScreens();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::size_t first =
        size > kScreenSelectorOffset ? bytes[kScreenSelectorOffset] % screens.size() : 0;
    tamri::CTAMRIDoc doc;
    readAt(doc, bytes, screens[first]);
    readAt(doc, bytes, screens[(first + 1) % screens.size()]);
    return 0;
}
