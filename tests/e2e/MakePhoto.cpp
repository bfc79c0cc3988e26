// Writes a phone's portrait photo as phones store it: the upright picture is the centred 3:4 part
// of SOURCE enlarged to 3024 x 4032, stored turned a quarter to the left (4032 x 3024) as a JPEG
// whose EXIF orientation (6) says to turn it back.
// Usage: tamri_make_photo SOURCE OUT.jpg
#include "picture/PicturePlan.h"
#include "tests/support/PictureFiles.h"

#include <QCoreApplication>
#include <QImage>
#include <QTransform>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUT.jpg\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv); // for Qt's JPEG plugin
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const tamri::PictureRect part = tamri::centredCut(source.width(), source.height(), 3, 4);
    const QImage upright = source.copy(part.x, part.y, part.width, part.height)
                               .scaled(3024, 4032, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray jpeg = tamri::test::encoded(upright.transformed(QTransform().rotate(-90)), "jpeg", 90);
    tamri::test::writeBytes(QString::fromLocal8Bit(argv[2]), tamri::test::withExifOrientation(jpeg, 6));
    return 0;
}
