#include "resources/ResourcePaths.h"

namespace tamri {

QString soundResourcePath(int id)
{
    return QStringLiteral(":/sounds/%1.wav").arg(id);
}

} // namespace tamri
