/*
 * Plugs a made-up joystick into SDL and sets its buttons and axes. Both ways of attaching end in
 * attachAs, which starts SDL's joystick subsystem, adds the device, opens it and keeps its
 * instance id; detach undoes these steps. The rest hangs on m_joystick: while it is null, the
 * setters, report and detach do nothing. Values that are set wait in SDL until it next reads its
 * joysticks, which report brings about at once.
 */
#include "tests/support/VirtualPad.h"

#include "platform/SdlControllerLibrary.h"

namespace tamri::test {
namespace {

// Where SDL's automatic mapping of a virtual pad puts each control: joystick button n is SDL's
// game-controller button n, axis n its axis n.
int sdlButton(PadButton button)
{
    switch (button) {
    case PadButton::South: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::East: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::West: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::North: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Guide: return SDL_CONTROLLER_BUTTON_GUIDE;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::LeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
    case PadButton::RightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    case PadButton::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadButton::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadButton::DPadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DPadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::DPadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DPadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case PadButton::Other: break;
    }
    // PadButton::Other has no counterpart on the made-up pad and comes out as SDL's invalid
    // button, -1.
    return SDL_CONTROLLER_BUTTON_INVALID;
}

int sdlAxis(PadAxis axis)
{
    switch (axis) {
    case PadAxis::LeftX: return SDL_CONTROLLER_AXIS_LEFTX;
    case PadAxis::LeftY: return SDL_CONTROLLER_AXIS_LEFTY;
    case PadAxis::RightX: return SDL_CONTROLLER_AXIS_RIGHTX;
    case PadAxis::RightY: return SDL_CONTROLLER_AXIS_RIGHTY;
    case PadAxis::LeftTrigger: return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    case PadAxis::RightTrigger: return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    }
    return SDL_CONTROLLER_AXIS_INVALID;
}

const SdlControllerLibrary& sdl()
{
    // Dereferenced unchecked: callers first make sure that the library is loaded, through
    // unavailableReason or through a non-null m_joystick, which only a successful attachAs leaves
    // behind.
    return *SdlControllerLibrary::get();
}

} // namespace

VirtualPad::~VirtualPad()
{
    detach();
}

std::string VirtualPad::unavailableReason()
{
    const SdlControllerLibrary* library = SdlControllerLibrary::get();
    if (!library)
        return "SDL2 (libSDL2-2.0.so.0) cannot be loaded, or lacks the game-controller calls";
    if (!library->hasVirtualJoysticks())
        return "this SDL2 has no virtual joysticks (they came with 2.24)";
    return {};
}

bool VirtualPad::attach(const VirtualPadModel& model)
{
    // Right on the D-pad is button 14, which makes 15 buttons; SDL_CONTROLLER_AXIS_MAX makes 6
    // axes, two for each stick and one for each trigger.
    return attachAs(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, SDL_CONTROLLER_AXIS_MAX,
                    model);
}

bool VirtualPad::attachJoystick(int buttons, int axes)
{
    return attachAs(SDL_JOYSTICK_TYPE_UNKNOWN, buttons, axes, {"TAMRI test joystick", 0, 0});
}

bool VirtualPad::attachAs(int type, int buttons, int axes, const VirtualPadModel& model)
{
    // One object holds one device at most: a second attach unplugs the first, even when the new
    // one then fails.
    detach();
    if (!unavailableReason().empty())
        return false;
    // Its own hold on SDL's joysticks, so that a pad can be in before the game starts its own.
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL counts these starts, so each success needs one QuitSubSystem, either on the failure path
    // below or in detach. The hint comes before it because SDL may install its handlers for SIGINT
    // and SIGTERM while it starts.
    if (sdl().InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = Uint16(type);
    description.naxes = Uint16(axes);
    description.nbuttons = Uint16(buttons);
    description.vendor_id = model.vendor;
    description.product_id = model.product;
    description.name = model.name;
    const int index = sdl().JoystickAttachVirtualEx(&description);
    // Opened for as long as it is in: SDL takes a virtual joystick's state only from an open one.
    m_joystick = index >= 0 ? sdl().JoystickOpen(index) : nullptr;
    // A device that was added but could not be opened is taken out again, so no pad stays plugged
    // in without an object to unplug it.
    if (!m_joystick) {
        if (index >= 0)
            sdl().JoystickDetachVirtual(index);
        sdl().QuitSubSystem(SDL_INIT_JOYSTICK);
        return false;
    }
    m_id = sdl().JoystickGetDeviceInstanceID(index);
    return true;
}

void VirtualPad::detach()
{
    if (!m_joystick)
        return;
    // Its index moves as other joysticks come and go; its instance id does not.
    for (int index = 0, count = sdl().NumJoysticks(); index < count; ++index)
        if (sdl().JoystickGetDeviceInstanceID(index) == m_id) {
            sdl().JoystickDetachVirtual(index);
            break;
        }
    // Detaching the device does not free the handle; it is closed here, while the subsystem is
    // still held.
    sdl().JoystickClose(m_joystick);
    sdl().QuitSubSystem(SDL_INIT_JOYSTICK);
    m_joystick = nullptr;
    m_id = -1;
}

void VirtualPad::setButton(PadButton button, bool down)
{
    if (m_joystick)
        sdl().JoystickSetVirtualButton(m_joystick, sdlButton(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::setAxis(PadAxis axis, int value)
{
    // The cast keeps 16 bits, so `value` has to lie within -32768 to 32767.
    if (m_joystick)
        sdl().JoystickSetVirtualAxis(m_joystick, sdlAxis(axis), Sint16(value));
}

bool VirtualPad::openedAsController() const
{
    // The handle from attachAs is a plain joystick and does not count here. m_joystick is tested
    // first because sdl() needs a loaded library.
    return m_joystick && sdl().GameControllerFromInstanceID(m_id) != nullptr;
}

void VirtualPad::report()
{
    if (m_joystick)
        sdl().JoystickUpdate();
}

} // namespace tamri::test
