/*
 * Fits a remembered picture to a document again by replaying its bytes through readPicture, with
 * ShowWhole as the second try when the picture's own shape is not accepted.
 */
#include "opening/PictureSource.h"

#include "opening/PictureDecoder.h"
#include "opening/ReplayDevice.h"
#include "picture/BitmapHeader.h"
#include "picture/CTAMRIDoc.h"

namespace tamri {

bool PictureSource::readAgain(CTAMRIDoc& doc, PictureShape shape) const
{
    ReplayByteSource bitmap(m_bytes);
    ReplayDevice device(m_bytes);
    const DecodeOutcome outcome =
        readPicture(doc, m_bytes.from(0, kBitmapHeaderBytes), bitmap, device, DecodeOptions{shape});
    // Read also covers a refusal, so the document must hold a new, accepted picture too.
    return outcome.result == DecodeResult::Read && doc.newPicture() && doc.loadStatus() == LoadStatus::Accepted;
}

bool PictureSource::refit(CTAMRIDoc& doc) const
{
    doc.beginRefit();
    bool fitted = readAgain(doc, m_shape);
    if (!fitted && m_shape != PictureShape::ShowWhole) {
        doc.beginRefit();
        fitted = readAgain(doc, PictureShape::ShowWhole);
    }
    doc.endRefit();
    return fitted;
}

} // namespace tamri
