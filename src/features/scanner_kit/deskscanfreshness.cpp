/*
 * Words a scan's time by testing its validity, then live and open market, then the day.
 */
#include "features/scanner_kit/deskscanfreshness.h"

#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"

namespace tessaron {

QString deskScanFreshnessLabel(bool live, bool marketOpen, const QDateTime &asOf, const QDateTime &now)
{
    if (!asOf.isValid())
        return {};
    if (!(live && marketOpen))
        return DeskFormat::day(asOf, now);
    // Compared as Nepal dates: 18:30 UTC is already the next day there.
    if (MarketTime::toNepal(asOf).date() == MarketTime::toNepal(now).date())
        return DeskFormat::time(asOf);
    return DeskFormat::date(asOf, now) + QStringLiteral(", ") + DeskFormat::time(asOf);
}

} // namespace tessaron

#include "moc_deskscanfreshness.cpp"
