#pragma once

#include "market/models/stockmodel.h"

#include <QJsonObject>
#include <QString>

namespace tessaron {

// One backend stock row (REST or live) as a StockModel. Alternative keys are
// tried in order, null counting as absent; numbers may come as texts; a
// missing "change" is derived from the last price and the previous close.
StockModel mapBackendStock(const QJsonObject &row);

// Whether a backend row gives its stock a symbol that is not blank. The list
// readers drop rows that do not before building a model.
bool namesStock(const QJsonObject &row);

// The sector sub-index id of a sector name (exact, then case-insensitive,
// then containment either way); 0 when nothing matches.
qint64 subIndexIdFromSector(const QString &sectorName);

} // namespace tessaron
