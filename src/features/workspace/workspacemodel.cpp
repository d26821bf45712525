/*
 * Describes workspaces as plain values: which layouts, link colours and timeframes exist, how
 * panes are arranged on screen, and how a book of workspaces is read from and written to JSON.
 * Fixed tables tie each enum value to its name, and the saved text carries those names rather than
 * numbers. Changes go through functions that return altered copies, leaving the original as it
 * was. Reading fills gaps with defaults and new ids, throws for certain fields of the wrong type,
 * and tops up the panes to what the layout shows.
 */
#include "features/workspace/workspacemodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <atomic>
#include <chrono>

namespace tessaron {

namespace {

struct LayoutInfo {
    WsLayout layout;
    const char *name;
    const char *label;
    int panes;
    int columns;
};

// Indexed by the enum's value, so the rows must keep the order of WsLayout. The two numbers are
// the pane count and the column count: grid6 has 6 panes in 3 columns.
constexpr LayoutInfo layoutTable[] = {
    {WsLayout::single, "single", "Single", 1, 1},
    {WsLayout::cols2, "cols2", "2 columns", 2, 2},
    {WsLayout::rows2, "rows2", "2 rows", 2, 1},
    {WsLayout::cols3, "cols3", "3 columns", 3, 3},
    {WsLayout::bigLeft, "bigLeft", "1 + 2", 3, 2},
    {WsLayout::grid4, "grid4", "2 \u00d7 2", 4, 2},
    {WsLayout::grid6, "grid6", "2 \u00d7 3", 6, 3},
};

const LayoutInfo &layoutInfo(WsLayout layout)
{
    return layoutTable[int(layout)];
}

struct LinkInfo {
    const char *name;
    const char *label;
    QRgb colour;
};

// Indexed by WsLink's value, so the order must match the enum. Colours are alpha first, with ff
// for opaque; the 0 of none is not used, as wsLinkColor returns an invalid colour before reading
// it.
constexpr LinkInfo linkTable[] = {
    {"none", "No link", 0},
    {"green", "Green", 0xff22c55e},
    {"blue", "Blue", 0xff3b82f6},
    {"purple", "Purple", 0xffa855f7},
    {"orange", "Orange", 0xfff97316},
};

// The position is the ChartTimeframe value, used as an index when writing and cast back when
// reading. Reordering either side alone would make saved names mean other timeframes.
constexpr const char *timeframeNames[] = {"oneDay", "oneWeek", "oneMonth", "threeMonths", "sixMonths", "oneYear"};

WsSplit leaf(int pane)
{
    WsSplit node;
    node.pane = pane;
    return node;
}

// Without weights the children share the space equally, as defaultRatios works it out.
WsSplit split(Qt::Orientation axis, QList<WsSplit> children, QList<double> weights = {})
{
    WsSplit node;
    node.axis = axis;
    node.children = std::move(children);
    node.weights = std::move(weights);
    return node;
}

// Present and neither null nor of the wanted type: a read error.
std::optional<QString> optionalText(const QJsonObject &json, const char *key, const char *what)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw WsReadError(std::string(what) + " \"" + key + "\" is not text");
    return value.toString();
}

QString jsonScalar(const QJsonValue &value)
{
    // Qt writes scalars only inside a container; strip the brackets.
    const QByteArray text = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    // Compact form adds no spaces or line end, so dropping the first and last byte leaves just the
    // scalar: ["a\"b"] becomes "a\"b", with quotes and escapes intact.
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

QString jsonText(const QString &text)
{
    return jsonScalar(QJsonValue(text));
}

} // namespace

const QList<WsLayout> &wsLayouts()
{
    static const QList<WsLayout> all {WsLayout::single, WsLayout::cols2, WsLayout::rows2, WsLayout::cols3,
        WsLayout::bigLeft, WsLayout::grid4, WsLayout::grid6};
    return all;
}

QString wsLayoutName(WsLayout layout)
{
    return QString::fromLatin1(layoutInfo(layout).name);
}

QString wsLayoutLabel(WsLayout layout)
{
    // The multiplication sign in the grid labels takes two bytes in UTF-8; read as Latin-1 it
    // would show as two wrong characters.
    return QString::fromUtf8(layoutInfo(layout).label);
}

int wsLayoutPaneCount(WsLayout layout)
{
    return layoutInfo(layout).panes;
}

int wsLayoutColumns(WsLayout layout)
{
    return layoutInfo(layout).columns;
}

WsLayout wsLayoutFromName(const QString &name)
{
    for (const LayoutInfo &info : layoutTable) {
        if (name == QLatin1String(info.name))
            return info.layout;
    }
    return WsLayout::grid4;
}

const QList<WsLink> &wsLinks()
{
    static const QList<WsLink> all {WsLink::none, WsLink::green, WsLink::blue, WsLink::purple, WsLink::orange};
    return all;
}

QString wsLinkName(WsLink link)
{
    return QString::fromLatin1(linkTable[int(link)].name);
}

QString wsLinkLabel(WsLink link)
{
    return QString::fromLatin1(linkTable[int(link)].label);
}

QColor wsLinkColor(WsLink link)
{
    return link == WsLink::none ? QColor() : QColor::fromRgba(linkTable[int(link)].colour);
}

WsLink wsLinkFromName(const QString &name)
{
    for (const WsLink link : wsLinks()) {
        if (name == wsLinkName(link))
            return link;
    }
    return WsLink::none;
}

QString wsTimeframeName(ChartTimeframe timeframe)
{
    return QString::fromLatin1(timeframeNames[int(timeframe)]);
}

ChartTimeframe wsTimeframeFromName(const QString &name)
{
    for (int i = 0; i < int(std::size(timeframeNames)); ++i) {
        if (name == QLatin1String(timeframeNames[i]))
            return ChartTimeframe(i);
    }
    return ChartTimeframe::oneDay;
}

// The counter tells apart ids made within the same microsecond, and being atomic it does so across
// threads. At 46655 microseconds, "p" would give "pzzz0" and then "pzzz1".
QString wsNewId(const QString &prefix)
{
    static std::atomic<qint64> counter {0};
    // Ids only need to differ across runs; nothing waits on or shows this time.
    const auto micros
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
    return prefix + QString::number(micros, 36) + QString::number(counter++);
}

// Weights count only when there is one for each child; otherwise the children get equal parts. {3,
// 2} gives 0.6 and 0.4, three children without weights a third each. A leaf gives an empty list,
// and nothing is divided. The weights must not add up to zero.
QList<double> WsSplit::defaultRatios() const
{
    QList<double> fractions;
    const bool weighted = weights.size() == children.size();
    double sum = 0;
    for (int i = 0; i < children.size(); ++i)
        sum += weighted ? weights[i] : 1.0;
    for (int i = 0; i < children.size(); ++i)
        fractions << (weighted ? weights[i] : 1.0) / sum;
    return fractions;
}

// Must name the same layouts for which wsArrangement looks at twoColumn, or two different trees
// would share one arrangement name.
bool wsHasTwoColumn(WsLayout layout)
{
    return layout == WsLayout::cols3 || layout == WsLayout::grid6;
}

// The flag is ignored for layouts without a second form, so grid4 with twoColumn set is still
// "grid4" and keeps the same ratios.
QString wsArrangementName(WsLayout layout, bool twoColumn)
{
    return wsLayoutName(layout) + (twoColumn && wsHasTwoColumn(layout) ? QStringLiteral("-2col") : QString());
}

// Each tree uses every index from 0 up to the layout's pane count exactly once, so the leaves fit
// what visiblePanes returns. Changing a tree means keeping this in step with the layout table.
WsSplit wsArrangement(WsLayout layout, bool twoColumn)
{
    const auto H = Qt::Horizontal;
    const auto V = Qt::Vertical;
    switch (layout) {
    case WsLayout::single: return leaf(0);
    case WsLayout::cols2: return split(H, {leaf(0), leaf(1)});
    case WsLayout::rows2: return split(V, {leaf(0), leaf(1)});
    case WsLayout::cols3:
        return twoColumn ? split(H, {leaf(0), split(V, {leaf(1), leaf(2)})}) : split(H, {leaf(0), leaf(1), leaf(2)});
    // The same tree as the two-column cols3, but weighted: the left pane starts with 3/5 of the
    // width, the stacked pair with 2/5.
    case WsLayout::bigLeft: return split(H, {leaf(0), split(V, {leaf(1), leaf(2)})}, {3, 2});
    case WsLayout::grid4: return split(V, {split(H, {leaf(0), leaf(1)}), split(H, {leaf(2), leaf(3)})});
    case WsLayout::grid6:
        // The left column takes the even panes and the right the odd ones, so reading across each
        // row still gives 0 to 5 in order.
        if (twoColumn)
            return split(H, {split(V, {leaf(0), leaf(2), leaf(4)}), split(V, {leaf(1), leaf(3), leaf(5)})});
        return split(V, {split(H, {leaf(0), leaf(1), leaf(2)}), split(H, {leaf(3), leaf(4), leaf(5)})});
    }
    return leaf(0);
}

WsPane WsPane::chart(const QString &symbol, WsLink link)
{
    WsPane pane;
    pane.id = wsNewId(QStringLiteral("p"));
    pane.kind = WsPaneKind::chart;
    pane.symbol = symbol;
    pane.link = link;
    return pane;
}

WsPane WsPane::page(const QString &location, const std::optional<QString> &title, WsLink link)
{
    WsPane pane;
    pane.id = wsNewId(QStringLiteral("p"));
    pane.location = location;
    pane.title = title;
    pane.link = link;
    return pane;
}

// An empty pane is one of kind page with no location. It still gets its own id, so two empty panes
// do not compare equal.
WsPane WsPane::empty()
{
    WsPane pane;
    pane.id = wsNewId(QStringLiteral("p"));
    return pane;
}

// The id and kind have no parameter and carry over, so a page cannot be turned into a chart this
// way.
WsPane WsPane::copyWith(std::optional<QString> symbol, std::optional<ChartTimeframe> timeframe,
    std::optional<ChartStyle> style, WsClearable<QString> location, WsClearable<QString> title,
    std::optional<WsLink> link) const
{
    WsPane pane = *this;
    if (symbol)
        pane.symbol = *symbol;
    if (timeframe)
        pane.timeframe = *timeframe;
    if (style)
        pane.style = *style;
    // Two optionals are nested here: the outer one says whether to touch the field, the inner one
    // is the new value. A set outer with an empty inner therefore clears the location, while the
    // default leaves it alone. The title works the same way.
    if (location)
        pane.location = *location;
    if (title)
        pane.title = *title;
    if (link)
        pane.link = *link;
    return pane;
}

// Id, symbol, location and title throw when they hold something other than text. Kind, timeframe,
// style and link fall back instead, since toString gives an empty string for other types:
// {"kind":"chart","tf":7} reads as a NEPSE candle chart on oneDay without a link.
WsPane WsPane::fromJson(const QJsonObject &json)
{
    WsPane pane;
    pane.id = optionalText(json, "id", "pane").value_or(QString());
    // A pane saved without an id gets a different one on each read.
    if (pane.id.isNull())
        pane.id = wsNewId(QStringLiteral("p"));
    pane.kind
        = json.value(QLatin1String("kind")).toString() == QLatin1String("chart") ? WsPaneKind::chart : WsPaneKind::page;
    const QString symbol = optionalText(json, "symbol", "pane").value_or(QString());
    pane.symbol = symbol.isEmpty() ? QStringLiteral("NEPSE") : symbol;
    pane.timeframe = wsTimeframeFromName(json.value(QLatin1String("tf")).toString());
    pane.style = json.value(QLatin1String("style")).toString() == QLatin1String("line") ? ChartStyle::line
                                                                                        : ChartStyle::candle;
    pane.location = optionalText(json, "loc", "pane");
    pane.title = optionalText(json, "title", "pane");
    pane.link = wsLinkFromName(json.value(QLatin1String("link")).toString());
    return pane;
}

// Panes beyond the layout's count are hidden, not removed: with six panes, cols2 shows the first
// two, and going back to grid6 shows all six again. If there are fewer panes than the count, mid
// returns those there are.
QList<WsPane> Workspace::visiblePanes() const
{
    return panes.mid(0, wsLayoutPaneCount(layout));
}

// Only ever adds panes. Two panes and a count of 4 give two more empty ones; six panes and a count
// of 4 stay six.
Workspace Workspace::withPaneCount(int count) const
{
    if (panes.size() >= count)
        return *this;
    Workspace copy = *this;
    while (copy.panes.size() < count)
        copy.panes << WsPane::empty();
    return copy;
}

// Setting a larger layout adds no panes here; withPaneCount does that as a separate step.
Workspace Workspace::copyWith(std::optional<QString> name, std::optional<WsLayout> layout,
    std::optional<WsRatios> ratios, std::optional<QList<WsPane>> panes, std::optional<bool> linked) const
{
    Workspace copy = *this;
    if (name)
        copy.name = *name;
    if (layout)
        copy.layout = *layout;
    if (ratios)
        copy.ratios = *ratios;
    if (panes)
        copy.panes = *panes;
    if (linked)
        copy.linked = *linked;
    return copy;
}

Workspace Workspace::starter()
{
    Workspace workspace;
    workspace.id = wsNewId(QStringLiteral("w"));
    workspace.name = QStringLiteral("Market");
    workspace.layout = WsLayout::grid4;
    // Four panes, to fill grid4. The first three share the green link, the heatmap has none.
    workspace.panes = {WsPane::chart(QStringLiteral("NEPSE"), WsLink::green),
        WsPane::page(QStringLiteral("/watchlist"), QStringLiteral("Watchlist"), WsLink::green),
        WsPane::page(QStringLiteral("/live-nepse"), QStringLiteral("Live NEPSE"), WsLink::green),
        WsPane::page(QStringLiteral("/market-heatmap"), QStringLiteral("Heatmap"))};
    return workspace;
}

Workspace Workspace::blank(const QString &name)
{
    Workspace workspace;
    workspace.id = wsNewId(QStringLiteral("w"));
    workspace.name = name;
    workspace.layout = WsLayout::cols2;
    workspace.panes = {WsPane::empty(), WsPane::empty()};
    return workspace;
}

Workspace Workspace::fromJson(const QJsonObject &json)
{
    Workspace workspace;
    const QJsonValue ratios = json.value(QLatin1String("ratios"));
    if (ratios.isObject()) {
        const QJsonObject entries = ratios.toObject();
        // Damaged ratios are dropped quietly instead of failing the read: [0.5, "x", 0.5] is kept
        // as [0.5, 0.5], and an entry with no number left is skipped.
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (!it.value().isArray())
                continue;
            QList<double> fractions;
            for (const QJsonValue &element : it.value().toArray()) {
                if (element.isDouble())
                    fractions << element.toDouble();
            }
            if (!fractions.isEmpty())
                workspace.ratios.insert(it.key(), fractions);
        }
    }
    const QJsonValue panes = json.value(QLatin1String("panes"));
    if (panes.isArray()) {
        // Elements that are not objects are skipped, but a WsReadError from inside a pane passes
        // through and ends the read of the whole workspace.
        for (const QJsonValue &element : panes.toArray()) {
            if (element.isObject())
                workspace.panes << WsPane::fromJson(element.toObject());
        }
    }
    workspace.layout = wsLayoutFromName(json.value(QLatin1String("layout")).toString());
    workspace.id = optionalText(json, "id", "workspace").value_or(QString());
    if (workspace.id.isNull())
        workspace.id = wsNewId(QStringLiteral("w"));
    const QString name = optionalText(json, "name", "workspace").value_or(QString()).trimmed();
    workspace.name = name.isEmpty() ? QStringLiteral("Workspace") : name;
    if (workspace.panes.isEmpty())
        workspace.panes << WsPane::empty();
    // Missing or null means linked; any other type but a boolean, such as 1 or "yes", throws.
    const QJsonValue linked = json.value(QLatin1String("linked"));
    if (!linked.isUndefined() && !linked.isNull() && !linked.isBool())
        throw WsReadError("workspace \"linked\" is not true or false");
    workspace.linked = linked.isBool() ? linked.toBool() : true;
    // Needs the layout and the panes read above: grid4 saved with one pane gets three empty ones,
    // while surplus panes stay hidden at the end.
    return workspace.withPaneCount(wsLayoutPaneCount(workspace.layout));
}

// An activeId that matches no workspace gives the first one, so `items` must not be empty. The
// reference points into this book's list and is good only as long as that list is unchanged.
const Workspace &WsBook::active() const
{
    for (const Workspace &workspace : items) {
        if (workspace.id == activeId)
            return workspace;
    }
    return items.front();
}

// The new activeId is not checked against the items, as active() falls back by itself. `loaded`
// carries over.
WsBook WsBook::copyWith(std::optional<QList<Workspace>> items, std::optional<QString> activeId) const
{
    WsBook book = *this;
    if (items)
        book.items = *items;
    if (activeId)
        book.activeId = *activeId;
    return book;
}

// Free text goes through jsonText for its quotes and escapes; only fixed words are written as
// literals. `loaded` is left out, as it is not part of the saved form.
QString wsBookToJson(const WsBook &book)
{
    // Written by hand: Qt's objects sort their keys, the saved form keeps its order.
    QString out = QStringLiteral("{\"active\":") + jsonText(book.activeId) + QStringLiteral(",\"items\":[");
    for (int w = 0; w < book.items.size(); ++w) {
        const Workspace &workspace = book.items[w];
        if (w > 0)
            out += u',';
        out += QStringLiteral("{\"id\":") + jsonText(workspace.id) + QStringLiteral(",\"name\":")
            + jsonText(workspace.name) + QStringLiteral(",\"layout\":") + jsonText(wsLayoutName(workspace.layout))
            + QStringLiteral(",\"ratios\":{");
        bool first = true;
        // QMap runs in key order, so equal ratios give the same text whatever order they were set
        // in.
        for (auto it = workspace.ratios.begin(); it != workspace.ratios.end(); ++it) {
            if (!first)
                out += u',';
            first = false;
            QJsonArray numbers;
            for (const double fraction : it.value())
                numbers.append(fraction);
            out += jsonText(it.key()) + u':' + QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact));
        }
        out += QStringLiteral("},\"panes\":[");
        for (int p = 0; p < workspace.panes.size(); ++p) {
            const WsPane &pane = workspace.panes[p];
            if (p > 0)
                out += u',';
            out += QStringLiteral("{\"id\":") + jsonText(pane.id) + QStringLiteral(",\"kind\":")
                + (pane.kind == WsPaneKind::chart ? QStringLiteral("\"chart\"") : QStringLiteral("\"page\""))
                + QStringLiteral(",\"symbol\":") + jsonText(pane.symbol) + QStringLiteral(",\"tf\":")
                + jsonText(wsTimeframeName(pane.timeframe)) + QStringLiteral(",\"style\":")
                + (pane.style == ChartStyle::line ? QStringLiteral("\"line\"") : QStringLiteral("\"candle\""));
            // An unset location or title gets no key at all, which WsPane::fromJson reads back as
            // unset. Writing an empty string instead would bring it back as a set value.
            if (pane.location)
                out += QStringLiteral(",\"loc\":") + jsonText(*pane.location);
            if (pane.title)
                out += QStringLiteral(",\"title\":") + jsonText(*pane.title);
            out += QStringLiteral(",\"link\":") + jsonText(wsLinkName(pane.link)) + u'}';
        }
        out += QStringLiteral("],\"linked\":") + (workspace.linked ? QStringLiteral("true") : QStringLiteral("false"))
            + u'}';
    }
    out += QStringLiteral("]}");
    return out;
}

} // namespace tessaron
