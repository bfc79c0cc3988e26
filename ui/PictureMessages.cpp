#include "ui/PictureMessages.h"

#include "ui/RefusalDetails.h"
#include "ui/ScreenDrawing.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamri {
namespace {

// Translated where they are drawn, once the player's language is installed; filed under the view,
// which has always drawn them.
constexpr const char* kContext = "tamri::CTAMRIView";
const char* const kWrongExtension = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.");
const char* const kTooBig = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "The image you want is too big. Select a smaller image or set your display to a larger size and try again.");
const char* const kTooSmall = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "The image you want is too small. Select a bigger image or set your display to a smaller size and try again.");

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

const char* const kSizeOutOfRangeMessage = QT_TRANSLATE_NOOP(
    "tamri::CTAMRIView",
    "This picture's size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.");

void drawPictureMessage(QPainter& painter, const GameState& state, const QFont& buttonFont,
                        const ThemeColours& colours, const PictureMessage& message)
{
    const PictureNews news = message.about ? *message.about : PictureNews{};
    const QString fileName = QFileInfo(QString::fromStdString(news.path)).fileName();
    const Size gameArea = state.screen.pictureArea;
    const auto draw = [&](const char* text, const QString& detail) {
        drawLoadMessage(painter, state, buttonFont, colours, translated(text), detail);
    };
    switch (message.screen) {
    case Screen::WrongExtension:
        draw(kWrongExtension, wrongExtensionDetail(fileName));
        break;
    case Screen::TooBig:
        draw(kTooBig, sizeRefusalDetail(fileName, true, gameArea, news.cropWouldFit));
        break;
    case Screen::TooSmall:
        draw(kTooSmall, news.tooSmallToPlay ? tooSmallToPlayDetail(fileName)
                                            : sizeRefusalDetail(fileName, false, gameArea, news.cropWouldFit));
        break;
    case Screen::SizeOutOfRange:
        draw(kSizeOutOfRangeMessage, sizeOutOfRangeDetail(fileName));
        break;
    default:
        break;
    }
}

} // namespace tamri
