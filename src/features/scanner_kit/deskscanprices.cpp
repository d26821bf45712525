/*
 * Keeps the last price and change of each listed stock and lets scan rows prefer them to their own
 * figures. read() fills two maps keyed by trimmed, upper-case symbol, and the lookups must build
 * their key the same way. A null variant means there is no value to show.
 */
#include "features/scanner_kit/deskscanprices.h"

#include "core/state/gadgetlistmodel.h"
#include "market/models/stockmodel.h"

#include <optional>

namespace tessaron {

QHash<QString, double> deskScanChanges(const QList<StockModel> &stocks)
{
    QHash<QString, double> changes;
    changes.reserve(stocks.size());
    for (const StockModel &stock : stocks) {
        const QString symbol = stock.symbol.trimmed().toUpper();
        // Blank symbols are skipped; of duplicates, the last one stands.
        if (!symbol.isEmpty())
            changes.insert(symbol, stock.changePercent);
    }
    return changes;
}

DeskScanPrices::DeskScanPrices(QObject *parent) : QObject(parent) { }

DeskScanPrices::~DeskScanPrices() = default;

void DeskScanPrices::setStocks(GadgetListModel *stocks)
{
    if (m_rows.setModel(stocks))
        Q_EMIT stocksChanged();
}

namespace {

// Zero, negative, NaN and unreadable prices all count as none.
std::optional<double> above0(const QVariant &v)
{
    bool ok = false;
    const double price = v.toDouble(&ok);
    return ok && price > 0 ? std::optional(price) : std::nullopt;
}

} // namespace

QVariant DeskScanPrices::ltpOf(const QString &symbol, const QVariant &own, bool pastDay) const
{
    // A past day skips the map, so the row's own price stands.
    std::optional<double> price = pastDay ? std::nullopt : above0(m_ltps.value(symbol.trimmed().toUpper()));
    if (!price)
        price = above0(own);
    return price ? QVariant(*price) : QVariant::fromValue(nullptr);
}

QVariant DeskScanPrices::changeOf(const QString &symbol, const QVariant &own, bool pastDay) const
{
    const QString key = symbol.trimmed().toUpper();
    // The listed change is used only beside a listed price, so both figures share one source.
    if (!pastDay && above0(m_ltps.value(key)))
        return m_changes.value(key);
    bool ok = false;
    const double change = own.toDouble(&ok);
    // Zero is a real change, but a null number also converts to 0, hence the separate test.
    return ok && !own.isNull() ? QVariant(change) : QVariant::fromValue(nullptr);
}

QVariant DeskScanPrices::moveFrom(const QString &symbol, const QVariant &own, const QVariant &base, bool pastDay) const
{
    const QVariant price = ltpOf(symbol, own, pastDay);
    bool ok = false;
    const double from = base.toDouble(&ok);
    // A base above 0 also rules out dividing by zero; 110 from 100 gives 10.
    if (price.isNull() || !ok || from <= 0)
        return QVariant::fromValue(nullptr);
    return (price.toDouble() - from) / from * 100;
}

void DeskScanPrices::read(const QList<StockModel> &stocks)
{
    QVariantMap changes;
    const QHash<QString, double> bySymbol = deskScanChanges(stocks);
    for (auto it = bySymbol.cbegin(); it != bySymbol.cend(); ++it)
        changes.insert(it.key(), it.value());
    QVariantMap ltps;
    for (const StockModel &stock : stocks) {
        const QString symbol = stock.symbol.trimmed().toUpper();
        if (!symbol.isEmpty())
            ltps.insert(symbol, stock.ltp);
    }
    if (changes == m_changes && ltps == m_ltps)
        return; // a tick that moved nothing redraws nothing
    // Both maps are replaced before the signal, so its handlers read a matching pair.
    m_changes = changes;
    m_ltps = ltps;
    Q_EMIT changesChanged();
}

} // namespace tessaron

#include "moc_deskscanprices.cpp"
