#include "puzzle/Colour.h"

namespace tamri {

std::uint32_t toScreenPixel(Colour c)
{
    return 0xff000000u | (c & 0xffu) << 16 | (c & 0xff00u) | (c >> 16 & 0xffu);
}

} // namespace tamri
