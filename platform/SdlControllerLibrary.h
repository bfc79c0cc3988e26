#pragma once
#include <SDL.h>

namespace tamri {

// The SDL2 calls behind game controllers, found in the SDL2 library at run time as the sound's
// are, so that the game runs, without controllers, where SDL2 is missing.
struct SdlControllerLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_PumpEvents) PumpEvents = nullptr;
    decltype(&SDL_PeepEvents) PeepEvents = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&SDL_GameControllerGetType) GameControllerGetType = nullptr;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID = nullptr;

    // Pads made up in software, for tests; nullptr on an SDL2 older than 2.24, which plays as well.
    decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx = nullptr;
    decltype(&SDL_JoystickDetachVirtual) JoystickDetachVirtual = nullptr;
    decltype(&SDL_JoystickSetVirtualButton) JoystickSetVirtualButton = nullptr;
    decltype(&SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis = nullptr;
    decltype(&SDL_JoystickOpen) JoystickOpen = nullptr;
    decltype(&SDL_JoystickClose) JoystickClose = nullptr;
    decltype(&SDL_NumJoysticks) NumJoysticks = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID = nullptr;
    decltype(&SDL_JoystickUpdate) JoystickUpdate = nullptr;
    decltype(&SDL_GameControllerFromInstanceID) GameControllerFromInstanceID = nullptr;

    bool hasVirtualJoysticks() const
    {
        return JoystickAttachVirtualEx && JoystickDetachVirtual && JoystickSetVirtualButton &&
               JoystickSetVirtualAxis && JoystickOpen && JoystickClose && NumJoysticks &&
               JoystickGetDeviceInstanceID && JoystickUpdate && GameControllerFromInstanceID;
    }

    // The library, loaded on first use; nullptr when it or one of the calls the game makes is
    // missing.
    static const SdlControllerLibrary* get();
};

} // namespace tamri
