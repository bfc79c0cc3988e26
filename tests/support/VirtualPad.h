#pragma once
#include "puzzle/Pad.h"

#include <cstdint>
#include <string>

struct _SDL_Joystick;

namespace tamri::test {

// What a made-up pad says it is. SDL tells a pad's family from its USB ids, as for a real one. The
// names leave out "Xbox": SDL lays out a pad so named as a real Xbox pad, not with the made-up
// pad's order of buttons, and keeps that layout for every later pad with the same ids.
struct VirtualPadModel {
    const char* name;
    std::uint16_t vendor;
    std::uint16_t product;
};

inline constexpr VirtualPadModel kXbox360Pad{"TAMRI test pad 045e:028e", 0x045e, 0x028e};
inline constexpr VirtualPadModel kXboxOnePad{"TAMRI test pad 045e:02ea", 0x045e, 0x02ea};
inline constexpr VirtualPadModel kPs4Pad{"TAMRI test pad 054c:05c4", 0x054c, 0x05c4};
inline constexpr VirtualPadModel kPs5Pad{"TAMRI test pad 054c:0ce6", 0x054c, 0x0ce6};
inline constexpr VirtualPadModel kSwitchProPad{"TAMRI test pad 057e:2009", 0x057e, 0x2009};
inline constexpr VirtualPadModel kUnknownPad{"TAMRI test pad", 0, 0};

// A game controller made up inside SDL: to GameControllers it is one plugged in, with the standard
// layout (15 buttons, two sticks, two triggers). It is unplugged when it goes.
class VirtualPad {
public:
    VirtualPad() = default;
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Why no pad can be made up here (no SDL2, or one older than 2.24); empty when one can.
    static std::string unavailableReason();

    bool attach(const VirtualPadModel& model = kXbox360Pad);
    // A joystick that is no game controller to SDL, with as many buttons and axes as asked.
    bool attachJoystick(int buttons, int axes);
    void detach();

    void press(PadButton button) { setButton(button, true); }
    void release(PadButton button) { setButton(button, false); }
    // As the joystick reports it: sticks come out as they go in, a trigger's -32768 (let go) to
    // 32767 (pulled) comes out as 0 to 32767.
    void setAxis(PadAxis axis, int value);

    // SDL reads the pad now, as its event loop would at its next turn: a press and its release set
    // one after the other, each read, reach the game as two events rather than none.
    void report();

    // Whether a program has opened it as a game controller: until then SDL drops its presses.
    bool openedAsController() const;

    // PadEvent::pad for this one while attached, -1 when not.
    int id() const { return m_id; }

private:
    bool attachAs(int type, int buttons, int axes, const VirtualPadModel& model);
    void setButton(PadButton button, bool down);

    _SDL_Joystick* m_joystick = nullptr;
    int m_id = -1;
};

} // namespace tamri::test
