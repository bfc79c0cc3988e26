#pragma once
#include <QString>

#include <memory>

class QSettings;

namespace tamri {

// The game's settings store. A file that cannot be read is moved aside (to the same name with
// ".broken" added) so that the game starts with empty settings and can write new ones; the
// player is told on standard error. `fileName` is for tests; by default the usual place.
std::unique_ptr<QSettings> openSettings(const QString& fileName = QString());

// A settings problem, told on standard error: the game goes on without what it could not keep.
void reportSettingsProblem(const QString& text);

} // namespace tamri
