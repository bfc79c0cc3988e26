#pragma once
#include "picture/PicturePlan.h"
#include "puzzle/Theme.h"

class QSettings;

namespace tamri {

// What the player chose once and keeps from run to run, in the settings group "Settings", and the
// look under Appearance/Theme.
struct Preferences {
    int difficulty = 1; // of the next game: 1 EASY .. 4 XTRA
    bool sound = true;
    PictureShape pictureShape = PictureShape::ShowWhole;
    ThemeChoice theme = ThemeChoice::System;
};

// Damaged or missing values read as the defaults. A settings file from before the shape choice
// that has Crop to Fit on keeps it as the shape.
Preferences loadPreferences(QSettings& settings);
void savePreferences(QSettings& settings, const Preferences& preferences);

} // namespace tamri
