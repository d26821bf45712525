#pragma once

#include "core/base/decimal.h"
#include "features/ipo/ipopipelinemodel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The Nepal day of an instant as "yyyy-MM-dd"; "" without one.
QString ipoDayText(const std::optional<QDateTime> &instant);

// The sheet's fields, as texts: "type" (index into ipotype::all()),
// "symbol", "company", "sector", "units", "amount", "issueManager",
// "issuePrice", "priceMax", and the days "applicationDate", "dateOfSebon",
// "openingDate", "closingDate" ("yyyy-MM-dd", "" when unset).
QVariantMap entryFields(const std::optional<IpoPipelineModel> &existing, const QDateTime &now);

// What a press of the sheet's button makes of its fields.
struct EntryOutcome {
    std::optional<IpoPipelineModel> record;
    // Field key to its message ("Required", "\"12,5\" is not a number").
    QVariantMap errors;
    QString dateError;
    // The optional dates the existing record had and the sheet cleared.
    QStringList cleared;
};

// The record to store, or the reasons none is: fields the sheet does not
// show are kept from `existing`; a day left as it opened keeps its instant.
EntryOutcome buildEntry(
    const QVariantMap &fields, const std::optional<IpoPipelineModel> &existing, const QDateTime &now);

// One card of the staff list: id, symbol, company, type, typeLabel, sector,
// units, amount, applicationDate, dateOfSebon, issueManager.
QVariantMap entryRow(const IpoPipelineModel &record);

} // namespace tessaron
