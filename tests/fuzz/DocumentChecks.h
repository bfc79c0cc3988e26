#pragma once
#include "picture/CTAMRIDoc.h"
#include "tests/fuzz/LayoutScreens.h"

#include <cstddef>
#include <cstdint>

// The promises of the picture document that every fuzzer checks after a read, whichever reader
// ran: a read that fails or is turned down leaves the published picture alone, and a new picture
// has exactly the size of the picture area.
namespace tamri::fuzz {

// What a read that publishes nothing must leave exactly as it was.
struct Published {
    const Colour* pixels;
    std::size_t values;
    std::int32_t width;
    std::int32_t height;
    std::int32_t pixelCount;
    friend bool operator==(const Published&, const Published&) = default;
};

Published publishedOf(const CTAMRIDoc& doc);

// Prints the broken promise with the screen and aborts, so libFuzzer keeps the input.
[[noreturn]] void broken(const char* promise, const LayoutScreen& screen);

// Makes the document ready for a read at `screen`, as the view leaves it after taking up the last
// picture, and returns what is published.
Published prepareRead(CTAMRIDoc& doc, const LayoutScreen& screen);

// After a read that ended without an error (failed = false) or with one: a new picture fills the
// area, and anything else leaves `before` as it was.
void checkRead(const CTAMRIDoc& doc, const Published& before, bool failed, const LayoutScreen& screen);

} // namespace tamri::fuzz
