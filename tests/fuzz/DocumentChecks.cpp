#include "tests/fuzz/DocumentChecks.h"

#include <cstdio>
#include <cstdlib>

namespace tamri::fuzz {

Published publishedOf(const CTAMRIDoc& doc)
{
    return {doc.m_arrPixels.data(), doc.m_arrPixels.size(), doc.m_nWidth, doc.m_nHeight,
            doc.m_nPixelCount};
}

void broken(const char* promise, const LayoutScreen& screen)
{
    std::fprintf(stderr, "picture document: %s (picture area %d x %d, layout row %d)\n", promise,
                 screen.picture.cx, screen.picture.cy, screen.row);
    std::abort();
}

Published prepareRead(CTAMRIDoc& doc, const LayoutScreen& screen)
{
    doc.m_bNewPicture = false; // the view has taken up the last picture
    doc.m_nScreenWidth = screen.picture.cx;
    doc.m_nScreenHeight = screen.picture.cy;
    return publishedOf(doc);
}

void checkRead(const CTAMRIDoc& doc, const Published& before, bool failed, const LayoutScreen& screen)
{
    if (failed) {
        if (doc.m_bNewPicture || doc.m_nLoadStatus != LoadStatus::kAccepted)
            broken("a failed read left a result for the view", screen);
    } else {
        if (doc.m_bNewPicture != (doc.m_nLoadStatus == LoadStatus::kAccepted ||
                                  doc.m_nLoadStatus == LoadStatus::kOutOfRange))
            broken("the new-picture flag disagrees with the load status", screen);
        if (doc.m_bCropWouldFit && doc.m_nLoadStatus != LoadStatus::kTooBig &&
            doc.m_nLoadStatus != LoadStatus::kTooSmall)
            broken("the crop hint stands beside no refusal", screen);
        if (doc.m_nLoadStatus == LoadStatus::kAccepted) {
            const std::size_t values = std::size_t(screen.picture.cx) * std::size_t(screen.picture.cy);
            if (doc.m_nWidth != screen.picture.cx || doc.m_nHeight != screen.picture.cy ||
                std::size_t(doc.m_nPixelCount) != values || doc.m_arrPixels.size() != values)
                broken("a new picture does not fill the picture area", screen);
            return;
        }
    }
    if (publishedOf(doc) != before)
        broken("a read without a new picture changed the published one", screen);
}

} // namespace tamri::fuzz
