#include "tests/fuzz/LayoutScreens.h"

#include "picture/BitmapHeader.h"
#include "picture/Fit.h"
#include "picture/SampleFit.h"
#include "puzzle/GameState.h"
#include "puzzle/Layout.h"
#include "puzzle/LayoutTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tamri::fuzz {
namespace {

// The layout step measures help texts for its first layout; their size does not matter here.
struct NoText final : TextMeasurer {
    void selectHelpFont(int) override {}
    Rect measureWrapped(std::string_view, Rect box) override { return box; }
    Size measureLine(std::string_view) override { return {8, 16}; }
};

// Taller areas than this accept no picture: the tallest picture stretched as far as the fit goes.
int tallestUsefulHeight()
{
    int height = kMaxHeight;
    while (acceptFit({kMaxWidth, kMaxHeight, kMaxWidth, height + 1}) == FitVerdict::Accepted)
        ++height;
    return height;
}

struct RowEnds {
    int row;
    Size smallest;
    Size largest; // a height of 0 stands for the tallest useful height
};

// Ranges as the first match leaves them: row 6 is L-shaped (narrower clients of it only up to
// 800 high), but its ends are still single corners.
constexpr std::array<RowEnds, 13> kRowEnds{{
    {1, {780, 541}, {800, 0}},
    {2, {801, 701}, {1024, 0}},
    {3, {1025, 801}, {1152, 0}},
    {4, {1153, 961}, {1280, 0}},
    {5, {1153, 901}, {1280, 960}},
    {6, {1025, 741}, {1280, 900}},
    {7, {1025, 701}, {1280, 740}},
    {8, {801, 661}, {1280, 700}},
    {9, {1281, 701}, {1360, 0}},
    {10, {1361, 1151}, {1600, 0}},
    {11, {1361, 951}, {1600, 1150}},
    {12, {1361, 841}, {1600, 950}},
    {13, {1601, 1001}, {1899, 1559}},
}};

int rowOf(int width, int height)
{
    const auto row = findLayoutRow(width, height);
    return row && width >= kMinClientWidth && height >= kMinClientHeight ? row->number : 0;
}

[[noreturn]] void tableDisagrees(int row, Size client, const char* what)
{
    std::fprintf(stderr, "layout screens: row %d, client %d x %d: %s\n", row, client.cx, client.cy,
                 what);
    std::abort();
}

// The client selects its row, and one pixel further out (narrower and lower for the smallest,
// wider and taller for the largest) leaves it, so the size really is an end of the row's range.
void checkEnd(int row, Size client, int outward, bool heightCapped)
{
    if (rowOf(client.cx, client.cy) != row)
        tableDisagrees(row, client, "selects another row");
    if (rowOf(client.cx + outward, client.cy) == row)
        tableDisagrees(row, client, "is not at the end of the row's widths");
    if (!heightCapped && rowOf(client.cx, client.cy + outward) == row)
        tableDisagrees(row, client, "is not at the end of the row's heights");
}

LayoutScreen screenFor(int row, Size client)
{
    GameState state = newGameState(0);
    NoText measurer;
    const LayoutResult result = layoutStep(state.screen, {0, 0, client.cx, client.cy}, measurer, bestSampleSize);
    if (result.outcome != LayoutOutcome::Ready)
        tableDisagrees(row, client, "has no layout");
    return {row, client, result.pictureScreen};
}

std::vector<LayoutScreen> buildScreens()
{
    const int tallest = tallestUsefulHeight();
    std::vector<LayoutScreen> screens;
    for (const RowEnds& ends : kRowEnds) {
        const bool capped = ends.largest.cy == 0;
        const Size largest{ends.largest.cx, capped ? tallest : ends.largest.cy};
        checkEnd(ends.row, ends.smallest, -1, false);
        checkEnd(ends.row, largest, +1, capped);
        screens.push_back(screenFor(ends.row, ends.smallest));
        screens.push_back(screenFor(ends.row, largest));
    }
    return screens;
}

} // namespace

std::span<const LayoutScreen> layoutScreens()
{
    static const std::vector<LayoutScreen> screens = buildScreens();
    return screens;
}

std::size_t firstAcceptingScreen(int width, int height)
{
    const auto screens = layoutScreens();
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (acceptFit({width, height, screens[i].picture.cx, screens[i].picture.cy}) ==
            FitVerdict::Accepted)
            return i;
    return 0;
}

} // namespace tamri::fuzz
