#pragma once
#include <QIcon>
#include <QString>

namespace tamri {

// Where the embedded resources live; the one place that knows the paths.
QString soundResourcePath(int id);

// The program's icon at every size the build rendered, for the windows and the About box.
QIcon appIcon();

} // namespace tamri
