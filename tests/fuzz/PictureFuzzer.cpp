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
#include "tests/fuzz/DocumentChecks.h"
#include "tests/fuzz/LayoutScreens.h"

#include <cstdint>
#include <span>

namespace tamri::fuzz {
namespace {

constexpr std::size_t kScreenSelectorOffset = 38; // biXPelsPerMeter

void readAt(CTAMRIDoc& doc, std::span<const std::uint8_t> bytes, const LayoutScreen& screen)
{
    const Published before = prepareRead(doc, screen);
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
        checkRead(doc, before, true, screen);
        break;
    case ReadOutcome::Completed:
        checkRead(doc, before, false, screen);
        break;
    }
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
