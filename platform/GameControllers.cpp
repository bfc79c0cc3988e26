#include "platform/GameControllers.h"

#include "platform/SdlControllerLibrary.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tamri {
namespace {

// A press is felt within a frame while a pad is plugged in; with none, the look is only for one
// being plugged in, which may take a moment to show.
constexpr int kPadInMs = 8;
constexpr int kNoPadMs = 250;

PadFamily familyOf(SDL_GameControllerType type)
{
    switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return PadFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return PadFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return PadFamily::Nintendo;
    default:
        return PadFamily::Other;
    }
}

// With SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS off, SDL's A is the south button on every pad.
PadButton buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    default: return PadButton::Other; // paddles, the touchpad's click, a share button
    }
}

std::optional<PadAxis> axisOf(Uint8 axis)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return std::nullopt;
    }
}

} // namespace

GameControllers::GameControllers(QObject* parent) : QObject(parent)
{
    connect(&m_poll, &QTimer::timeout, this, &GameControllers::poll);
}

GameControllers::~GameControllers()
{
    if (!m_started)
        return;
    const SdlControllerLibrary& sdl = *SdlControllerLibrary::get();
    for (const OpenPad& pad : m_pads)
        sdl.GameControllerClose(pad.controller);
    sdl.QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::start()
{
    if (m_started)
        return true;
    const SdlControllerLibrary* sdl = SdlControllerLibrary::get();
    if (!sdl)
        return false;
    // Qt owns the window and SDL never sees it focused: without this SDL drops every press.
    sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SIGINT and SIGTERM stay the program's: SDL's handlers would turn them into events no one reads.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return false;
    m_started = true;
    m_poll.start(0); // the pads already in, at the event loop's next turn
    return true;
}

void GameControllers::poll()
{
    const SdlControllerLibrary& sdl = *SdlControllerLibrary::get();
    sdl.PumpEvents();
    // Every event is taken, not just the controllers': SDL's own joystick and audio events would
    // otherwise fill the queue, and SDL drops what comes once it is full.
    std::array<SDL_Event, 32> events;
    for (;;) {
        const int count = sdl.PeepEvents(events.data(), int(events.size()), SDL_GETEVENT, SDL_FIRSTEVENT,
                                         SDL_LASTEVENT);
        for (int i = 0; i < count; ++i)
            take(events[std::size_t(i)]);
        if (count < int(events.size()))
            break;
    }
    // Restarted before telling: Qt fires no timer again while its own slot runs, and a slot that
    // opens a modal dialog must go on hearing the pad in the dialog's event loop.
    m_poll.start(m_pads.empty() ? kNoPadMs : kPadInMs);
    while (!m_untold.empty()) {
        const PadEvent event = m_untold.front();
        m_untold.pop_front();
        emit padEvent(event);
    }
}

void GameControllers::take(const SDL_Event& event)
{
    // SDL sends a controller's events only once it is open, and this opens only pads it reports;
    // an event for a pad not open here is from before a restart of SDL's controllers.
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        open(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const OpenPad* pad = find(event.cbutton.which)) {
            PadEvent told;
            told.kind = event.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::ButtonDown : PadEvent::Kind::ButtonUp;
            told.pad = pad->id;
            told.button = buttonOf(event.cbutton.button);
            told.family = pad->family;
            m_untold.push_back(told);
        }
        return;
    case SDL_CONTROLLERAXISMOTION:
        if (const OpenPad* pad = find(event.caxis.which)) {
            const std::optional<PadAxis> axis = axisOf(event.caxis.axis);
            if (!axis)
                return;
            PadEvent told;
            told.kind = PadEvent::Kind::Axis;
            told.pad = pad->id;
            told.axis = *axis;
            told.value = event.caxis.value;
            told.family = pad->family;
            m_untold.push_back(told);
        }
        return;
    default:
        return;
    }
}

void GameControllers::open(int deviceIndex)
{
    const SdlControllerLibrary& sdl = *SdlControllerLibrary::get();
    SDL_GameController* controller = sdl.GameControllerOpen(deviceIndex);
    if (!controller)
        return; // gone again already, or a mapping SDL will not use
    const SDL_JoystickID id = sdl.JoystickInstanceID(sdl.GameControllerGetJoystick(controller));
    // SDL reports a pad again when a mapping for it is added; opening it again only counted up.
    if (id < 0 || find(id)) {
        sdl.GameControllerClose(controller);
        return;
    }
    const OpenPad pad{id, controller, familyOf(sdl.GameControllerGetType(controller))};
    m_pads.push_back(pad);
    PadEvent told;
    told.kind = PadEvent::Kind::Added;
    told.pad = pad.id;
    told.family = pad.family;
    m_untold.push_back(told);
}

void GameControllers::close(int id)
{
    const auto pad = std::find_if(m_pads.begin(), m_pads.end(), [id](const OpenPad& open) { return open.id == id; });
    if (pad == m_pads.end())
        return;
    SdlControllerLibrary::get()->GameControllerClose(pad->controller);
    PadEvent told;
    told.kind = PadEvent::Kind::Removed;
    told.pad = pad->id;
    told.family = pad->family;
    m_untold.push_back(told);
    m_pads.erase(pad);
}

const GameControllers::OpenPad* GameControllers::find(int id) const
{
    const auto pad = std::find_if(m_pads.begin(), m_pads.end(), [id](const OpenPad& open) { return open.id == id; });
    return pad == m_pads.end() ? nullptr : &*pad;
}

} // namespace tamri
