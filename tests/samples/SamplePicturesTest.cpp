// The sample pictures the build draws: every one is a bitmap the game reads, and on every
// layout, from its smallest game area to its largest, each scene comes in a size the game takes.
#include "picture/BitmapHeader.h"
#include "picture/Fit.h"
#include "puzzle/LayoutTable.h"
#include "tests/support/LayoutExtremes.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tamri {
namespace {

const std::array<std::string, 4> kScenes = {"balloons", "lighthouse", "mosaic", "garden"};

struct Sample {
    std::string name;
    BitmapHeader header;
};

std::vector<Sample> samplesOf(const std::string& scene)
{
    std::vector<Sample> samples;
    for (const auto& entry : std::filesystem::directory_iterator(TAMRI_SAMPLES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(scene + "-") || !name.ends_with(".bmp"))
            continue;
        std::array<std::uint8_t, kBitmapHeaderBytes> bytes{};
        std::ifstream file(entry.path(), std::ios::binary);
        file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
        samples.push_back({name, parseBitmapHeader(bytes)});
    }
    return samples;
}

TEST(SamplePictures, FourScenesInSixSizesEachAPlainBitmap)
{
    std::map<int, int> scenesByBits;
    for (const std::string& scene : kScenes) {
        const std::vector<Sample> samples = samplesOf(scene);
        ASSERT_EQ(samples.size(), 6u) << scene;
        for (const Sample& sample : samples) {
            const BitmapHeader& h = sample.header;
            EXPECT_TRUE(sizeInRange(h)) << sample.name;
            EXPECT_TRUE(pixelFormatOf(h).has_value()) << sample.name;
            // The name says the size, so the player can choose by screen.
            EXPECT_NE(sample.name.find(std::to_string(h.biWidth) + "x" + std::to_string(h.biHeight)),
                      std::string::npos) << sample.name;
        }
        ++scenesByBits[samples.front().header.biBitCount];
    }
    EXPECT_EQ(scenesByBits, (std::map<int, int>{{8, 2}, {24, 2}}));
}

TEST(SamplePictures, EverySceneFitsTheSmallestAndLargestAreaOfEveryLayout)
{
    const auto extremes = test::layoutExtremes();
    ASSERT_EQ(extremes.size(), 13u);
    for (const auto& [number, range] : extremes) {
        for (const Size& client : {range.first, range.second}) {
            const LayoutRow row = *findLayoutRow(client.cx, client.cy);
            const Size screen = row.fixedScreen.value_or(client);
            for (const std::string& scene : kScenes) {
                bool fits = false;
                for (const Sample& sample : samplesOf(scene))
                    fits = fits || acceptFit({sample.header.biWidth, sample.header.biHeight, screen.cx,
                                              screen.cy}) == FitVerdict::Accepted;
                EXPECT_TRUE(fits) << scene << " on row " << number << " at " << client.cx << "x" << client.cy;
            }
        }
    }
}

} // namespace
} // namespace tamri
