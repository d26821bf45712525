#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace tessaron {

// The short number texts of the trending screens, also the strategy lab's.
namespace TrendingFormat {
// "#,##0.0#": 1,234.5, 12.0, 1,234.57
QString price(double value);
// 1.5K, 1.2L, 1.2Cr, 950; the unit is chosen before rounding (9999999 is 100L).
QString compact(double value);
// Rs 10L, Rs 1.23Cr, Rs 30Ar, Rs 999
QString compactRs(double value);
} // namespace TrendingFormat

// A named set of company filters.
struct TrendingPreset {
    QString key;
    QString label;
    QString icon;
    QMap<QString, double> filters;
    QString description;

    static const QList<TrendingPreset> &presets();
    // The first preset with exactly these entries; "all" for none.
    static std::optional<TrendingPreset> matching(const QMap<QString, double> &filters);
};

// "Hydro Power" is "Hydro", "Commercial Banks" "Banks"; any other name unchanged.
QString trendingShortSector(const QString &sector);
// "Busier than 96%" for rank 1 of 30; none below two stocks or for rank 0.
std::optional<QString> trendingBusierThanLabel(int rank, int total);

} // namespace tessaron
