#pragma once

#include <QDateTime>
#include <QString>

namespace tessaron {

// The header pill of a page fed by live market data: live while the market
// is open, with the clock time of the summary's "as of" text; otherwise that
// text as a date caption, or without its clock times. Not shown for an
// empty text out of hours.
struct DiscoFreshness {
    bool shown = false;
    bool live = false;
    QString text;
};

DiscoFreshness discoMarketFreshness(const QString &marketStatus, const QString &asOf, const QDateTime &now);

} // namespace tessaron
