#pragma once

namespace tamri {

// SDL2 opened at run time, once for the sound and the controllers alike, so that the game runs
// without either where SDL2 is missing. nullptr when it cannot be opened.
void* sdlLibrary();

void* findSdlSymbol(const char* name);

// Sets `function` to the call named `name`; false when SDL2 or the call is missing.
template <typename Function>
bool findSdlCall(const char* name, Function& function)
{
    function = reinterpret_cast<Function>(findSdlSymbol(name));
    return function != nullptr;
}

} // namespace tamri
