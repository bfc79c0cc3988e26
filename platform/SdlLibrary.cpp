#include "platform/SdlLibrary.h"

#include <dlfcn.h>

namespace tamri {

void* findSdlSymbol(const char* name)
{
    // Never closed: the calls found in it are kept for the rest of the run.
    static void* const library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return library ? dlsym(library, name) : nullptr;
}

} // namespace tamri
