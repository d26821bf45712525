#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace tessaron {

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
