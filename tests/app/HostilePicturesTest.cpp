// Files a player may hand the game that no decoder should trust: cut short, declaring no size or
// a decompression bomb, of an unknown format under a picture's name, or of kinds a decoder reads
// its own way. Each ends in a picture or a message, at once, and keeps the picture shown before.
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "tests/support/BytesRead.h"
#include "tests/support/GifWriter.h"
#include "tests/support/PictureFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

enum class Ends { Picture, Message, TooLarge };

struct Hostile {
    std::string name;
    QByteArray bytes;
    Ends ends;
};

QByteArray cut(const QByteArray& bytes, double fraction)
{
    return bytes.left(qsizetype(double(bytes.size()) * fraction));
}

std::vector<Hostile> hostileFiles(const QImage& picture)
{
    std::vector<Hostile> files;
    BmpOptions fourBytes;
    fourBytes.bitsPerPixel = 32;
    const QByteArray jpeg = encoded(picture, "jpeg", 90);
    const struct {
        const char* name;
        QByteArray bytes;
    } whole[] = {
        {"jpg", jpeg},
        {"progressive.jpg", encoded(picture, "jpeg", 90, true)},
        {"png", encoded(picture, "png")},
        {"webp", encoded(picture, "webp", 90)},
        {"tiff", encoded(picture, "tiff")},
        {"32bit.bmp", bytesOf(writeBmp(bmpImageOf(picture), fourBytes))},
        {"1bit.bmp", encoded(picture.convertToFormat(QImage::Format_Mono), "bmp")},
    };
    for (const auto& w : whole)
        for (const double fraction : {0.05, 0.5, 0.95, 0.999})
            files.push_back({"cut-" + std::to_string(int(fraction * 1000)) + "-" + w.name, cut(w.bytes, fraction),
                             Ends::Message});

    std::vector<Colour> palette(256);
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = rgb(int(i), 255 - int(i), 128);
    GifFrame first, second;
    for (int i = 0; i < 1024 * 768; ++i) {
        first.indices.push_back(std::uint8_t(i % 251));
        second.indices.push_back(std::uint8_t(i % 13));
    }
    const QByteArray animated = bytesOf(writeGif(1024, 768, palette, {first, second}));
    files.push_back({"cut-in-its-first-frame.gif", cut(animated, 0.3), Ends::Message});
    // The first frame is whole, and it is all that is shown.
    files.push_back({"cut-in-its-second-frame.gif", cut(animated, 0.8), Ends::Picture});

    // Sizes the headers declare: none, or far more than any screen needs.
    files.push_back({"no-size.jpg", withJpegSize(jpeg, 0, 0), Ends::Message});
    files.push_back({"no-width.jpg", withJpegSize(jpeg, 0, 768), Ends::Message});
    files.push_back({"900-megapixels.jpg", withJpegSize(jpeg, 30000, 30000), Ends::TooLarge});
    files.push_back({"beyond-libjpeg.jpg", withJpegSize(jpeg, 65535, 65535), Ends::Message});
    GifOptions huge;
    huge.screenWidth = huge.screenHeight = 65535;
    files.push_back({"4-gigapixels.gif", bytesOf(writeGif(1024, 768, palette, {first}, huge)), Ends::TooLarge});
    BmpOptions hugeBmp = fourBytes;
    hugeBmp.biWidth = 16000;
    hugeBmp.biHeight = 14000;
    hugeBmp.truncateTo = 4096;
    files.push_back({"224-megapixels.bmp", bytesOf(writeBmp(bmpImageOf(picture), hugeBmp)), Ends::TooLarge});
    files.push_back({"400-megapixels.png", pngHeader(20000, 20000, 8, 2), Ends::TooLarge});
    // Within 200 megapixels, but decoded whole they would take more memory than any fit needs.
    files.push_back({"144-megapixels.png", pngHeader(12000, 12000, 8, 2), Ends::TooLarge});
    files.push_back({"72-megapixels-16-bit.png", pngHeader(9000, 8000, 16, 6), Ends::TooLarge});

    // Unknown formats under picture names; formats Qt has that the game does not read.
    files.push_back({"text.jpg", "This is not a picture at all, whatever its name says.", Ends::Message});
    files.push_back({"random.webp", bytesOf(std::vector<std::uint8_t>(5000, 0x5A)), Ends::Message});
    files.push_back({"bm-and-junk.bmp", QByteArray("BM") + QByteArray(300, '\x01'), Ends::Message});
    files.push_back({"drawing.png",
                     "<svg xmlns='http://www.w3.org/2000/svg' width='1024' height='768'><rect width='1024' "
                     "height='768' fill='red'/></svg>",
                     Ends::Message});
    files.push_back({"icon.png", encoded(picture.scaled(64, 64), "ico"), Ends::Message});
    files.push_back({"portable.jpg", encoded(picture, "ppm"), Ends::Message});
    return files;
}

class HostilePictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_doc.setScreenSize(1280, 1000);
        const QString good = m_dir.filePath("good.bmp");
        writeBytes(good, bmp24Of(sourcePicture(1024, 768)));
        ASSERT_EQ(openPicture(m_doc, good).result, OpenResult::Opened);
        ASSERT_TRUE(m_doc.newPicture());
        m_shown = m_doc.pixels();
    }

    // Opens `file` after a refusal of another picture, so that a failure must also clear that.
    OpenOutcome openAfterARefusal(const Hostile& file)
    {
        const QString wide = m_dir.filePath("too-wide.png");
        writeBytes(wide, encoded(sourcePicture(2600, 700), "png"));
        m_doc.SetPathName("/previous.bmp");
        EXPECT_EQ(openPicture(m_doc, wide, OpenOptions{PictureShape::OnlyFitting}).result, OpenResult::Opened);
        EXPECT_EQ(m_doc.loadStatus(), LoadStatus::TooBig);
        const QString path = m_dir.filePath(QString::fromStdString(file.name));
        writeBytes(path, file.bytes);
        return openPicture(m_doc, path);
    }

    QTemporaryDir m_dir;
    CTAMRIDoc m_doc;
    std::vector<Colour> m_shown;
};

TEST_F(HostilePictures, EachEndsInAPictureOrAMessageAndKeepsThePictureShownBefore)
{
    const QImage picture = sourcePicture(1024, 768);
    for (const Hostile& file : hostileFiles(picture)) {
        SCOPED_TRACE(file.name);
        OpenOutcome outcome;
        const std::optional<std::uint64_t> read = bytesReadDuring([&] { outcome = openAfterARefusal(file); });
        if (read) {
            EXPECT_LT(*read, 8 * kMiB) << "a hostile file is read no further than a picture";
        }
        if (file.ends == Ends::Picture) {
            EXPECT_EQ(outcome.result, OpenResult::Opened) << outcome.message.toStdString();
            EXPECT_TRUE(m_doc.newPicture());
            m_shown = m_doc.pixels();
            continue;
        }
        EXPECT_EQ(outcome.result, OpenResult::UnexpectedFormat);
        EXPECT_TRUE(outcome.message.startsWith(file.ends == Ends::TooLarge ? "This picture is too large to open"
                                                                           : "Unexpected file format."))
            << outcome.message.toStdString();
        EXPECT_EQ(m_doc.pixels(), m_shown) << "the picture shown before is intact";
        EXPECT_EQ(m_doc.width(), 1280);
        EXPECT_FALSE(m_doc.newPicture()) << "no half-decoded picture waits for the view";
        EXPECT_EQ(m_doc.loadStatus(), LoadStatus::Accepted) << "the earlier refusal is not shown again";
        EXPECT_EQ(m_doc.GetPathName(), "") << "the document is untitled, as after any failed open";
    }
}

TEST_F(HostilePictures, KindsADecoderReadsItsOwnWayStillOpen)
{
    // CMYK JPEGs are made by ImageMagick (Qt cannot write them); 16-bit and palette PNGs by Qt.
    const QString reference = m_dir.filePath("source.bmp");
    writeBytes(reference, bmp24Of(sourcePicture(1024, 768)));
    QStringList names;
    if (imageMagick({reference, "-colorspace", "CMYK", "-quality", "90", m_dir.filePath("cmyk.jpg")}))
        names.append("cmyk.jpg");
    else
        std::cout << "[ note ] ImageMagick is missing: no CMYK JPEG was tried\n";
    writeBytes(m_dir.filePath("grey-16-bit.png"),
               encoded(sourcePicture(1024, 768).convertToFormat(QImage::Format_Grayscale16), "png"));
    names.append("grey-16-bit.png");
    for (const QString& name : names) {
        const OpenOutcome outcome = openPicture(m_doc, m_dir.filePath(name));
        EXPECT_EQ(outcome.result, OpenResult::Opened) << name.toStdString() << ": " << outcome.message.toStdString();
        EXPECT_TRUE(m_doc.newPicture()) << name.toStdString();
    }
}

} // namespace
} // namespace tamri::test
