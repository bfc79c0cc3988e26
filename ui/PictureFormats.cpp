#include "ui/PictureFormats.h"

#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace tamri {
namespace {

// Each format Qt can decode that the game reads, with the extensions and MIME type of its files.
struct Format {
    const char* qtName; // as QImageReader::supportedImageFormats() and format() name it
    std::array<const char*, 4> extensions;
    const char* mimeType;
};

constexpr std::array<Format, 6> kFormats{{
    {"bmp", {"bmp", "dib"}, "image/bmp"},
    {"jpeg", {"jpg", "jpeg", "jpe"}, "image/jpeg"},
    {"png", {"png"}, "image/png"},
    {"webp", {"webp"}, "image/webp"},
    {"gif", {"gif"}, "image/gif"},
    {"tiff", {"tif", "tiff"}, "image/tiff"},
}};

bool installed(const Format& format)
{
    return QImageReader::supportedImageFormats().contains(QByteArray(format.qtName));
}

} // namespace

QStringList readExtensions()
{
    QStringList extensions;
    for (const Format& format : kFormats) {
        // Classic bitmaps are the game's own, decoder or not.
        if (!installed(format) && QByteArrayView(format.qtName) != "bmp")
            continue;
        for (const char* extension : format.extensions)
            if (extension != nullptr)
                extensions.append(QString::fromLatin1(extension));
    }
    return extensions;
}

QStringList openDialogFilters()
{
    QStringList patterns;
    for (const QString& extension : readExtensions())
        patterns.append(QStringLiteral("*.") + extension);
    return {QStringLiteral("Pictures (%1)").arg(patterns.join(u' ')), QStringLiteral("All Files (*)")};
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
        if (installed(format) || QByteArrayView(format.qtName) == "bmp")
            types.append(QString::fromLatin1(format.mimeType));
    return types;
}

} // namespace tamri
