// libFuzzer target for the whole open of any file: the choice of reader by content, the classic
// bitmap reader, and for everything else Qt's decoders behind our glue (the decompression-bomb
// checks, the reduced size asked for, the EXIF orientation, the picture shape choices (the cut, the
// enlargement and the framing over a blurred backdrop), the picking of lines and columns and the
// row handoff to the fit). Qt's decoders themselves are not instrumented:
// the coverage that guides the fuzzer is ours.
//
// The last byte of the input picks the first layout screen and, in its top two bits, the picture
// shape; every decoder ignores bytes after the end of its picture, so an input stays a plain file
// of its format that reproduces on its own. Each input is read twice through the same document, at
// two screens with two shapes, as two opens in a row are.
#include "opening/PictureDecoder.h"
#include "picture/ByteSource.h"
#include "picture/CTAMRIDoc.h"
#include "tests/fuzz/DocumentChecks.h"
#include "tests/fuzz/LayoutScreens.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstdint>
#include <span>

namespace tamri::fuzz {
namespace {

void readAt(CTAMRIDoc& doc, std::span<const std::uint8_t> bytes, const LayoutScreen& screen, PictureShape shape)
{
    const Published before = prepareRead(doc, screen);
    MemoryByteSource bitmap(bytes);
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size()));
    QBuffer device;
    device.setData(data);
    device.open(QIODevice::ReadOnly);
    const DecodeOutcome outcome =
        readPicture(doc, bytes.first(std::min<std::size_t>(bytes.size(), 54)), bitmap, device,
                    DecodeOptions{shape});
    if (bitmap.position() > bytes.size())
        broken("read past the end of the file", screen);
    switch (outcome.result) {
    case DecodeResult::Read:
        if (outcome.read == ReadOutcome::Ignored)
            broken("ignored a read with no picture waiting", screen);
        checkRead(doc, before, false, screen);
        break;
    case DecodeResult::OutOfMemory:
        broken("ran out of memory", screen);
    case DecodeResult::UnknownFormat:
    case DecodeResult::Damaged:
    case DecodeResult::TooLarge:
        if (outcome.message.isEmpty())
            broken("a failed read has nothing to tell the player", screen);
        checkRead(doc, before, true, screen);
        break;
    }
}

} // namespace
} // namespace tamri::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt finds its image plugins through the application object. Its decoders' warnings about
    // broken files would fill the log and slow every run.
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tamri::fuzz;
    if (size == 0)
        return 0;
    const auto screens = layoutScreens();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::uint8_t selector = bytes.back();
    const std::size_t first = selector % screens.size();
    const int shape = (selector >> 6) % 3;
    tamri::CTAMRIDoc doc;
    readAt(doc, bytes, screens[first], static_cast<tamri::PictureShape>(shape));
    readAt(doc, bytes, screens[(first + 1) % screens.size()], static_cast<tamri::PictureShape>((shape + 1) % 3));
    return 0;
}
