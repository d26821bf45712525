/*
 * Filters a stock list by a typed query, keeps a highlighted row within the matches, and opens the
 * picker dialog from QML. Stocks arrive from a notifier or from a row model, pass through
 * readSource and setStocks, and end in refilter, which queries and limits reach as well. The limit
 * also chooses the mode: above zero the list is a capped autocomplete, otherwise it is the full
 * picker.
 */
#include "features/scanner_kit/deskstockpicker.h"

#include "kits/interface/popuppresenter.h"
#include "market/notifiers/stocknotifier.h"

#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

namespace {
const QUrl PickerUrl(QStringLiteral("qrc:/qt/qml/Tessaron/ScannerKit/qml/desk/DeskStockPickerDialog.qml"));
}

QList<StockModel> deskMatchStocks(const QList<StockModel> &stocks, const QString &query, int limit)
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return {};
    // Two buckets keep symbol prefixes ahead of the looser matches: for "ta", TAB and then TABLE
    // come first, and BETA follows because it only contains the text.
    QList<StockModel> prefixed;
    QList<StockModel> containing;
    for (const StockModel &stock : stocks) {
        const QString symbol = stock.symbol.toLower();
        if (symbol.startsWith(q))
            prefixed.append(stock);
        else if (symbol.contains(q) || stock.companyName.toLower().contains(q)
            || stock.securityName.toLower().contains(q))
            containing.append(stock);
    }
    std::stable_sort(prefixed.begin(), prefixed.end(), [](const StockModel &a, const StockModel &b) {
        return a.symbol.size() != b.symbol.size() ? a.symbol.size() < b.symbol.size() : a.symbol < b.symbol;
    });
    // Cut only after joining, so looser matches fill just the places the prefixes leave. A limit
    // of 0 gives no rows and a negative one gives all of them.
    QList<StockModel> matches = prefixed + containing;
    if (limit >= 0 && matches.size() > limit)
        matches.resize(limit);
    return matches;
}

QList<StockModel> deskStockPickerMatches(const QList<StockModel> &stocks, const QString &query)
{
    if (!query.trimmed().isEmpty())
        return deskMatchStocks(stocks, query, -1);
    QList<StockModel> all = stocks;
    std::stable_sort(
        all.begin(), all.end(), [](const StockModel &a, const StockModel &b) { return a.symbol < b.symbol; });
    return all;
}

QString deskStockDisplayName(const StockModel &stock)
{
    if (!stock.securityName.isEmpty())
        return stock.securityName.trimmed();
    if (!stock.companyName.isEmpty())
        return stock.companyName.trimmed();
    return stock.symbol;
}

DeskStockPickerModel::DeskStockPickerModel(QObject *parent) : QObject(parent) { }

DeskStockPickerModel::~DeskStockPickerModel() = default;

StockNotifier *DeskStockPickerModel::source() const
{
    return m_source;
}

// Follows the new notifier's state and reads it at once. While a row model is set, the stocks
// still come from that model.
void DeskStockPickerModel::setSource(StockNotifier *source)
{
    if (source == m_source)
        return;
    disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &StateNotifier::stateChanged, this, &DeskStockPickerModel::readSource);
    Q_EMIT sourceChanged();
    readSource();
}

GadgetListModel *DeskStockPickerModel::stockRows() const
{
    return m_stockRows;
}

void DeskStockPickerModel::setStockRows(GadgetListModel *rows)
{
    if (rows == m_stockRows)
        return;
    // The old list's connections go first; otherwise its later changes would still trigger a
    // reread.
    for (const QMetaObject::Connection &connection : std::as_const(m_rowConnections))
        disconnect(connection);
    m_rowConnections.clear();
    m_stockRows = rows;
    if (rows) {
        const auto reread = [this] { readSource(); };
        m_rowConnections = {connect(rows, &QAbstractItemModel::modelReset, this, reread),
            connect(rows, &QAbstractItemModel::layoutChanged, this, reread),
            connect(rows, &QAbstractItemModel::rowsInserted, this, reread),
            connect(rows, &QAbstractItemModel::rowsRemoved, this, reread),
            connect(rows, &QAbstractItemModel::dataChanged, this, reread)};
    }
    Q_EMIT sourceChanged();
    readSource();
}

void DeskStockPickerModel::readSource()
{
    // The row model takes precedence over the notifier, and phase() makes the same choice so that
    // rows and phase describe one source. Without either, the list becomes empty.
    if (m_stockRows) {
        QList<StockModel> stocks;
        for (int i = 0; i < m_stockRows->count(); ++i)
            stocks.append(m_stockRows->get(i).value<StockModel>());
        setStocks(stocks);
        return;
    }
    setStocks(m_source ? m_source->stocks() : QList<StockModel>());
}

LoadPhase DeskStockPickerModel::phase() const
{
    if (!m_stockRows && m_source)
        return m_source->phase();
    return loadPhase(!m_stocks.isEmpty(), false, false);
}

void DeskStockPickerModel::setStocks(const QList<StockModel> &stocks)
{
    m_stocks = stocks;
    refilter();
}

void DeskStockPickerModel::setQuery(const QString &query)
{
    // An unchanged query stops here, so setting it again keeps the highlight where the user moved
    // it.
    if (query == m_query)
        return;
    m_query = query;
    refilter(Rows::anew);
    setHighlight(0);
    // After the rows: a view that moves to the top on a new query moves
    // over the new ones.
    Q_EMIT queryChanged();
}

void DeskStockPickerModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    // Rebuilt as a new list because crossing zero switches the matching function: a blank query
    // lists every stock without a limit and none with one.
    refilter(Rows::anew);
    Q_EMIT queryChanged();
}

void DeskStockPickerModel::refilter(Rows rows)
{
    QList<StockModel> matches
        = m_limit > 0 ? deskMatchStocks(m_stocks, m_query, m_limit) : deskStockPickerMatches(m_stocks, m_query);
    // Another query's matches are a new list: diffed against the old one, a
    // view keeps the survivors where they stood, far below its top, and an
    // emptied top shows nothing. A new list of the same query (prices, a
    // newer stock list) is diffed, so the view stays where it was.
    if (rows == Rows::anew)
        m_results.resetRows(std::move(matches));
    else
        m_results.setRows(std::move(matches));
    // A narrower list keeps the picker's highlight on its last row; the
    // autocomplete's goes back to the first.
    if (m_highlight >= m_results.size())
        setHighlight(m_limit > 0 ? 0 : std::max(0, int(m_results.size()) - 1));
    // Sent on every pass, even with an equal count, because noStocks and phase share this signal
    // and may have changed.
    Q_EMIT resultsChanged();
}

void DeskStockPickerModel::setHighlight(int highlight)
{
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    Q_EMIT highlightChanged();
}

void DeskStockPickerModel::move(int step)
{
    if (m_results.size() == 0)
        return;
    const int count = int(m_results.size());
    // The remainder of a negative number is negative in C++, hence the added count: from row 0 of
    // 5, a step of -1 gives -1, then 4, the last row. Without a limit the same step stays at 0.
    if (m_limit > 0)
        setHighlight(((m_highlight + step) % count + count) % count);
    else
        setHighlight(std::clamp(m_highlight + step, 0, count - 1));
}

void DeskStockPickerModel::highlightAt(int index)
{
    if (index >= 0 && index < m_results.size())
        setHighlight(index);
}

QVariant DeskStockPickerModel::highlighted() const
{
    // Needed because the highlight stays at 0 when there are no rows.
    if (m_highlight < 0 || m_highlight >= m_results.size())
        return {};
    return QVariant::fromValue(m_results.rows().at(m_highlight));
}

QString DeskStockPickerModel::displayName(const QVariant &stock) const
{
    return stock.canConvert<StockModel>() ? deskStockDisplayName(stock.value<StockModel>()) : QString();
}

DeskStockPickers::DeskStockPickers(QQmlEngine &engine, QObject *parent) : QObject(parent), m_engine(&engine) { }

DeskStockPickers *DeskStockPickers::create(QQmlEngine *engine, QJSEngine *)
{
    // Has no parent because the QML engine takes ownership of the singleton that its factory
    // returns.
    return new DeskStockPickers(*engine);
}

QJSValue DeskStockPickers::showDeskStockPicker(QQuickItem *context, const QString &title)
{
    // The engine is held weakly; once it is gone the caller gets undefined instead of a promise.
    if (!m_engine)
        return {};
    return presentPopup(*m_engine, context, PickerUrl, "present", {title}, u"DeskStockPickers");
}

} // namespace tessaron

#include "moc_deskstockpicker.cpp"
