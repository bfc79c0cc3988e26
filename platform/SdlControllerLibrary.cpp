#include "platform/SdlControllerLibrary.h"

#include "platform/SdlLibrary.h"

#include <optional>

namespace tamri {
namespace {

std::optional<SdlControllerLibrary> loadControllerCalls()
{
    SdlControllerLibrary sdl;
    const bool complete = findSdlCall("SDL_InitSubSystem", sdl.InitSubSystem) &&
                          findSdlCall("SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          findSdlCall("SDL_SetHint", sdl.SetHint) &&
                          findSdlCall("SDL_PumpEvents", sdl.PumpEvents) &&
                          findSdlCall("SDL_PeepEvents", sdl.PeepEvents) &&
                          findSdlCall("SDL_GameControllerOpen", sdl.GameControllerOpen) &&
                          findSdlCall("SDL_GameControllerClose", sdl.GameControllerClose) &&
                          findSdlCall("SDL_GameControllerGetType", sdl.GameControllerGetType) &&
                          findSdlCall("SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick) &&
                          findSdlCall("SDL_JoystickInstanceID", sdl.JoystickInstanceID);
    if (!complete)
        return std::nullopt;
    findSdlCall("SDL_JoystickAttachVirtualEx", sdl.JoystickAttachVirtualEx);
    findSdlCall("SDL_JoystickDetachVirtual", sdl.JoystickDetachVirtual);
    findSdlCall("SDL_JoystickSetVirtualButton", sdl.JoystickSetVirtualButton);
    findSdlCall("SDL_JoystickSetVirtualAxis", sdl.JoystickSetVirtualAxis);
    findSdlCall("SDL_JoystickOpen", sdl.JoystickOpen);
    findSdlCall("SDL_JoystickClose", sdl.JoystickClose);
    findSdlCall("SDL_NumJoysticks", sdl.NumJoysticks);
    findSdlCall("SDL_JoystickGetDeviceInstanceID", sdl.JoystickGetDeviceInstanceID);
    findSdlCall("SDL_JoystickUpdate", sdl.JoystickUpdate);
    findSdlCall("SDL_GameControllerFromInstanceID", sdl.GameControllerFromInstanceID);
    return sdl;
}

} // namespace

const SdlControllerLibrary* SdlControllerLibrary::get()
{
    static const std::optional<SdlControllerLibrary> library = loadControllerCalls();
    return library ? &*library : nullptr;
}

} // namespace tamri
