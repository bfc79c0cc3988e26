#include "app/Preferences.h"

#include <QSettings>

namespace tamri {
namespace {

const QString kDifficulty = QStringLiteral("Settings/Difficulty");
const QString kSound = QStringLiteral("Settings/Sound");
const QString kCropToFit = QStringLiteral("Settings/CropToFit");

bool readFlag(QSettings& settings, const QString& key, bool fallback)
{
    const QString text = settings.value(key).toString();
    return text == u"true" ? true : text == u"false" ? false : fallback;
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
    preferences.cropToFit = readFlag(settings, kCropToFit, preferences.cropToFit);
    return preferences;
}

void savePreferences(QSettings& settings, const Preferences& preferences)
{
    settings.setValue(kDifficulty, preferences.difficulty);
    settings.setValue(kSound, preferences.sound);
    settings.setValue(kCropToFit, preferences.cropToFit);
    settings.sync();
}

} // namespace tamri
