#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The dashboard's panels in a 12-column grid of fixed-height rows: wide from
// a content width of 1600, medium from 1100, narrow below.
enum class HomeArrangement { wide, medium, narrow };
HomeArrangement homeArrangement(double contentWidth);

struct HomeCell {
    int span = 12;
    QString panel; // "index", "pulse", "portfolio", "gainers", ...
    int limit = 0; // rows, stocks or items the panel shows; 0 for none
    int columns = 0; // the news panel's columns
};

struct HomeRow {
    double height = 0;
    QList<HomeCell> cells;
};

QList<HomeRow> homeGrid(HomeArrangement arrangement);

// Each cell's x and width in a row `width` wide: 16 px gutters, the last
// cell takes what remains.
QList<std::pair<double, double>> homeCellBoxes(double width, const QList<HomeCell> &cells);

// Every arrangement holds the same panels; the dashboard keeps one cell per
// panel, in this order, and only moves and sizes it when the arrangement
// changes, so a width change never builds a panel anew.
QStringList homePanelOrder();

struct HomePlacedCell {
    HomeCell cell;
    int row = 0;
    double x = 0;
    double y = 0; // from the grid's top, 16 px between rows
    double width = 0;
    double height = 0;
};

// The panels of the arrangement for the width, placed, in homePanelOrder().
QList<HomePlacedCell> homePlacedCells(double contentWidth);
// The grid's height for the width: its rows and the gaps between them.
double homeGridHeight(double contentWidth);

// A news item opens in the in-app reader only for an http(s) address with a
// host; any other text (a bare path, javascript:, file:, mailto:) opens the
// item's detail sheet instead.
bool homeNewsOpensReader(const QString &url);

// QML: HomeDeskGrid.cells(width) gives [{panel, limit, columns, row, x, y,
// width, height}] in homePanelOrder(); gridHeight(width) the grid's height.
class HomeDeskGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString arrangement(double contentWidth) const;
    Q_INVOKABLE QVariantList cells(double contentWidth) const;
    Q_INVOKABLE double gridHeight(double contentWidth) const { return homeGridHeight(contentWidth); }
    Q_INVOKABLE bool newsOpensReader(const QString &url) const { return homeNewsOpensReader(url); }
    // How many 38 px table rows fit under a header in `height`, at most `limit`.
    Q_INVOKABLE int fitRows(int limit, double height) const;
    // Of a table's `rows`, those a source makes while the window shows only
    // its top `shownHeight` (homepanels::rowsInView).
    Q_INVOKABLE int rowsInView(int rows, double shownHeight) const;
};

} // namespace tessaron
