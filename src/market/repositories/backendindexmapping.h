#pragma once

#include "market/models/marketindexmodel.h"

#include <QJsonObject>
#include <QString>

namespace tessaron {

// A backend headline-index row as a MarketIndexModel of type "index".
MarketIndexModel mapBackendTopIndex(const QJsonObject &row);
// A backend sector row as a MarketIndexModel of type "sector".
MarketIndexModel mapBackendSector(const QJsonObject &row);
// "Sensitive Float Index" -> "SENSITIVE_FLOAT_INDEX": trimmed, upper-cased,
// each run of characters outside A-Z and 0-9 replaced by one "_".
QString indexKeyFromName(const QString &name);

} // namespace tessaron
