#include "app/Preferences.h"

#include <QSettings>

#include <array>
#include <utility>

namespace tamri {
namespace {

const QString kDifficulty = QStringLiteral("Settings/Difficulty");
const QString kSound = QStringLiteral("Settings/Sound");
const QString kPictureShape = QStringLiteral("Settings/PictureShape");
const QString kTheme = QStringLiteral("Appearance/Theme");
// The one shape choice there was before: on or off.
const QString kCropToFit = QStringLiteral("Settings/CropToFit");

constexpr std::array<std::pair<PictureShape, const char*>, 3> kShapeSettingNames{{
    {PictureShape::ShowWhole, "ShowWhole"},
    {PictureShape::CropToFit, "CropToFit"},
    {PictureShape::OnlyFitting, "OnlyPicturesThatFit"},
}};

bool readFlag(QSettings& settings, const QString& key, bool fallback)
{
    const QString text = settings.value(key).toString();
    return text == u"true" ? true : text == u"false" ? false : fallback;
}

PictureShape readShape(QSettings& settings, PictureShape fallback)
{
    const QString text = settings.value(kPictureShape).toString();
    for (const auto& [shape, name] : kShapeSettingNames)
        if (text == QLatin1String(name))
            return shape;
    if (!settings.contains(kPictureShape) && readFlag(settings, kCropToFit, false))
        return PictureShape::CropToFit;
    return fallback;
}

} // namespace

Preferences loadPreferences(QSettings& settings)
{
    Preferences preferences;
    bool number = false;
    const int difficulty = settings.value(kDifficulty).toInt(&number);
    if (number && difficulty >= 1 && difficulty <= 4)
        preferences.difficulty = difficulty;
    preferences.sound = readFlag(settings, kSound, preferences.sound);
    preferences.pictureShape = readShape(settings, preferences.pictureShape);
    preferences.theme = themeChoiceFromName(settings.value(kTheme).toString().toStdString()).value_or(preferences.theme);
    return preferences;
}

void savePreferences(QSettings& settings, const Preferences& preferences)
{
    settings.setValue(kDifficulty, preferences.difficulty);
    settings.setValue(kSound, preferences.sound);
    for (const auto& [shape, name] : kShapeSettingNames)
        if (shape == preferences.pictureShape)
            settings.setValue(kPictureShape, QString::fromLatin1(name));
    const std::string_view theme = themeChoiceName(preferences.theme);
    settings.setValue(kTheme, QString::fromLatin1(theme.data(), static_cast<qsizetype>(theme.size())));
    // The old key would otherwise decide again if the new one were ever lost.
    settings.remove(kCropToFit);
    settings.sync();
}

} // namespace tamri
