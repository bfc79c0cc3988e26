#pragma once
#include <QFont>
#include <QString>

namespace tamri {

// The face of the game's texts; fontconfig puts Liberation Sans in its place.
inline const QString kTextFamily = QStringLiteral("Arial");

// The font of `family` whose line height (QFontMetrics::height) is the largest not above
// `cellHeight` pixels: the game asks for fonts by the height of their character cell.
QFont fontWithCellHeight(const QString& family, bool bold, int cellHeight);

} // namespace tamri
