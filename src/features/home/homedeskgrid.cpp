#include "features/home/homedeskgrid.h"

#include "features/home/homepanels.h"

#include <QUrl>
#include <QVariantMap>

#include <cmath>

namespace tessaron {

HomeArrangement homeArrangement(double contentWidth)
{
    if (contentWidth >= 1600)
        return HomeArrangement::wide;
    if (contentWidth >= 1100)
        return HomeArrangement::medium;
    return HomeArrangement::narrow; // also a width that is not a number
}

QList<HomeRow> homeGrid(HomeArrangement arrangement)
{
    const auto cell = [](int span, const char *panel, int limit = 0, int columns = 0) {
        return HomeCell {span, QString::fromLatin1(panel), limit, columns};
    };
    switch (arrangement) {
    case HomeArrangement::wide:
        return {
            {440, {cell(8, "index"), cell(4, "pulse")}},
            {472, {cell(3, "portfolio", 4), cell(3, "gainers", 10), cell(3, "losers", 10), cell(3, "watchlist")}},
            {472, {cell(3, "active", 10), cell(3, "sectors"), cell(6, "heatmap", 80)}},
            {344, {cell(6, "supplyDemand", 10), cell(6, "news", 6, 2)}},
        };
    case HomeArrangement::medium:
        return {
            {432, {cell(8, "index"), cell(4, "pulse")}},
            {472, {cell(4, "portfolio", 4), cell(4, "gainers", 10), cell(4, "losers", 10)}},
            {472, {cell(5, "watchlist"), cell(4, "active", 10), cell(3, "sectors")}},
            {360, {cell(7, "heatmap", 60), cell(5, "supplyDemand", 10)}},
            {214, {cell(12, "news", 6, 3)}},
        };
    case HomeArrangement::narrow: break;
    }
    return {
        {420, {cell(12, "index")}},
        {400, {cell(6, "pulse"), cell(6, "portfolio", 4)}},
        {472, {cell(6, "gainers", 10), cell(6, "losers", 10)}},
        {472, {cell(6, "watchlist"), cell(6, "active", 10)}},
        {396, {cell(6, "sectors"), cell(6, "supplyDemand", 10)}},
        {360, {cell(12, "heatmap", 60)}},
        {270, {cell(12, "news", 6, 2)}},
    };
}

QList<std::pair<double, double>> homeCellBoxes(double width, const QList<HomeCell> &cells)
{
    constexpr double gutter = 16;
    if (!std::isfinite(width))
        width = 0;
    const double column = (width - 11 * gutter) / 12;
    QList<std::pair<double, double>> boxes;
    double x = 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const bool last = i == cells.size() - 1;
        const int span = cells.at(i).span;
        const double w = last ? std::max(width - x, 0.0) : std::max(column * span + (span - 1) * gutter, 0.0);
        boxes.append({x, w});
        x += w + gutter;
    }
    return boxes;
}

QVariantList HomeDeskGrid::rows(double contentWidth) const
{
    QVariantList rows;
    for (const HomeRow &row : homeGrid(homeArrangement(contentWidth))) {
        const auto boxes = homeCellBoxes(contentWidth, row.cells);
        QVariantList cells;
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            const HomeCell &cell = row.cells.at(i);
            cells.append(QVariantMap {{QStringLiteral("panel"), cell.panel}, {QStringLiteral("limit"), cell.limit},
                {QStringLiteral("columns"), cell.columns}, {QStringLiteral("x"), boxes.at(i).first},
                {QStringLiteral("width"), boxes.at(i).second}});
        }
        rows.append(QVariantMap {{QStringLiteral("height"), row.height}, {QStringLiteral("cells"), cells}});
    }
    return rows;
}

bool homeNewsOpensReader(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !address.host().isEmpty();
}

int HomeDeskGrid::fitRows(int limit, double height) const
{
    return homepanels::fitRows(limit, height);
}

QString HomeDeskGrid::arrangement(double contentWidth) const
{
    switch (homeArrangement(contentWidth)) {
    case HomeArrangement::wide: return QStringLiteral("wide");
    case HomeArrangement::medium: return QStringLiteral("medium");
    case HomeArrangement::narrow: break;
    }
    return QStringLiteral("narrow");
}

} // namespace tessaron

#include "moc_homedeskgrid.cpp"
