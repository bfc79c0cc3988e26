#pragma once

class QSettings;

namespace tamri {

// What the player chose once and keeps from run to run, in the settings group "Settings".
struct Preferences {
    int difficulty = 1;     // of the next game: 1 EASY .. 4 XTRA
    bool sound = true;
    bool cropToFit = false; // pictures of other proportions cut to the game's shape
};

// Damaged or missing values read as the defaults.
Preferences loadPreferences(QSettings& settings);
void savePreferences(QSettings& settings, const Preferences& preferences);

} // namespace tamri
