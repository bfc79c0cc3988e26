// The picture fingerprint as players share it: a picture re-saved as a messenger re-saves it (a
// JPEG of quality 85, or a PNG), opened and fitted to the game area as the game opens any file,
// keeps its fingerprint within the tolerance, and no two different pictures match, even pictures
// drawn alike. Each test prints how close it came on either side.
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "picture/Fingerprint.h"
#include "tests/app/SyntheticPhotos.h"
#include "tests/support/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tamri::test {
namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1000;

// One picture's fingerprints: as its owner has it, and as a friend receives it.
struct Saves {
    std::string name;
    std::uint64_t original = 0;
    std::uint64_t png = 0;
    std::uint64_t jpeg = 0;
};

int distance(std::uint64_t a, std::uint64_t b)
{
    return std::popcount(a ^ b);
}

// The closest the re-saves of one picture came to breaking apart, and different pictures to
// matching.
struct Closest {
    int resavedMost = 0;
    std::string resaved;
    int differentLeast = 64;
    std::string different;

    void noteResave(const Saves& saves)
    {
        for (const std::uint64_t resave : {saves.png, saves.jpeg}) {
            EXPECT_TRUE(sameFingerprint(saves.original, resave))
                << saves.name << ": " << distance(saves.original, resave) << " bits from its re-save";
            if (distance(saves.original, resave) > resavedMost) {
                resavedMost = distance(saves.original, resave);
                resaved = saves.name;
            }
        }
    }
    // Every fingerprint of one picture against every one of the other.
    void noteDifferent(const std::string& a, std::initializer_list<std::uint64_t> ofA, const std::string& b,
                       std::initializer_list<std::uint64_t> ofB)
    {
        for (const std::uint64_t one : ofA)
            for (const std::uint64_t other : ofB) {
                EXPECT_FALSE(sameFingerprint(one, other))
                    << a << " and " << b << " are " << distance(one, other) << " bits apart";
                if (distance(one, other) < differentLeast) {
                    differentLeast = distance(one, other);
                    different = a + " and " + b;
                }
            }
    }
    // The originals and their JPEGs, every way round.
    void noteDifferent(const Saves& a, const Saves& b)
    {
        noteDifferent(a.name, {a.original, a.jpeg}, b.name, {b.original, b.jpeg});
    }
    void print(const char* table) const
    {
        std::printf("%s: re-saves at most %d bits from the original (%s); different pictures at least %d bits "
                    "apart (%s)\n",
                    table, resavedMost, resaved.c_str(), differentLeast, different.c_str());
    }
};

std::string sceneOf(const std::string& sampleName)
{
    return sampleName.substr(0, sampleName.find('-'));
}

class PictureFingerprints : public ::testing::Test {
protected:
    // The fingerprint of the picture the game plays from these bytes, opened as a file.
    std::uint64_t fingerprintOf(const QString& fileName, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(fileName);
        writeBytes(path, bytes);
        CTAMRIDoc doc;
        doc.setScreenSize(kAreaWidth, kAreaHeight);
        const OpenOutcome outcome = openPicture(doc, path);
        EXPECT_EQ(outcome.result, OpenResult::Opened) << fileName.toStdString() << ": "
                                                      << outcome.message.toStdString();
        EXPECT_TRUE(doc.newPicture()) << fileName.toStdString() << " status " << int(doc.loadStatus());
        EXPECT_EQ(doc.width(), kAreaWidth);
        EXPECT_EQ(doc.height(), kAreaHeight);
        return pictureFingerprint(doc.pixels().data(), doc.width(), doc.height());
    }

    // A file and what a messenger makes of it: the picture decoded and saved again.
    Saves savesOf(const std::string& name, const QString& fileName, const QByteArray& original)
    {
        const QImage decoded = QImage::fromData(original);
        EXPECT_FALSE(decoded.isNull()) << name;
        return {name, fingerprintOf(fileName, original), fingerprintOf("resaved.png", encoded(decoded, "png")),
                fingerprintOf("resaved.jpg", encoded(decoded, "jpeg", 85))};
    }

    // Every sample the build drew: its file name and bytes.
    static std::vector<std::pair<std::string, QByteArray>> sampleFiles()
    {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::directory_iterator(TAMRI_SAMPLES_DIR))
            if (entry.path().extension() == ".bmp")
                paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        std::vector<std::pair<std::string, QByteArray>> files;
        for (const std::filesystem::path& path : paths) {
            QFile bitmap(QString::fromStdString(path.string()));
            EXPECT_TRUE(bitmap.open(QIODevice::ReadOnly)) << path;
            files.emplace_back(path.filename().string(), bitmap.readAll());
        }
        return files;
    }

    QTemporaryDir m_dir;
};

TEST_F(PictureFingerprints, SamplesMatchTheirResavesAndNoOtherScene)
{
    std::vector<Saves> samples;
    for (const auto& [name, bytes] : sampleFiles())
        samples.push_back(savesOf(name, "original.bmp", bytes));
    ASSERT_EQ(samples.size(), 24u);
    Closest closest;
    int sizesLeast = 64, sizesMost = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        closest.noteResave(samples[i]);
        for (std::size_t j = i + 1; j < samples.size(); ++j) {
            if (sceneOf(samples[i].name) != sceneOf(samples[j].name)) {
                closest.noteDifferent(samples[i], samples[j]);
                continue;
            }
            // The sizes of one scene are one picture to the player, but the game fits them to the
            // area in different ways (as they are, lines dropped or put in, enlarged, reduced,
            // framed), and the fingerprint is of the picture it plays: they may match or not.
            const int apart = distance(samples[i].original, samples[j].original);
            sizesLeast = std::min(sizesLeast, apart);
            sizesMost = std::max(sizesMost, apart);
        }
    }
    closest.print("samples");
    std::printf("sizes of one scene: %d to %d bits apart\n", sizesLeast, sizesMost);
}

TEST_F(PictureFingerprints, PhotosMatchTheirResavesAndNoOtherPicture)
{
    // Each seed at a size the game takes another way: reduced, as it is, with lines put in, and
    // a portrait photo shown whole between blurred sides.
    const QSize sizes[] = {{1600, 1200}, {1280, 1000}, {1152, 900}, {900, 1200}};
    std::vector<Saves> photos;
    for (const PhotoKind kind : kPhotoKinds)
        for (int seed = 0; seed < 4; ++seed) {
            const QImage photo = syntheticPhoto(kind, 17 * seed + int(kind), sizes[seed]);
            // As a camera saves it.
            photos.push_back(savesOf(std::string(photoKindName(kind)) + std::to_string(seed), "original.jpg",
                                     encoded(photo, "jpeg", 95)));
        }
    photos.push_back(savesOf("gradients", "original.png", encoded(sourcePicture(1024, 768), "png")));

    Closest closest;
    for (std::size_t i = 0; i < photos.size(); ++i) {
        closest.noteResave(photos[i]);
        for (std::size_t j = i + 1; j < photos.size(); ++j)
            closest.noteDifferent(photos[i], photos[j]);
    }
    for (const auto& [name, bytes] : sampleFiles()) {
        const std::uint64_t sample = fingerprintOf("sample.bmp", bytes);
        for (const Saves& photo : photos)
            closest.noteDifferent(name, {sample}, photo.name, {photo.original, photo.jpeg});
    }
    closest.print("photos");
}

} // namespace
} // namespace tamri::test
