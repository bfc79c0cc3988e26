#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The picture formats the game reads besides its own bitmaps, as the Open dialog, the view and the
// desktop entry name them. Only formats whose decoder is installed are named.
namespace tamri {

// Extensions read, lower case without the dot ("bmp", "jpg", ...), in the order the Open dialog
// lists them.
QStringList readExtensions();

// The formats read, as a player names them: "JPEG, PNG, WebP, GIF, TIFF and BMP".
QString readFormatNames();

// The Open dialog's filters: "Pictures (*.bmp *.jpg ...)" first, "All Files (*)" second. Joined
// with ";;" for QFileDialog::getOpenFileName.
QStringList openDialogFilters();
QString openDialogFilter();

// Whether some decoder reads files with the extension of `path` (case-insensitive: PHOTO.JPG is a
// JPEG too). The wrong-extension screen is only for paths where this is false.
bool isReadExtension(const QString& path);

// Whether a format that Qt found in a file's content (QImageReader::format()) is one the game
// decodes. Formats Qt has beyond these (vector drawings, icons, animations) are turned away.
bool isDecodedFormat(const QByteArray& format);

// The MIME types of the formats read, as the desktop entry declares them.
QStringList readMimeTypes();

// The one line a refusal for too big or too small may add under its message when Crop to Fit
// would have opened the picture (CTAMRIDoc::m_bCropWouldFit).
// In English, shown through QCoreApplication::translate in the "RefusalDetails" context.
inline constexpr const char* kCropToFitHint = QT_TRANSLATE_NOOP(
    "RefusalDetails", "Turn on Crop to Fit to cut the picture to the shape of the game and play it.");

} // namespace tamri
