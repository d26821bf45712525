/*
 * Lays out the dashboard's cells and prepares what its panels show. The layout half is made of
 * free functions, wrapped for QML by methods that convert between variant lists and typed ones.
 * The other half reads a document once into a map of panel data and keeps the price-dependent
 * reads apart, so that a moving price refreshes just those.
 */
#include "features/stock_detail/techgrid.h"

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "features/stock_detail/techpanels.h"

#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

namespace technicals {

int techColumns(double width)
{
    if (width >= 1080)
        return 3;
    return width >= 700 ? 2 : 1;
}

QList<QList<int>> techRows(const QList<int> &spans, int columns)
{
    // Columns below 1 count as 1, which keeps the bounds of the clamp below in order.
    const int c = std::max(1, columns);
    QList<QList<int>> rows;
    QList<int> current;
    int sum = 0;
    for (int i = 0; i < spans.size(); ++i) {
        const int span = std::clamp(spans.at(i), 1, c);
        // Cells keep their order and a full row is never revisited: spans 2, 2, 1 in 3 columns
        // give the rows [0] and [1, 2]. The check for an empty row prevents blank rows.
        if (!current.isEmpty() && sum + span > c) {
            rows.append(current);
            current.clear();
            sum = 0;
        }
        current.append(i);
        sum += span;
    }
    if (!current.isEmpty())
        rows.append(current);
    return rows;
}

QList<double> techRowWidths(const QList<int> &spans, int columns, double width)
{
    const int c = std::max(1, columns);
    int sum = 0;
    for (const int span : spans)
        sum += std::clamp(span, 1, c);
    // Expects the spans of a single row. In 3 columns, spans 1 and 1 over a width of 932 count two
    // gaps, so a unit is (932 - 32) / 3 = 300 and both cells get 300. Spans 2 and 1 over 916 count
    // one gap and get 600 and 300.
    const qsizetype gaps = spans.size() - 1 + (sum < c ? 1 : 0);
    const double unit = std::max(0.0, width - techGridGap * double(std::max<qsizetype>(0, gaps))) / c;
    QList<double> widths;
    for (const int span : spans)
        widths.append(unit * std::clamp(span, 1, c));
    return widths;
}

} // namespace technicals

namespace {

QList<int> techSpansOf(const QVariantList &spans)
{
    QList<int> result;
    for (const QVariant &span : spans)
        result.append(span.toInt());
    return result;
}

} // namespace

QVariantList TechGridLayout::rows(const QVariantList &spans, int columns) const
{
    QVariantList result;
    for (const QList<int> &row : technicals::techRows(techSpansOf(spans), columns)) {
        QVariantList indices;
        for (const int index : row)
            indices.append(index);
        // The explicit QVariant nests the row as one element; appending the list itself would join
        // all rows into one flat list.
        result.append(QVariant(indices));
    }
    return result;
}

QVariantList TechGridLayout::widths(const QVariantList &spans, int columns, double width) const
{
    QVariantList result;
    for (const double value : technicals::techRowWidths(techSpansOf(spans), columns, width))
        result.append(value);
    return result;
}

void DeskTechRead::setDocument(const StockSignals &document)
{
    m_document = document;
    // Taken once, so all dated reads below share the same moment. The keys must match those the
    // getters look up, since a wrong key just yields an empty value.
    const QDateTime today = now();
    m_read = {{QStringLiteral("verdict"), technicals::techVerdict(document, today)},
        {QStringLiteral("votes"), technicals::techVotes(document)},
        {QStringLiteral("trend"), technicals::techTrend(document)},
        {QStringLiteral("volume"), technicals::techVolume(document)},
        {QStringLiteral("momentum"), technicals::techMomentum(document, today)},
        {QStringLiteral("chartLevels"), technicals::techChartLevels(document)},
        {QStringLiteral("candle"), technicals::techCandle(document, today)},
        {QStringLiteral("odds"), technicals::techOdds(document)},
        {QStringLiteral("season"), technicals::techSeason(document)}};
    // Runs before documentChanged, so handlers of that signal find the levels and signals already
    // up to date.
    readPriced();
    Q_EMIT documentChanged();
}

void DeskTechRead::setLivePrice(double price)
{
    if (price == m_livePrice)
        return;
    m_livePrice = price;
    readPriced();
    Q_EMIT livePriceChanged();
}

void DeskTechRead::readPriced()
{
    // Works on a copy at the live price; m_document itself stays as it was set.
    const StockSignals document = priced();
    m_levels = technicals::techLevels(document);
    m_signalList = technicals::techSignals(document, now());
    Q_EMIT pricedChanged();
}

QDateTime DeskTechRead::now() const
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    // Without a provider container for this object's QML engine, the system clock in UTC is used.
    return container ? container->read(clockProvider)->now() : QDateTime::currentDateTimeUtc();
}

QVariantList DeskTechRead::cells(int columns) const
{
    // Computed anew on each call from the document at the live price, not kept like the other
    // reads.
    return technicals::techDashboardCells(priced(), columns);
}

} // namespace tessaron

#include "moc_techgrid.cpp"
