#include "opening/OpenedPicture.h"

#include "opening/PictureDecoder.h"
#include "opening/ReplayDevice.h"
#include "picture/BitmapHeader.h"
#include "picture/CTAMRIDoc.h"

#include <vector>

namespace tamri {

std::shared_ptr<const ScreenImage> fitAgain(const OpenedPicture& picture, Size area)
{
    if (!picture.bytes)
        return nullptr;
    // The shape it was opened with first; failing that, whole.
    std::vector<PictureShape> shapes{picture.shape};
    if (picture.shape != PictureShape::ShowWhole)
        shapes.push_back(PictureShape::ShowWhole);
    for (const PictureShape shape : shapes) {
        CTAMRIDoc doc;
        doc.setScreenSize(area.cx, area.cy);
        ReplayByteSource bitmap(*picture.bytes);
        ReplayDevice device(*picture.bytes);
        const DecodeOutcome outcome =
            readPicture(doc, picture.bytes->from(0, kBitmapHeaderBytes), bitmap, device, DecodeOptions{shape});
        if (outcome.result == DecodeResult::Read && doc.newPicture() && doc.loadStatus() == LoadStatus::Accepted)
            return doc.screenImage();
    }
    return nullptr;
}

} // namespace tamri
