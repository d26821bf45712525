/*
 * Feeds the heatmap's QML views: it unpacks sectors from variants and list models, runs them
 * through the heatmap figure functions and publishes the results as keyed row lists or maps.
 * HeatmapSectorRows refills its three tables when its sector is set, while HeatmapOverviewRows
 * rebuilds the map tiles and net-flow bars when the model, the map size or the palette changes.
 * Both fill their lists before they emit their signal, so handlers read rows and properties that
 * belong together. HeatmapFigures holds no state and computes its answers on each call.
 */
#include "features/broker_heatmap/heatmapsectorrows.h"

#include "features/broker_heatmap/heatmapfigures.h"
#include "kits/desk/deskpalette.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tessaron {

namespace {

SectorBrokerAggregation sectorOf(const QVariant &value)
{
    // QVariant::value gives a default-constructed aggregation when the variant holds nothing
    // convertible, so an unset sector is read as a default one instead of failing.
    return value.value<SectorBrokerAggregation>();
}

QList<SectorBrokerAggregation> sectorsOf(QObject *model)
{
    QList<SectorBrokerAggregation> out;
    // A null object or another kind of model fails the cast and yields an empty list. The result
    // is a copy, which callers may sort without touching the model.
    if (auto *list = qobject_cast<GadgetListModel *>(model)) {
        for (int i = 0; i < list->count(); ++i)
            out.append(sectorOf(list->get(i)));
    }
    return out;
}

QList<HeatmapBrokerRow> brokerRows(const QList<heatmap::BrokerAgg> &brokers)
{
    QList<HeatmapBrokerRow> rows;
    // The rank is simply the position, so the brokers must arrive already sorted, as sideBrokers
    // returns them.
    for (qsizetype i = 0; i < brokers.size() && i < 8; ++i) {
        const heatmap::BrokerAgg &b = brokers[i];
        rows.append(HeatmapBrokerRow {int(i) + 1, b.brokerId, b.brokerName, int(b.entries.size()), b.netAmount()});
    }
    return rows;
}

QVariantMap sums(const heatmap::FlowSums &agg)
{
    // Unit counts become doubles, the number type of QML's JavaScript; they stay exact up to 2^53.
    return {{QStringLiteral("boughtQty"), double(agg.boughtQty)}, {QStringLiteral("boughtAmount"), agg.boughtAmount},
        {QStringLiteral("soldQty"), double(agg.soldQty)}, {QStringLiteral("soldAmount"), agg.soldAmount},
        {QStringLiteral("netUnits"), double(agg.netUnits())}, {QStringLiteral("netAmount"), agg.netAmount()}};
}

QVariantMap entryFlow(const AccDistEntry &e)
{
    return {{QStringLiteral("symbol"), e.symbol}, {QStringLiteral("brokerId"), e.brokerId},
        {QStringLiteral("brokerName"), e.brokerName}, {QStringLiteral("netUnits"), double(e.buyQty - e.sellQty)},
        {QStringLiteral("netAmount"), e.buyAmt - e.sellAmt}};
}

} // namespace

HeatmapSectorRows::HeatmapSectorRows(QObject *parent) : QObject(parent) { }

void HeatmapSectorRows::setSector(const QVariant &sector)
{
    // There is no test for an equal value: setting the same sector again recomputes the tables and
    // emits the signal again.
    m_sector = sector;
    const SectorBrokerAggregation s = sectorOf(sector);
    QList<HeatmapStockRow> stocks;
    for (const heatmap::StockAgg &a : heatmap::stocksOf(s)) {
        stocks.append(HeatmapStockRow {a.symbol, a.brokers(), double(a.boughtQty), double(a.soldQty),
            double(a.netUnits()), a.netAmount(), heatmap::buyShare(a.boughtQty, a.soldQty)});
    }
    QList<HeatmapBrokerRow> buyers = brokerRows(heatmap::sideBrokers(s, true));
    QList<HeatmapBrokerRow> sellers = brokerRows(heatmap::sideBrokers(s, false));
    // Another sector's rows are new lists: a diff would keep a view's
    // survivors where they stood, below an emptied top. New figures for the
    // same sector are diffed, so the views stay where they were.
    const std::optional<qint64> shownFor = sector.isValid() ? std::optional(s.sectorId) : std::nullopt;
    // Comparing optionals keeps "no sector" apart from every real id, including whatever id a
    // default aggregation carries.
    if (m_rowsSector == shownFor) {
        m_stocks.setRows(stocks);
        m_buyers.setRows(buyers);
        m_sellers.setRows(sellers);
    } else {
        m_rowsSector = shownFor;
        m_stocks.resetRows(stocks);
        m_buyers.resetRows(buyers);
        m_sellers.resetRows(sellers);
    }
    // Emitted last because firstSymbol reads m_stocks and is announced by this same signal.
    Q_EMIT sectorChanged();
}

HeatmapOverviewRows::HeatmapOverviewRows(QObject *parent) : QObject(parent) { }

void HeatmapOverviewRows::setSectors(QObject *sectors)
{
    // Only another object counts as a change here; new contents of the same model arrive through
    // its signals.
    if (m_sectors == sectors)
        return;
    // Without this the old model would go on triggering rebuilds. The QPointer reads as null once
    // its model is destroyed, so there is then nothing to disconnect.
    if (m_sectors)
        disconnect(m_sectors, nullptr, this, nullptr);
    m_sectors = sectors;
    if (auto *model = qobject_cast<QAbstractItemModel *>(sectors)) {
        // The text form of connect lets one loop handle signals with different arguments. The
        // signatures are matched at run time, so a misspelt one compiles and merely fails to
        // connect.
        for (const char *signal : {SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)),
                 SIGNAL(rowsInserted(QModelIndex, int, int)), SIGNAL(rowsRemoved(QModelIndex, int, int)),
                 SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), SIGNAL(modelReset())})
            connect(model, signal, this, SLOT(deferRebuild()));
    }
    // Runs at once, so the rows already answer the new model when the setter returns; the model's
    // own later changes go through deferRebuild.
    rebuild();
}

void HeatmapOverviewRows::setMapSize(const QSizeF &size)
{
    if (m_size == size)
        return;
    m_size = size;
    rebuild();
}

void HeatmapOverviewRows::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    rebuild();
}

void HeatmapOverviewRows::deferRebuild()
{
    // A new list comes as many row changes: the rows are built once after them.
    if (m_pending)
        return;
    m_pending = true;
    // The queued call runs when control is back in the event loop, after the current burst of row
    // changes. With this object as its context, it is dropped if the object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so that a change arriving during it can queue another
            // one.
            m_pending = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

void HeatmapOverviewRows::rebuild()
{
    QList<SectorBrokerAggregation> list = sectorsOf(m_sectors);
    const DeskPalette &palette = m_dark ? DeskPalette::dark() : DeskPalette::light();
    QList<HeatmapMapTile> tiles;
    // Until the view has reported a size there are no tiles, but the bars below are still built.
    if (m_size.width() > 0 && m_size.height() > 0) {
        for (const heatmap::MapTile &tile : heatmap::sectorMap(list, m_size)) {
            const SectorBrokerAggregation &s = list[tile.index];
            const QColor colour = heatmap::tileColor(palette, tile.colourX);
            const heatmap::TileText text = heatmap::tileTextFor(tile.rect.width(), tile.rect.height());
            tiles.append(HeatmapMapTile {s.sectorId, s.sectorName, s.turnover(), s.netAmount(), tile.rect.x(),
                tile.rect.y(), tile.rect.width(), tile.rect.height(), tile.sharePct, colour,
                heatmap::isDarkTile(colour), text.label, text.net, text.share, text.large});
        }
    }
    m_tiles.setRows(tiles);
    // Sorting has to wait until the tiles are built, because tile.index refers to the order in
    // which the list was read from the model.
    std::stable_sort(list.begin(), list.end(), [](const SectorBrokerAggregation &a, const SectorBrokerAggregation &b) {
        return a.netAmount() > b.netAmount();
    });
    m_barScale = heatmap::barScale(list);
    m_byNet.setRows(list);
    Q_EMIT changed();
}

QString HeatmapSectorRows::firstSymbol() const
{
    // The rows come sorted from stocksOf, so the first one has the largest net amount.
    return m_stocks.size() > 0 ? m_stocks.rows().first().symbol : QString();
}

QString HeatmapFigures::signedRupees(double amount)
{
    return heatmap::signedRupees(amount);
}

QString HeatmapFigures::netText(double amount)
{
    QString text = heatmap::signedRupees(amount);
    // The sign stands before the currency mark, so the mark is searched for rather than cut from
    // the start: "+Rs 1.25 Cr" becomes "+1.25 Cr". Text without it passes unchanged.
    const qsizetype at = text.indexOf(QStringLiteral("Rs "));
    if (at >= 0)
        text.remove(at, 3);
    return text;
}

QString HeatmapFigures::signedUnits(double units)
{
    // Rounds before the sign is chosen, so 0.4 units count as 0 and get no "+".
    return heatmap::signedUnits(qint64(std::llround(units)));
}

QString HeatmapFigures::averagePrice(double amount, double units)
{
    // Rounding decides whether there is a price: 0.6 units become 1 and give one, 0.4 become 0 and
    // give the placeholder.
    return heatmap::averagePrice(amount, qint64(std::llround(units)));
}

double HeatmapFigures::buyShare(double bought, double sold)
{
    return heatmap::buyShare(qint64(std::llround(bought)), qint64(std::llround(sold)));
}

double HeatmapFigures::netShare(const QVariant &sector)
{
    return heatmap::netShare(sectorOf(sector));
}

QVariantMap HeatmapFigures::pairs(const QVariant &sector)
{
    const heatmap::Pairs p = heatmap::pairsOf(sectorOf(sector));
    // A missing percent becomes null in QML, which a view can tell from a real 0.
    const auto optional = [](std::optional<int> v) { return v ? QVariant(*v) : QVariant::fromValue(nullptr); };
    return {{QStringLiteral("buying"), p.buying}, {QStringLiteral("selling"), p.selling},
        {QStringLiteral("total"), p.total()}, {QStringLiteral("buyingPercent"), optional(p.buyingPercent())},
        {QStringLiteral("sellingPercent"), optional(p.sellingPercent())}};
}

QVariantMap HeatmapFigures::overview(QObject *sectors)
{
    QList<SectorBrokerAggregation> list = sectorsOf(sectors);
    double bought = 0;
    double sold = 0;
    for (const SectorBrokerAggregation &s : list) {
        bought += s.totalBuyAmount;
        sold += s.totalSellAmount;
    }
    std::stable_sort(list.begin(), list.end(), [](const SectorBrokerAggregation &a, const SectorBrokerAggregation &b) {
        return a.netAmount() > b.netAmount();
    });
    QVariantList byNet;
    for (const SectorBrokerAggregation &s : list)
        byNet.append(QVariant::fromValue(s));
    const QVariant none = QVariant::fromValue(nullptr);
    // The two extremes are the ends of the net order. With a single sector both are that sector,
    // and mostSold can have a positive net when every sector was net bought.
    return {{QStringLiteral("bought"), bought}, {QStringLiteral("sold"), sold}, {QStringLiteral("net"), bought - sold},
        {QStringLiteral("turnover"), bought + sold},
        {QStringLiteral("mostBought"), byNet.isEmpty() ? none : byNet.first()},
        {QStringLiteral("mostSold"), byNet.isEmpty() ? none : byNet.last()}, {QStringLiteral("byNet"), byNet}};
}

QString HeatmapFigures::shareText(double turnover, double total)
{
    const std::optional<double> share = heatmap::turnoverShare(turnover, total);
    // 25 of 200 reads "12.5%".
    return share ? QString::number(*share, 'f', 1) + QLatin1Char('%') : QStringLiteral("-");
}

QColor HeatmapFigures::tileColor(double x)
{
    // Uses the palette DeskPalette::of() returns, whereas HeatmapOverviewRows picks one by its
    // dark property.
    return heatmap::tileColor(DeskPalette::of(), x);
}

double HeatmapFigures::barLength(double net, double scale, double halfWidth)
{
    return heatmap::barLength(net, scale, halfWidth);
}

QVariantMap HeatmapFigures::stockIn(const QVariant &sector, const QString &symbol)
{
    heatmap::StockAgg stock;
    stock.symbol = symbol;
    QList<AccDistEntry> buyers;
    QList<AccDistEntry> sellers;
    for (const AccDistEntry &e : sectorOf(sector).entries) {
        if (e.symbol != symbol)
            continue;
        stock.add(e);
        // A row with equal units on both sides counts in the sums and the broker number but is
        // listed on neither side.
        if (e.buyQty > e.sellQty)
            buyers.append(e);
        else if (e.buyQty < e.sellQty)
            sellers.append(e);
    }
    const auto net = [](const AccDistEntry &e) { return e.buyAmt - e.sellAmt; };
    // The side was decided by units, the order is by rupees. Sellers sort ascending, so the most
    // negative amount comes first.
    std::stable_sort(buyers.begin(), buyers.end(), [&](const auto &a, const auto &b) { return net(a) > net(b); });
    std::stable_sort(sellers.begin(), sellers.end(), [&](const auto &a, const auto &b) { return net(a) < net(b); });
    const auto firstFive = [](const QList<AccDistEntry> &rows) {
        QVariantList out;
        for (qsizetype i = 0; i < rows.size() && i < 5; ++i)
            out.append(entryFlow(rows[i]));
        return out;
    };
    QVariantMap out = sums(stock);
    out.insert(QStringLiteral("brokers"), stock.brokers());
    out.insert(QStringLiteral("buyers"), firstFive(buyers));
    out.insert(QStringLiteral("sellers"), firstFive(sellers));
    return out;
}

QVariantMap HeatmapFigures::brokerIn(const QVariant &sector, const QString &brokerId)
{
    const heatmap::BrokerAgg broker = heatmap::brokerIn(sectorOf(sector), brokerId);
    QList<AccDistEntry> entries = broker.entries;
    // Sorted by magnitude, so a net of -900 comes before one of +400. The rows are a copy because
    // the aggregate is const.
    std::stable_sort(entries.begin(), entries.end(), [](const AccDistEntry &a, const AccDistEntry &b) {
        return std::fabs(a.buyAmt - a.sellAmt) > std::fabs(b.buyAmt - b.sellAmt);
    });
    QVariantList rows;
    for (const AccDistEntry &e : entries)
        rows.append(entryFlow(e));
    QVariantMap out = sums(broker);
    out.insert(QStringLiteral("brokerId"), broker.brokerId);
    out.insert(QStringLiteral("brokerName"), broker.brokerName);
    out.insert(QStringLiteral("stocks"), broker.stocks());
    out.insert(QStringLiteral("rows"), rows);
    return out;
}

} // namespace tessaron

#include "moc_heatmapsectorrows.cpp"
