#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

struct StockModel;

// The phone's number forms. Ratios and prices: 1,234.50, 0.00.
QString comparableNum(double value);
// "—" when missing, else comparableNum.
QString comparableNumOrDash(std::optional<double> value);
// Share counts (volumes, floats): 12.50 Cr, 1.2 K, 999; "—" for missing or exactly 0.
QString comparableCompact(std::optional<double> value);
// Market caps in rupees with no decimals: "Rs 5,000 Cr"; "—" for missing or exactly 0.
QString comparableCap(std::optional<double> mcap);
// "gain" from 70, "amber" from 50, "loss" below.
QString comparableSimilarityTone(double similarity);
// "gain" from 0.66, "amber" from 0.40, "loss" below.
QString comparableClosenessTone(double closeness);
// "LARGE-CAP", "MID-CAP", "SMALL-CAP"; none for a missing or zero cap.
std::optional<QString> comparableCapTier(std::optional<double> mcap);
// Days since listing: "45 days", "7 mo", "1.1 yr", "3 yr"; "—" when missing.
QString comparableAgeLabel(std::optional<qint64> days);
// An ISO date (or date and time) as "Mar 5, 2025"; any other text as it came.
QString comparableDateLabel(const QString &text);

// The desk's forms: "-" for missing values.
QString comparableDeskNum(std::optional<double> value);
// As comparableCap with the desk's "-".
QString comparableDeskCap(std::optional<double> mcap);
// "Large cap", "Mid cap", "Small cap"; none for a missing or zero cap.
std::optional<QString> comparableDeskCapTier(std::optional<double> mcap);
// "P/E", "Book value", "Market cap", "Float"; others as comparableMetricLabel.
QString comparableDeskMetricLabel(const QString &key);
// "5 peers of NABIL", "1 peer of NABIL".
QString comparablePeersTitle(int count, const QString &symbol);
// "Top 10 gainers" without a pattern, "4 losers" with one.
QString comparableMoversTitle(bool gainers, bool patternChosen, int count, std::optional<qint64> serverCount);

// The symbols of the `count` stocks with the day's highest traded value,
// highest first.
QStringList comparableMostTraded(const QList<StockModel> &stocks, int count = 8);

// One desk column: its id, a fixed width (none: flexible) and its drop
// priority (0 never goes; larger goes first, the later on a tie).
struct ComparableDeskColumn {
    QString id;
    QString title;
    std::optional<double> width;
    int priority = 0;
};

QList<ComparableDeskColumn> comparablePeerColumns();
QList<ComparableDeskColumn> comparableMoverColumns();
QList<ComparableDeskColumn> comparableFittedColumns(const QList<ComparableDeskColumn> &columns, double width);

} // namespace tessaron
