#include "platform/SdlAudioLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace tamri {
namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlAudioLibrary> load()
{
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    SdlAudioLibrary sdl;
    const bool complete = resolve(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                          resolve(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          resolve(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                          resolve(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                          resolve(library, "SDL_FreeWAV", sdl.FreeWAV) &&
                          resolve(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                          resolve(library, "SDL_QueueAudio", sdl.QueueAudio) &&
                          resolve(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                          resolve(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
                          resolve(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
                          resolve(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice);
    if (!complete) {
        dlclose(library);
        return std::nullopt;
    }
    return sdl; // the library stays loaded for the rest of the run
}

} // namespace

const SdlAudioLibrary* SdlAudioLibrary::get()
{
    static const std::optional<SdlAudioLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace tamri
