/*
 * Presents a notifier's stocks as a flat list model that a search text can narrow. Each change in
 * the notifier or its rows rebuilds the full set of rows, and the filter then picks the positions
 * to show. Views work with positions in the filtered list, which are mapped back to the full set
 * on each access. Loading and error are passed on while there are no rows, so a reload or failure
 * leaves existing rows on screen without either.
 */
#include "features/admin_holdings/holdinglist.h"

#include "core/state/gadgetlistmodel.h"
#include "core/state/modelchanges.h"
#include "features/admin_holdings/holdingform.h"
#include "market/notifiers/stocknotifier.h"

namespace tessaron {

namespace {

// A separator no search text holds, so a match never spans two fields.
constexpr QChar FieldBreak(0x1f);

} // namespace

HoldingList::HoldingList(StockNotifier &stocks, QObject *parent) : QAbstractListModel(parent), m_stocks(&stocks)
{
    // Two sources are followed: the notifier's own state and changes in its row model. The direct
    // call at the end fills the list with what is already there.
    connect(&stocks, &StateNotifier::stateChanged, this, &HoldingList::readStocks);
    GadgetListModel *rows = stocks.stockRows();
    onEveryRowChange(rows, this, [this] { readStocks(); });
    readStocks();
}

HoldingList::HoldingList(QObject *parent) : QAbstractListModel(parent) { }

bool HoldingList::loading() const
{
    // Tests the full set, not the filtered one, so a search without matches doesn't look like
    // loading.
    return m_stocks && m_stocks->loading() && m_rows.isEmpty();
}

QString HoldingList::error() const
{
    return m_stocks && m_rows.isEmpty() ? m_stocks->error() : QString();
}

void HoldingList::readStocks()
{
    // The pointer is null once the notifier is gone, and the list then becomes empty. stateChanged
    // follows the new rows because loading() and error() depend on whether there are any.
    setStocks(m_stocks ? m_stocks->stocks() : QList<StockModel>());
    Q_EMIT stateChanged();
}

void HoldingList::setStocks(const QList<StockModel> &stocks)
{
    QList<Row> rows;
    rows.reserve(stocks.size());
    for (const StockModel &stock : stocks) {
        // Having information depends on the two share counts alone: a stored 0 counts as
        // information, while a stock with just percentages or dates doesn't. The name falls back
        // to the company name when the security name is empty.
        Row row {stock, stock.securityName.isEmpty() ? stock.companyName : stock.securityName,
            stock.symbol.toLower() + FieldBreak + stock.companyName.toLower() + FieldBreak
                + stock.securityName.toLower(),
            stock.holdingPublicShares.has_value() || stock.holdingPromoterShares.has_value()};
        rows.append(std::move(row));
    }
    m_rows = std::move(rows);
    refilter();
}

void HoldingList::setSearch(const QString &text)
{
    const QString search = text.trimmed().toLower();
    // Compared after trimming and lower-casing, so going from "abc" to " ABC " doesn't reset the
    // model.
    if (search == m_search)
        return;
    m_search = search;
    refilter();
}

void HoldingList::refilter()
{
    // m_shown holds indexes into m_rows, so it has to be rebuilt whenever either the rows or the
    // search change. With matches at rows 0 and 3 it is [0, 3], and shown row 1 reads m_rows[3].
    beginResetModel();
    m_shown.clear();
    m_shown.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_search.isEmpty() || m_rows.at(i).haystack.contains(m_search))
            m_shown.append(i);
    }
    endResetModel();
    Q_EMIT countChanged();
}

QVariantMap HoldingList::draft(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return {};
    const Row &shown = m_rows.at(m_shown.at(row));
    const StockModel &stock = shown.stock;
    // A stored 0 gives "0", which keeps it apart from the empty text of an unset count.
    const auto count = [](std::optional<qint64> value) { return value ? QString::number(*value) : QString(); };
    const auto day = [](const std::optional<QString> &text) {
        const std::optional<QDate> date = HoldingForm::parseDate(text.value_or(QString()));
        return date ? date->toString(Qt::ISODate) : QString();
    };
    return {{QStringLiteral("symbol"), stock.symbol}, {QStringLiteral("hasInfo"), shown.hasInfo},
        {QStringLiteral("publicShares"), count(stock.holdingPublicShares)},
        {QStringLiteral("publicPercent"), HoldingForm::percentText(stock.holdingPublicSharePercent)},
        {QStringLiteral("promoterShares"), count(stock.holdingPromoterShares)},
        {QStringLiteral("promoterPercent"), HoldingForm::percentText(stock.holdingPromoterSharePercent)},
        {QStringLiteral("listedDate"), day(stock.holdingListedDate)},
        {QStringLiteral("unlockingDate"), day(stock.holdingUnlockingDate)}};
}

void HoldingList::retry()
{
    if (m_stocks)
        m_stocks->refresh();
}

int HoldingList::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant HoldingList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const Row &row = m_rows.at(m_shown.at(index.row()));
    switch (role) {
    case SymbolRole: return row.stock.symbol;
    case NameRole: return row.name;
    case HasInfoRole: return row.hasInfo;
    case PublicRole:
        return QStringLiteral("P: ") + HoldingForm::rowPercent(row.stock.holdingPublicSharePercent) + QLatin1Char('%');
    case PromoterRole:
        return QStringLiteral("Pr: ") + HoldingForm::rowPercent(row.stock.holdingPromoterSharePercent)
            + QLatin1Char('%');
    default: return {};
    }
}

QHash<int, QByteArray> HoldingList::roleNames() const
{
    return {{SymbolRole, "symbol"}, {NameRole, "name"}, {HasInfoRole, "hasInfo"}, {PublicRole, "publicText"},
        {PromoterRole, "promoterText"}};
}

} // namespace tessaron
