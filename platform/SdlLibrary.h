#pragma once

namespace tamri {

// A call of SDL2, which is opened at run time, once for the sound and the controllers alike, so
// that the game runs without either where SDL2 is missing; nullptr when SDL2 or the call is.
void* findSdlSymbol(const char* name);

// Sets `function` to the call named `name`; false when SDL2 or the call is missing.
template <typename Function>
bool findSdlCall(const char* name, Function& function)
{
    function = reinterpret_cast<Function>(findSdlSymbol(name));
    return function != nullptr;
}

} // namespace tamri
