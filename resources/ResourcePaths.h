#pragma once
#include <QString>

namespace tamri {

// Where the embedded resources live; the one place that knows the paths.
QString soundResourcePath(int id);

} // namespace tamri
