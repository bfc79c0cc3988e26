#pragma once
#include "puzzle/Records.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tamri {

// The records file's bytes, and back. A document of another version or shape is refused, with the
// reason in `reason`.
QByteArray recordsToJson(const Records& records);
std::optional<Records> recordsFromJson(const QByteArray& json, QString& reason);

} // namespace tamri
