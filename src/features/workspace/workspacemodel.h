#pragma once

#include "features/chart/chartstyle.h"
#include "features/home/chartdataservice.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tessaron {

// The arrangements of a workspace, in picker order.
enum class WsLayout { single, cols2, rows2, cols3, bigLeft, grid4, grid6 };

const QList<WsLayout> &wsLayouts();
QString wsLayoutName(WsLayout layout);
QString wsLayoutLabel(WsLayout layout);
int wsLayoutPaneCount(WsLayout layout);
int wsLayoutColumns(WsLayout layout);
// An unknown or missing name gives grid4.
WsLayout wsLayoutFromName(const QString &name);

// A pane's link colour; none draws as a hollow ring.
enum class WsLink { none, green, blue, purple, orange };

const QList<WsLink> &wsLinks();
QString wsLinkName(WsLink link);
QString wsLinkLabel(WsLink link);
QColor wsLinkColor(WsLink link); // invalid for none
WsLink wsLinkFromName(const QString &name);

enum class WsPaneKind { chart, page };

QString wsTimeframeName(ChartTimeframe timeframe);
ChartTimeframe wsTimeframeFromName(const QString &name); // else oneDay

// The prefix, the time in microseconds in base 36, then a running number.
QString wsNewId(const QString &prefix);

// One node of an arrangement: a leaf holds a visible pane's index, a split
// lays its children side by side (horizontal) or stacked (vertical).
struct WsSplit {
    int pane = -1; // a leaf when not negative
    Qt::Orientation axis = Qt::Horizontal;
    QList<WsSplit> children;
    QList<double> weights;

    bool isLeaf() const { return pane >= 0; }
    // The weights (or 1 each) over their sum.
    QList<double> defaultRatios() const;
};

// The standard arrangement, or the two-column one where the layout has it.
WsSplit wsArrangement(WsLayout layout, bool twoColumn = false);
bool wsHasTwoColumn(WsLayout layout);
// "grid6" or "grid6-2col": the first part of a ratio key.
QString wsArrangementName(WsLayout layout, bool twoColumn = false);

// Thrown by the readers for a field of the wrong type.
class WsReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T> using WsClearable = std::optional<std::optional<T>>; // unset keeps, {nullopt} clears

struct WsPane {
    QString id;
    WsPaneKind kind = WsPaneKind::page;
    QString symbol = QStringLiteral("NEPSE");
    ChartTimeframe timeframe = ChartTimeframe::oneDay;
    ChartStyle style = ChartStyle::candle;
    std::optional<QString> location;
    std::optional<QString> title;
    WsLink link = WsLink::none;

    static WsPane chart(const QString &symbol, WsLink link);
    static WsPane page(const QString &location, const std::optional<QString> &title, WsLink link = WsLink::none);
    static WsPane empty();

    WsPane copyWith(std::optional<QString> symbol = {}, std::optional<ChartTimeframe> timeframe = {},
        std::optional<ChartStyle> style = {}, WsClearable<QString> location = {}, WsClearable<QString> title = {},
        std::optional<WsLink> link = {}) const;

    static WsPane fromJson(const QJsonObject &json); // throws WsReadError
    bool operator==(const WsPane &) const = default;
};

using WsRatios = QMap<QString, QList<double>>;

struct Workspace {
    QString id;
    QString name;
    WsLayout layout = WsLayout::grid4;
    WsRatios ratios;
    QList<WsPane> panes;
    bool linked = true;

    QList<WsPane> visiblePanes() const;
    Workspace withPaneCount(int count) const;
    Workspace copyWith(std::optional<QString> name = {}, std::optional<WsLayout> layout = {},
        std::optional<WsRatios> ratios = {}, std::optional<QList<WsPane>> panes = {},
        std::optional<bool> linked = {}) const;

    static Workspace starter();
    static Workspace blank(const QString &name);

    static Workspace fromJson(const QJsonObject &json); // throws WsReadError
    bool operator==(const Workspace &) const = default;
};

struct WsBook {
    QList<Workspace> items;
    QString activeId;
    bool loaded = false;

    const Workspace &active() const;
    WsBook copyWith(std::optional<QList<Workspace>> items = {}, std::optional<QString> activeId = {}) const;
    bool operator==(const WsBook &) const = default;
};

// The saved text: keys in the documented order ("active", "items"; each
// workspace's and pane's keys in theirs), compact.
QString wsBookToJson(const WsBook &book);

} // namespace tessaron
