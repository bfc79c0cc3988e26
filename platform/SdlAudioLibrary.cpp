#include "platform/SdlAudioLibrary.h"

#include "platform/SdlLibrary.h"

#include <optional>

namespace tamri {
namespace {

std::optional<SdlAudioLibrary> load()
{
    SdlAudioLibrary sdl;
    const bool complete = findSdlCall("SDL_InitSubSystem", sdl.InitSubSystem) &&
                          findSdlCall("SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          findSdlCall("SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                          findSdlCall("SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                          findSdlCall("SDL_FreeWAV", sdl.FreeWAV) &&
                          findSdlCall("SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                          findSdlCall("SDL_QueueAudio", sdl.QueueAudio) &&
                          findSdlCall("SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                          findSdlCall("SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
                          findSdlCall("SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
                          findSdlCall("SDL_CloseAudioDevice", sdl.CloseAudioDevice);
    if (!complete)
        return std::nullopt;
    return sdl;
}

} // namespace

const SdlAudioLibrary* SdlAudioLibrary::get()
{
    static const std::optional<SdlAudioLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace tamri
