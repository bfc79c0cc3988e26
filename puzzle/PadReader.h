#pragma once
#include "puzzle/GameState.h"
#include "puzzle/Input.h"
#include "puzzle/Pad.h"

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace tamri {

// What a pad asks of the window itself rather than of the game.
enum class PadCommand {
    Confirm,   // the home page's picture chooser, or the default button of a message or the summary
    Back,      // the key backKey() names, or the window's own way back out of a box
    Menu,      // the window's menu
    Unplugged, // a pad went away: a game in play pauses
};

// One thing a pad event means: an input for dispatch(), the same one the keys would give, or a
// command for the window.
struct PadAction {
    std::variant<Input, PadCommand> what;

    const Input* input() const { return std::get_if<Input>(&what); }
    std::optional<PadCommand> command() const
    {
        const PadCommand* command = std::get_if<PadCommand>(&what);
        return command ? std::optional(*command) : std::nullopt;
    }
};

// Thresholds on the axes' -32768..32767: an axis acts once it passes kPadActAt and acts again only
// after it has come back under kPadRearmBelow, so that a worn stick resting off centre never acts
// and one held out never repeats.
inline constexpr int kPadActAt = 16384;
inline constexpr int kPadRearmBelow = 8192;

// Turns the events of any number of pads into the game's inputs. It keeps what each pad holds
// and where its sticks are; it holds no clock, so a held D-pad direction repeats only when the
// window's timer asks repeat().
class PadReader {
public:
    // What the event means, in order; most events mean nothing or one thing.
    std::vector<PadAction> read(const PadEvent& event);

    // The D-pad direction this pad holds, as the key it stands for.
    std::optional<GameKey> heldDirection(int pad) const;
    // The input a held D-pad direction gives again at each step of the key-repeat pace: that of
    // the direction pressed last, for as long as it stays held.
    std::optional<Input> repeat() const;
    bool repeating() const { return repeat().has_value(); }

private:
    struct Stick {
        int x = 0;
        int y = 0;
        bool armed = true;
    };
    struct Trigger {
        bool armed = true;
    };
    struct PadState {
        std::vector<PadButton> held;
        std::optional<GameKey> direction; // the D-pad's, pressed last and still held
        Stick left;
        Stick right;
        Trigger leftTrigger;
        Trigger rightTrigger;
    };
    struct Repeat {
        int pad = 0;
        GameKey key = GameKey::Other;
    };

    std::vector<PadAction> button(int pad, PadState& state, PadButton which, bool down);
    std::vector<PadAction> removed(int pad);
    bool peekHeldElsewhere(int pad) const;

    std::map<int, PadState> m_pads;
    std::optional<Repeat> m_repeat;
};

// The key the pad's Back button (East) stands for on the screen as it is: Space puts the
// instructions away, Escape does the rest.
GameKey backKey(const GameState& state);
// The key a pad's input stands for on the screen as it is: over the instructions the D-pad turns
// the pages, right and down to the next one, left and up back.
Input onScreen(const GameState& state, Input input);

} // namespace tamri
