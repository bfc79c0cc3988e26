/*
 * Pins toScreenPixel with fixed values: red moves from the low byte to bits 16-23.
 */
#include "puzzle/Colour.h"

#include <gtest/gtest.h>

namespace tamri {
namespace {

TEST(Colour, ScreenPixelSwapsRedAndBlueAndIsOpaque)
{
    EXPECT_EQ(toScreenPixel(rgb(0x12, 0x34, 0x56)), 0xff123456u);
    // Low byte ff becomes red, c0 becomes blue.
    EXPECT_EQ(toScreenPixel(0x00C000FFu), 0xffff00c0u);
}

} // namespace
} // namespace tamri
