#pragma once

#include <QDateTime>
#include <QString>

namespace tessaron {

class Clock;

// Short texts of the index cards and headers. Amounts use the index family
// of compact units (" Arab", " Cr", " L" with a blank, "K" without), which is
// not the leader lists' family.
class MarketIndexUtils {
public:
    MarketIndexUtils() = delete;

    // FigureFormat's figures, "N/A" for none.
    static QString formatChange(double value); // "+0.00", "+1.20", "-1.23"
    static QString formatTurnover(double value); // "N/A", "100.0 K", "1.00 L", "123.00 Cr"
    static QString formatVolume(double value); // "999", "1.0 K", "1.00 L"
    static QString formatTransactions(double value); // "250.00 Cr"
    static QString getDisplayValue(double value); // "2,650.46"; "N/A" for 0, NaN and infinities
    // "Market Open" from 11:00 to 14:59 Nepal time, Sunday to Thursday; else
    // "Market Closed". Public holidays are the summary's to tell.
    static QString getMarketStatus(const QDateTime &now);
    static QString getMarketStatus(const Clock &clock);
};

} // namespace tessaron
