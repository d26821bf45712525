#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace tessaron {

struct DailyClose {
    QDate day;
    Decimal close;

    friend bool operator==(const DailyClose &, const DailyClose &) = default;
};

// One symbol's daily closes, oldest first, one per day: read once per fetch
// so that the analyses walk them without parsing date texts.
using CloseSeries = QList<DailyClose>;
using ClosesBySymbol = QHash<QString, CloseSeries>;

// The series of a reply's "yyyy-MM-dd" -> close map; keys that are not such
// a date are left out.
CloseSeries closeSeriesFromDayKeys(const QHash<QString, Decimal> &closes);

} // namespace tessaron
