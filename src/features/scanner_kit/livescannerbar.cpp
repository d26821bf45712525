/*
 * Words a live scanner's result line and picks the selected timeframe pill, from the arguments
 * alone.
 */
#include "features/scanner_kit/livescannerbar.h"

#include "core/time/markettime.h"

#include <QLocale>
#include <QStringList>

namespace tessaron {

std::optional<QString> liveFreshnessLabel(
    const std::optional<QDate> &marketDate, const QDateTime &fetchedAt, bool isLive, bool marketOpen)
{
    // The C locale keeps month names and AM/PM in English whatever the device's language.
    const QLocale c = QLocale::c();
    if (isLive) {
        if (!fetchedAt.isValid())
            return std::nullopt;
        const QString prefix = marketOpen ? QStringLiteral("Live · ") : QStringLiteral("Last session · ");
        // Fetched at 09:00 UTC on 5 March, this reads "Mar 5, 2:45 PM" in Nepal, 5:45 ahead.
        return prefix + c.toString(MarketTime::toNepal(fetchedAt), QStringLiteral("MMM d, h:mm AP"));
    }
    if (!marketDate || !marketDate->isValid())
        return std::nullopt;
    return c.toString(*marketDate, QStringLiteral("MMM d, yyyy"));
}

QString liveCountNoun(int count, const QString &noun)
{
    // Fits only nouns whose plural just adds an "s".
    return count == 1 ? noun : noun + QLatin1Char('s');
}

QString liveTimeframeSelected(bool isLive, const QString &timeframe, const QStringList &timeframes)
{
    if (isLive || !timeframes.contains(timeframe))
        return liveModeValue;
    return timeframe;
}

} // namespace tessaron
