#include "opening/PictureFormats.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct PictureFormatsWords {
    Q_DECLARE_TR_FUNCTIONS(PictureFormats)
};

// Each format Qt can decode that the game reads, with the extensions and MIME type of its files.
struct Format {
    const char* qtName; // as QImageReader::supportedImageFormats() and format() name it
    const char* name;   // as the player knows it
    std::array<const char*, 4> extensions;
    const char* mimeType;
};

constexpr std::array<Format, 6> kFormats{{
    {"bmp", "BMP", {"bmp", "dib"}, "image/bmp"},
    {"jpeg", "JPEG", {"jpg", "jpeg", "jpe"}, "image/jpeg"},
    {"png", "PNG", {"png"}, "image/png"},
    {"webp", "WebP", {"webp"}, "image/webp"},
    {"gif", "GIF", {"gif"}, "image/gif"},
    {"tiff", "TIFF", {"tif", "tiff"}, "image/tiff"},
}};

// The decoders do not change while the program runs: asked once, as the view asks at every paint.
bool installed(const Format& format)
{
    static const QList<QByteArray> decoders = QImageReader::supportedImageFormats();
    return decoders.contains(QByteArray(format.qtName));
}

// Classic bitmaps are the game's own, decoder or not.
bool offered(const Format& format)
{
    return installed(format) || QByteArrayView(format.qtName) == "bmp";
}

} // namespace

QStringList readExtensions()
{
    QStringList extensions;
    for (const Format& format : kFormats) {
        if (!offered(format))
            continue;
        for (const char* extension : format.extensions)
            if (extension != nullptr)
                extensions.append(QString::fromLatin1(extension));
    }
    return extensions;
}

QString readFormatNames()
{
    QStringList names;
    for (const Format& format : kFormats)
        if (offered(format))
            names.append(QString::fromLatin1(format.name));
    const QString last = names.takeLast();
    return names.isEmpty() ? last : PictureFormatsWords::tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QStringList openDialogFilters()
{
    QStringList patterns;
    for (const QString& extension : readExtensions())
        patterns.append(QStringLiteral("*.") + extension);
    return {PictureFormatsWords::tr("Pictures (%1)").arg(patterns.join(u' ')),
            PictureFormatsWords::tr("All Files (*)")};
}

QString openDialogFilter()
{
    return openDialogFilters().join(QStringLiteral(";;"));
}

bool isReadExtension(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return !suffix.isEmpty() && readExtensions().contains(suffix);
}

bool isDecodedFormat(const QByteArray& format)
{
    for (const Format& known : kFormats)
        if (format == known.qtName)
            return installed(known);
    return false;
}

QStringList readMimeTypes()
{
    QStringList types;
    for (const Format& format : kFormats)
        if (offered(format))
            types.append(QString::fromLatin1(format.mimeType));
    return types;
}

} // namespace tamri
