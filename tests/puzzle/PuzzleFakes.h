#pragma once
// Fakes of what the window gives the engine, and a small picture with a surface to paint into.
#include "puzzle/BoardGrid.h"
#include "puzzle/Clock.h"
#include "puzzle/Ending.h"
#include "puzzle/GameHost.h"
#include "puzzle/HelpTexts.h"
#include "puzzle/Layout.h"
#include "puzzle/Mouse.h"
#include "puzzle/Painting.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tamri::testing {

struct FakeClock : Clock {
    Seconds time = 0;
    Seconds now() const override { return time; }
};

// Records every outside effect, in order, as readable lines ("sound 101", "forget path", ...).
struct RecordingHost : GameHost {
    std::vector<std::string> events;
    std::function<void()> onSummary; // runs while the modal box is "open"

    void playSound(SoundId sound) override { events.push_back("sound " + std::to_string(static_cast<int>(sound))); }
    void forgetDocumentPath() override { events.push_back("forget path"); }
    void setWindowTitle(std::string_view title) override { events.push_back("title " + std::string{title}); }
    void showSummary(std::string_view text) override
    {
        events.push_back("summary " + std::string{text});
        if (onSummary)
            onSummary();
    }
};

// A release as the view plays it: the stripe that turned painted, and the ending of a closing
// move presented.
inline ReleaseResult releaseAndShow(GameState& state, Point up, const PaintTarget& target, const Clock& clock,
                                    GameHost& host)
{
    const ReleaseOutcome outcome = onRelease(state, up);
    if (outcome.result == ReleaseResult::Moved || outcome.result == ReleaseResult::Solved)
        paintStripe(target, state.screen.board, state.position.board.m_mapShown, outcome.move.stripe);
    if (outcome.result == ReleaseResult::Solved)
        presentEnding(endGame(state, Ending::Done, clock), host);
    return outcome.result;
}

// Fixed metrics: page 2 measured with the short help under it wraps to `lines` lines of the font's
// height, a page alone to `pageLines`, the short help alone to five; "W" is one line with a line
// gap of one pixel.
struct FakeMeasurer : TextMeasurer {
    int lines = 20;
    int pageLines = 10;
    int height = 0;
    std::vector<int> fontsSelected;
    std::string firstMeasured;

    void selectHelpFont(int cellHeight) override
    {
        height = cellHeight;
        fontsSelected.push_back(cellHeight);
    }
    Rect measureWrapped(std::string_view text, Rect box) override
    {
        if (firstMeasured.empty())
            firstMeasured = text;
        const bool withShortHelp = text.size() > shortHelpText().size() && text.ends_with(shortHelpText());
        box.bottom = box.top + (withShortHelp ? lines : text == shortHelpText() ? 5 : pageLines) * height;
        return box;
    }
    Size measureLine(std::string_view) override { return {height, height + 1}; }
};

// A picture whose every pixel is distinct: stored row r, column x holds (r << 12) | x.
inline constexpr std::uint32_t pictureValue(int x, int storedRow)
{
    return static_cast<std::uint32_t>(storedRow) << 12 | static_cast<std::uint32_t>(x);
}

struct TestPicture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    TestPicture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h)
    {
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x)
                pixels[static_cast<std::size_t>(r) * w + x] = pictureValue(x, r);
    }
    PictureView view() const { return {pixels.data(), width, height}; }
    // What the unscrambled picture shows at screen point (x, y).
    std::uint32_t shownAt(int x, int y) const { return pictureValue(x, height - 1 - y); }
};

inline constexpr std::uint32_t kUntouched = 0xDEADBEEFu;

// A width x height surface inside a buffer with `guard` spare pixels on every side, all
// kUntouched, so that a write past any edge shows.
struct GuardedSurface {
    int width;
    int height;
    int guard;
    int stride;
    std::vector<std::uint32_t> buffer;

    GuardedSurface(int w, int h, int g = 2)
        : width(w), height(h), guard(g), stride(w + 2 * g),
          buffer(static_cast<std::size_t>(w + 2 * g) * (h + 2 * g), kUntouched)
    {
    }
    // Any point of the buffer, including the guard: -guard .. width + guard - 1.
    std::uint32_t at(int x, int y) const
    {
        return buffer[static_cast<std::size_t>(y + guard) * stride + x + guard];
    }
    PixelSurface surface() { return {&buffer[static_cast<std::size_t>(guard) * stride + guard], width, height, stride}; }
};

// u 4, x0 6, y0 5: a board of 64 x 48 centred in 76 x 58, and a picture 42 rows taller, the
// proportions the layouts were made for. All four margin bands are then non-empty.
inline constexpr int kSmallU = 4;
inline constexpr int kSmallX0 = 6;
inline constexpr int kSmallY0 = 5;
inline constexpr int kSmallWidth = 2 * kSmallX0 + 16 * kSmallU;
inline constexpr int kSmallHeight = 12 * kSmallU + 2 * kSmallY0 + 42;

inline BoardGeometry smallBoard()
{
    BoardGeometry board;
    placeGrid(board, kSmallU, kSmallX0, kSmallY0);
    return board;
}

} // namespace tamri::testing
