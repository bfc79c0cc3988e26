#pragma once
#include "picture/PicturePlan.h"
#include "picture/RecordedBytes.h"

namespace tamri {

class CTAMRIDoc;

// A picture as it was opened: the bytes its reader read and the shape choice it was opened with,
// kept in memory so that it can be fitted again for another game area without the file.
class PictureSource {
public:
    PictureSource(RecordedBytes bytes, PictureShape shape) : m_bytes(std::move(bytes)), m_shape(shape) {}

    // The picture fitted again to the document's screen size, exactly as a fresh open there would
    // fit it; what the view was told (a new picture or none) stays as it was. A picture the choice
    // it was opened with now refuses is shown whole, so that a game under way goes on. False when
    // nothing could be fitted; the document's picture is then as it was.
    bool refit(CTAMRIDoc& doc) const;

    PictureShape shape() const { return m_shape; }
    const RecordedBytes& bytes() const { return m_bytes; }

private:
    bool readAgain(CTAMRIDoc& doc, PictureShape shape) const;

    RecordedBytes m_bytes;
    PictureShape m_shape;
};

} // namespace tamri
