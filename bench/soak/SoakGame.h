#pragma once
#include "puzzle/Clock.h"
#include "puzzle/GameHost.h"
#include "puzzle/GameState.h"
#include "puzzle/Geometry.h"
#include "puzzle/Painting.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamri::soak {

// A broken rule, with what was seen; it ends the soak.
struct SoakFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The picture of a real layout's screen and the canvas the engine paints it on. Every picture
// pixel is distinct, so a cell shown in the wrong place shows on the canvas.
class SoakTable {
public:
    explicit SoakTable(Size client);

    // The board of the layout the client size selects, unscrambled.
    BoardGeometry board() const { return m_board; }
    PaintTarget target();
    int layoutRow() const { return m_layoutRow; }
    Size pictureSize() const { return m_size; }
    // Canvas pixels that differ from the unscrambled picture.
    std::int64_t pixelsOutOfPlace() const;

private:
    Size m_size;
    int m_layoutRow = 0;
    BoardGeometry m_board;
    std::vector<std::uint32_t> m_picture; // stored bottom row first, as the document holds it
    std::vector<std::uint32_t> m_canvas;
};

struct SoakClock final : Clock {
    Seconds time = 0;
    Seconds now() const override { return time; }
};

// Counts what the end of a game does outside the engine.
struct SoakHost final : GameHost {
    int sounds = 0;
    SoundId lastSound = SoundId::Gong;
    int summaries = 0;
    bool pathForgotten = false;

    void playSound(SoundId sound) override
    {
        ++sounds;
        lastSound = sound;
    }
    void forgetDocumentPath() override { pathForgotten = true; }
    void setWindowTitle(std::string_view) override {}
    void showSummary(std::string_view) override { ++summaries; }
};

struct GamePlan {
    int difficulty;
    std::uint32_t seed;          // of the game's random generator
    Seconds secondsPerMove;      // the player's pace
};

// Plays one game through the engine as the view drives it: the preview, its tick, then the
// solver's drags through press and release. Checks the game's own rules on the way (the scramble
// moved something, every drag moved a stripe, the last one solved it, the board and canvas show
// the picture whole, "DONE!" with full marks). Returns the moves played; throws SoakFailure.
int playSolvedGame(GameState& state, const GamePlan& plan, SoakTable& table, SoakClock& clock,
                   SoakHost& host);

} // namespace tamri::soak
