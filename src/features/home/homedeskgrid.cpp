/*
 * Lays out the home page's panels on a grid of twelve columns. The content width picks an
 * arrangement, the arrangement gives rows of cells, and each row is turned into x positions and
 * widths while the row heights add up to y. The placed cells go to QML as maps, in an order that
 * does not depend on the arrangement. Positions and total height are computed separately from the
 * same rows and gap, so both must follow any change to the spacing.
 */
#include "features/home/homedeskgrid.h"

#include "features/home/homepanels.h"

#include <QHash>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tessaron {

// The bounds are inclusive: exactly 1600 is wide and exactly 1100 is medium.
HomeArrangement homeArrangement(double contentWidth)
{
    if (contentWidth >= 1600)
        return HomeArrangement::wide;
    if (contentWidth >= 1100)
        return HomeArrangement::medium;
    return HomeArrangement::narrow; // also a width that is not a number
}

// The spans of each row add up to 12, and each arrangement holds every panel of homePanelOrder()
// once. Keep both when editing: the last cell of a row is stretched to the edge whatever its span,
// and homePlacedCells() looks panels up by name.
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

// A span of n covers n columns and the n - 1 gutters between them. For a width of 1376 a column is
// (1376 - 176) / 12 = 100, so spans 8 and 4 give a box at 0 of width 912 and one at 928 of width
// 448.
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
        // The last cell takes what is left, so rounding cannot move the row's right edge. Below
        // 176 the column width turns negative, hence the floor of 0.
        const double w = last ? std::max(width - x, 0.0) : std::max(column * span + (span - 1) * gutter, 0.0);
        boxes.append({x, w});
        x += w + gutter;
    }
    return boxes;
}

// The order of the cells handed to QML at every width, so a panel keeps its index when the
// arrangement changes. A panel of the grid that is not named here is left out.
QStringList homePanelOrder()
{
    return {QStringLiteral("index"), QStringLiteral("pulse"), QStringLiteral("portfolio"), QStringLiteral("gainers"),
        QStringLiteral("losers"), QStringLiteral("watchlist"), QStringLiteral("active"), QStringLiteral("sectors"),
        QStringLiteral("heatmap"), QStringLiteral("supplyDemand"), QStringLiteral("news")};
}

namespace {

constexpr double RowGap = 16;

} // namespace

QList<HomePlacedCell> homePlacedCells(double contentWidth)
{
    // Keyed by panel name, so a panel placed twice in one grid would keep just its later place.
    QHash<QString, HomePlacedCell> placed;
    double y = 0;
    const QList<HomeRow> rows = homeGrid(homeArrangement(contentWidth));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const HomeRow &row = rows.at(r);
        const auto boxes = homeCellBoxes(contentWidth, row.cells);
        for (qsizetype i = 0; i < row.cells.size(); ++i)
            placed.insert(row.cells.at(i).panel,
                HomePlacedCell {row.cells.at(i), int(r), boxes.at(i).first, y, boxes.at(i).second, row.height});
        // In the wide arrangement the second row starts at 440 + 16 = 456 and the third at 456 +
        // 472 + 16 = 944.
        y += row.height + RowGap;
    }
    QList<HomePlacedCell> cells;
    for (const QString &panel : homePanelOrder())
        cells.append(placed.value(panel));
    return cells;
}

double homeGridHeight(double contentWidth)
{
    double height = 0;
    const QList<HomeRow> rows = homeGrid(homeArrangement(contentWidth));
    for (const HomeRow &row : rows)
        height += row.height;
    // Gaps lie between rows, with none after the last: the wide rows add up to 1728, plus three
    // gaps of 16 makes 1776. The floor keeps an empty grid at 0.
    return height + RowGap * std::max<qsizetype>(rows.size() - 1, 0);
}

QVariantList HomeDeskGrid::cells(double contentWidth) const
{
    QVariantList cells;
    // QML reads these values by key, so a renamed key has to be renamed there as well.
    for (const HomePlacedCell &placed : homePlacedCells(contentWidth))
        cells.append(QVariantMap {{QStringLiteral("panel"), placed.cell.panel},
            {QStringLiteral("limit"), placed.cell.limit}, {QStringLiteral("columns"), placed.cell.columns},
            {QStringLiteral("row"), placed.row}, {QStringLiteral("x"), placed.x}, {QStringLiteral("y"), placed.y},
            {QStringLiteral("width"), placed.width}, {QStringLiteral("height"), placed.height}});
    return cells;
}

// Accepts a web address with a host, ignoring surrounding spaces and the case of the scheme. A
// relative address has no scheme and is refused, as is an empty text.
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

int HomeDeskGrid::rowsInView(int rows, double shownHeight) const
{
    return homepanels::rowsInView(rows, shownHeight);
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
