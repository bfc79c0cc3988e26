#pragma once
#include <SDL.h>

namespace tamri {

// The few SDL2 audio calls the game makes, found in the SDL2 library when the first sound plays.
// SDL2 brings some thirty libraries of audio and display back ends with it; loading them only
// when a game ends keeps them out of the game's start-up.
struct SdlAudioLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;

    // The library, loaded on first use; nullptr when it or one of the calls is missing.
    static const SdlAudioLibrary* get();
};

} // namespace tamri
