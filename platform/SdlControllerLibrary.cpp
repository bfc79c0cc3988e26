#include "platform/SdlControllerLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace tamri {
namespace {

template <typename Function>
bool findCall(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlControllerLibrary> loadControllerCalls()
{
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    SdlControllerLibrary sdl;
    const bool complete = findCall(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                          findCall(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          findCall(library, "SDL_SetHint", sdl.SetHint) &&
                          findCall(library, "SDL_PumpEvents", sdl.PumpEvents) &&
                          findCall(library, "SDL_PeepEvents", sdl.PeepEvents) &&
                          findCall(library, "SDL_GameControllerOpen", sdl.GameControllerOpen) &&
                          findCall(library, "SDL_GameControllerClose", sdl.GameControllerClose) &&
                          findCall(library, "SDL_GameControllerGetType", sdl.GameControllerGetType) &&
                          findCall(library, "SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick) &&
                          findCall(library, "SDL_JoystickInstanceID", sdl.JoystickInstanceID);
    if (!complete) {
        dlclose(library);
        return std::nullopt;
    }
    findCall(library, "SDL_JoystickAttachVirtualEx", sdl.JoystickAttachVirtualEx);
    findCall(library, "SDL_JoystickDetachVirtual", sdl.JoystickDetachVirtual);
    findCall(library, "SDL_JoystickSetVirtualButton", sdl.JoystickSetVirtualButton);
    findCall(library, "SDL_JoystickSetVirtualAxis", sdl.JoystickSetVirtualAxis);
    findCall(library, "SDL_JoystickOpen", sdl.JoystickOpen);
    findCall(library, "SDL_JoystickClose", sdl.JoystickClose);
    findCall(library, "SDL_NumJoysticks", sdl.NumJoysticks);
    findCall(library, "SDL_JoystickGetDeviceInstanceID", sdl.JoystickGetDeviceInstanceID);
    return sdl; // the library stays loaded for the rest of the run
}

} // namespace

const SdlControllerLibrary* SdlControllerLibrary::get()
{
    static const std::optional<SdlControllerLibrary> library = loadControllerCalls();
    return library ? &*library : nullptr;
}

} // namespace tamri
