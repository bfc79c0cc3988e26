/*
 * Takes a snapshot of what a picture document publishes before a read and holds the document to it
 * afterwards. A caller runs prepareRead, then its read, then checkRead with that snapshot and the
 * same screen. The first broken promise ends the process.
 */
#include "tests/fuzz/DocumentChecks.h"

#include <cstdio>
#include <cstdlib>

namespace tamri::fuzz {

Published publishedOf(const CTAMRIDoc& doc)
{
    // The pixel address is kept only to be compared, not followed, as a later read may reallocate
    // the buffer.
    return {doc.pixels().data(), doc.pixels().size(), doc.width(), doc.height(),
            doc.pixelCount()};
}

void broken(const char* promise, const LayoutScreen& screen)
{
    std::fprintf(stderr, "picture document: %s (picture area %d x %d, layout row %d)\n", promise,
                 screen.picture.cx, screen.picture.cy, screen.row);
    std::abort();
}

Published prepareRead(CTAMRIDoc& doc, const LayoutScreen& screen)
{
    doc.takePictureUp(); // the view has taken up the last picture
    doc.setScreenSize(screen.picture.cx, screen.picture.cy);
    // Taken after the size change, so that a difference found later comes from the read itself.
    return publishedOf(doc);
}

void checkRead(const CTAMRIDoc& doc, const Published& before, bool failed, const LayoutScreen& screen)
{
    if (failed) {
        if (doc.newPicture() || doc.loadStatus() != LoadStatus::Accepted)
            broken("a failed read left a result for the view", screen);
    } else {
        // OutOfRange raises the flag too, yet still goes on to the comparison at the end, since
        // only Accepted may replace the published picture.
        if (doc.newPicture() != (doc.loadStatus() == LoadStatus::Accepted ||
                                  doc.loadStatus() == LoadStatus::OutOfRange))
            broken("the new-picture flag disagrees with the load status", screen);
        if (doc.cropWouldFit() && doc.loadStatus() != LoadStatus::TooBig &&
            doc.loadStatus() != LoadStatus::TooSmall)
            broken("the crop hint stands beside no refusal", screen);
        if (doc.loadStatus() == LoadStatus::Accepted) {
            const std::size_t values = std::size_t(screen.picture.cx) * std::size_t(screen.picture.cy);
            if (doc.width() != screen.picture.cx || doc.height() != screen.picture.cy ||
                std::size_t(doc.pixelCount()) != values || doc.pixels().size() != values)
                broken("a new picture does not fill the picture area", screen);
            return;
        }
    }
    if (publishedOf(doc) != before)
        broken("a read without a new picture changed the published one", screen);
}

} // namespace tamri::fuzz
