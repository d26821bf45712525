/*
 * Builds the state of the desktop sector page in two stages. recompute() reads the subscribed
 * stocks, indices and rankings, picks the shown index, and fills the selector, the summary and
 * each board's movers or error. It ends in showBoards(), which sorts the movers it holds into
 * table rows, describes each board's columns and emits changed(). Choices that alter the data go
 * through recompute(), while widths, header taps and the selected symbol need only showBoards().
 * The desksector functions hold the page's rules apart from the model's state.
 */
#include "features/home/desklivesector.h"

#include "features/home/desktoptraders.h"
#include "features/home/sectorrankings.h"
#include "kits/desk/deskformat.h"
#include "market/models/marketasof.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QHash>

#include <qcoroqmltask.h>

namespace tessaron {

namespace {

// Gives an empty list both before the subscription is taken and while the stream has no value yet,
// so callers need no separate check.
QList<MarketIndexModel> latestIndices(const ProviderSubscription<MarketIndexListStream> &stream)
{
    return stream ? stream->latest().value_or(QList<MarketIndexModel>()) : QList<MarketIndexModel>();
}

// Zero and negative values count as "no figure" and show the placeholder. The caller formats the
// text beforehand, so the formatter runs for those values too.
QString figureOr(double value, const QString &text)
{
    return value > 0 ? text : DeskFormat::placeholder;
}

} // namespace

namespace desksector {

bool inspectorOn(double pageWidth)
{
    // Both tests must hold, so the view turns on from 1430: 1430 - 670 leaves exactly 760 for the
    // boards, while 1429 leaves 759.
    return pageWidth >= 1180 && pageWidth - 670 >= 760;
}

QString sortLabel(SectorSortOption option)
{
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when an option is added. Until it gets a label the option would show an empty string.
    switch (option) {
    case SectorSortOption::changeHighest: return QStringLiteral("Biggest rise");
    case SectorSortOption::changeLowest: return QStringLiteral("Biggest fall");
    case SectorSortOption::turnoverHighest: return QStringLiteral("Most turnover");
    case SectorSortOption::turnoverLowest: return QStringLiteral("Least turnover");
    case SectorSortOption::volumeHighest: return QStringLiteral("Most volume");
    case SectorSortOption::volumeLowest: return QStringLiteral("Least volume");
    }
    return {};
}

BoardColumns boardColumns(Board board, double width)
{
    using F = DeskMarketColumn;
    // fields and widths are parallel lists, so each append to one needs its match in the other.
    // Their order is also what tapColumn() and sortIndex count by.
    BoardColumns columns {{F::symbol, F::ltp}, {0, 84}};
    // A gainers panel 404 wide leaves 404 - 24 = 380 and gets the change column, making four
    // fields; at 403 it has three.
    if ((board == Board::gainers || board == Board::losers) && width - 24 >= 380) {
        columns.fields.append(F::ch);
        columns.widths.append(70);
    }
    columns.fields.append(F::chPct);
    columns.widths.append(74);
    if (board == Board::turnover) {
        columns.fields.append(F::turnover);
        columns.widths.append(84);
    } else if (board == Board::volume) {
        columns.fields.append(F::volume);
        columns.widths.append(80);
    }
    return columns;
}

DeskStockListSource::Sort startSort(Board board)
{
    // The second value is the ascending flag: only the losers start with the lowest figure first.
    switch (board) {
    case Board::gainers: return {int(DeskMarketColumn::chPct), false};
    case Board::losers: return {int(DeskMarketColumn::chPct), true};
    case Board::turnover: return {int(DeskMarketColumn::turnover), false};
    case Board::volume: return {int(DeskMarketColumn::volume), false};
    }
    return {};
}

QList<DeskStockRow> boardRows(const QList<StockModel> &stocks, Board board, const DeskStockListSource::Sort &sort)
{
    // The start order is passed as the ranking and `sort` as the display order, so a row keeps its
    // rank number when the user sorts by another column.
    QList<DeskStockRow> rows = DeskStockListSource::sortedRows(stocks, startSort(board), sort);
    for (DeskStockRow &row : rows) {
        // The name the Stock cell's tooltip shows.
        if (row.companyName.trimmed().isEmpty())
            row.companyName = row.securityName;
    }
    return rows;
}

QString shownName(const std::optional<MarketIndexModel> &index)
{
    if (!index || sectordata::isNepseIndex(*index))
        return QStringLiteral("NEPSE");
    return deskSectorName(index->index);
}

// Counts breadth and sums over the scoped stocks in one pass, then lets the index's own figures
// replace the sums. The turnover comes in already worked out by the caller.
QVariantMap summary(const MarketIndexModel &index, const QList<StockModel> &scoped, double turnover)
{
    // Up and down by the change's sign itself, however small.
    int up = 0;
    int down = 0;
    double volume = 0;
    double trades = 0;
    for (const StockModel &stock : scoped) {
        up += stock.change > 0 ? 1 : 0;
        down += stock.change < 0 ? 1 : 0;
        volume += double(stock.totalTradeQuantity);
        trades += stock.totalTrades ? double(*stock.totalTrades) : 0;
    }
    // The index's own figure wins only when it is above 0; a 0 there means the sum over the stocks
    // stays.
    if (index.volume > 0)
        volume = index.volume;
    if (index.transactions > 0)
        trades = index.transactions;
    // The flat count is what remains, so the three always add up to the stocks: 10 scoped with 6
    // up and 3 down give 1 flat.
    return {{QStringLiteral("value"), DeskFormat::price(index.currentValue)}, {QStringLiteral("change"), index.change},
        {QStringLiteral("perChange"), index.perChange},
        {QStringLiteral("turnover"), figureOr(turnover, DeskFormat::rupees(turnover))},
        {QStringLiteral("volume"), figureOr(volume, DeskFormat::compact(volume))},
        {QStringLiteral("trades"), figureOr(trades, DeskFormat::whole(trades))},
        {QStringLiteral("stocks"), int(scoped.size())}, {QStringLiteral("up"), up}, {QStringLiteral("down"), down},
        {QStringLiteral("flat"), int(scoped.size()) - up - down}};
}

} // namespace desksector

DeskLiveSectorModel::DeskLiveSectorModel(QObject *parent) : SectorPageSource(parent)
{
    // recompute() resets the sorts only when the name changes, and m_name already starts as
    // "NEPSE". Without this loop the first NEPSE view would keep default-built sorts.
    for (int board = 0; board < desksector::BoardCount; ++board)
        m_sorts[std::size_t(board)] = desksector::startSort(desksector::Board(board));
}

DeskLiveSectorModel::~DeskLiveSectorModel() = default;

void DeskLiveSectorModel::setSortOption(int option)
{
    // A number outside the options is ignored, not clamped, so the cast below yields only a listed
    // option.
    if (option < 0 || option >= sectorSortOptions().size() || option == int(m_sortOption))
        return;
    m_sortOption = SectorSortOption(option);
    recompute();
}

QVariantList DeskLiveSectorModel::sortOptions()
{
    QVariantList options;
    for (SectorSortOption option : sectorSortOptions()) {
        options.append(QVariantMap {
            {QStringLiteral("value"), int(option)}, {QStringLiteral("label"), desksector::sortLabel(option)}});
    }
    return options;
}

void DeskLiveSectorModel::setPageWidth(double width)
{
    if (width == m_pageWidth)
        return;
    m_pageWidth = width;
    // The page width only decides whether the inspector is on, and with it the shown symbol, so
    // the movers need not be gathered again.
    showBoards();
}

void DeskLiveSectorModel::setBoardWidth(double width)
{
    if (width == m_boardWidth)
        return;
    m_boardWidth = width;
    // The width can add or drop the change column, which also moves the sort index; the movers
    // themselves stay as they are.
    showBoards();
}

void DeskLiveSectorModel::setSelectedSymbol(const QString &symbol)
{
    if (symbol == m_selectedSymbol)
        return;
    m_selectedSymbol = symbol;
    showBoards();
}

void DeskLiveSectorModel::select(int position)
{
    if (position < 0 || position >= m_entries.size())
        return;
    // The position refers to m_entries as the last recompute() ordered it. The entry is a
    // reference into that list, so it is read before recompute() replaces the list.
    const MarketIndexModel &entry = m_entries.at(position);
    // NEPSE is stored as no id at all. The rest of the model reads an empty m_selectedId as the
    // whole market.
    m_selectedId = sectordata::isNepseIndex(entry) ? std::nullopt : std::optional<qint64>(entry.id);
    m_selectedSymbol.clear();
    recompute();
}

void DeskLiveSectorModel::recompute()
{
    // Setters can run before the stocks are subscribed. Their choice is already stored by then and
    // takes effect at the next run.
    if (!m_stocks)
        return;
    const StockNotifier::State &state = m_stocks->state();
    const std::optional<QList<StockModel>> stocks = state.data();
    // Only the ApiError branch gives true. The boards look at this after the stocks, so an error
    // is shown only when there is no list to show.
    const bool failed = state.when([] { return false; }, [] { return false; },
        [](const QList<StockModel> &) { return false; }, [](const ApiError &) { return true; });
    const QList<StockModel> all = stocks.value_or(QList<StockModel>());

    const QList<MarketIndexModel> indices = latestIndices(m_indices);
    m_entries = sectordata::selectorIndices(indices, latestIndices(m_sectors), m_sortOption);
    const std::optional<MarketIndexModel> shown = shownEntry(indices, m_entries, m_selectedId);
    const QString name = desksector::shownName(shown);
    // Compared by name, so a live update of the same index keeps the sorts the user has tapped.
    if (name != m_name) {
        // Another index: every board's table starts again.
        m_name = name;
        for (int board = 0; board < desksector::BoardCount; ++board)
            m_sorts[std::size_t(board)] = desksector::startSort(desksector::Board(board));
    }

    // Only a chosen sector asks for server rankings; the whole market passes none. This runs ahead
    // of the ranking() calls below, so that they answer for the sector now shown.
    rankSector(shown && m_selectedId ? sectordata::topTradersSectorForIndex(*shown) : std::nullopt);

    // The shown index's own time comes first. The NEPSE index and the market summary fill in when
    // it has none, and with neither the text is empty.
    std::optional<QString> asOf = shown ? marketAsOf(&*shown, std::nullopt) : std::nullopt;
    if (!asOf)
        asOf = marketAsOf(nepseIndexIn(indices), m_summaries ? m_summaries->latest() : std::nullopt);
    m_asOf = asOf.value_or(QString());

    m_selector.clear();
    for (const MarketIndexModel &entry : std::as_const(m_entries)) {
        const bool nepse = sectordata::isNepseIndex(entry);
        m_selector.append(
            QVariantMap {{QStringLiteral("label"), nepse ? QStringLiteral("NEPSE") : deskSectorName(entry.index)},
                {QStringLiteral("percent"), entry.perChange},
                {QStringLiteral("selected"), nepse ? !m_selectedId : m_selectedId == entry.id}});
    }

    const QList<StockModel> scoped = sectordata::filterByIndex(all, m_selectedId);
    QList<RankingEntry> turnoverRanking;
    // 2 is the turnover board's place in the page order. Its ranking also feeds the summary's
    // turnover.
    if (const SectorRankingsNotifier *turnover = ranking(2))
        turnoverRanking = turnover->value().value_or(QList<RankingEntry>());
    m_summary = shown
        ? desksector::summary(*shown, scoped, sectordata::summaryTurnover(*shown, all, m_selectedId, turnoverRanking))
        : QVariantMap();
    // Stocks that did not come are no count of 0 stocks.
    if (shown)
        m_summary.insert(QStringLiteral("counted"), stocks.has_value());

    for (int board = 0; board < desksector::BoardCount; ++board) {
        const auto at = std::size_t(board);
        // Both are cleared first, so a board left with neither movers nor an error reads as
        // loading in showBoards().
        m_listed[at].reset();
        m_errors[at].clear();
        if (const SectorRankingsNotifier *listed = ranking(board)) {
            // A failed reload keeps the list already fetched.
            if (const std::optional<QList<RankingEntry>> &entries = listed->value()) {
                QList<StockModel> movers;
                for (const RankingEntry &entry : *entries)
                    movers.append(desktraders::stockOf(entry));
                m_listed[at] = movers;
            } else if (!listed->loading() && !listed->error().isEmpty()) {
                m_errors[at] = listed->error();
            }
        } else if (stocks) {
            m_listed[at] = localList(board, all, m_selectedId);
        } else if (failed) {
            m_errors[at] = m_stocks->error();
        }
    }
    showBoards();
}

// Rebuilds everything the tables show from m_listed, m_errors and m_sorts without fetching or
// filtering again. It is the one place in these methods that emits changed(), so each path that
// alters visible state has to end here.
void DeskLiveSectorModel::showBoards()
{
    m_boards.clear();
    QString first;
    bool selectedListed = false;
    for (int board = 0; board < desksector::BoardCount; ++board) {
        const auto at = std::size_t(board);
        const auto kind = desksector::Board(board);
        const desksector::BoardColumns columns = desksector::boardColumns(kind, m_boardWidth);
        const DeskStockListSource::Sort &sort = m_sorts[at];
        m_rows[at].setRows(m_listed[at] ? desksector::boardRows(*m_listed[at], kind, sort) : QList<DeskStockRow>());
        for (const DeskStockRow &row : m_rows[at].rows())
            selectedListed = selectedListed || (!m_selectedSymbol.isEmpty() && row.symbol == m_selectedSymbol);
        // Takes the top row of the first board that has rows, in page order. It follows the sort
        // in use, so a header tap can change it.
        if (first.isEmpty() && !m_rows[at].rows().isEmpty())
            first = m_rows[at].rows().first().symbol;
        QVariantList fields;
        QVariantList widths;
        for (qsizetype i = 0; i < columns.fields.size(); ++i) {
            fields.append(int(columns.fields.at(i)));
            widths.append(columns.widths.at(i));
        }
        // The sorted column may have been dropped by a narrower panel, and indexOf then gives -1.
        // The sort itself is kept and applies to the rows all the same.
        const qsizetype sorted = sort.key < 0 ? -1 : columns.fields.indexOf(DeskMarketColumn(sort.key));
        m_boards.append(QVariantMap {{QStringLiteral("state"),
                                         m_listed[at]                 ? QStringLiteral("rows")
                                             : m_errors[at].isEmpty() ? QStringLiteral("loading")
                                                                      : QStringLiteral("error")},
            {QStringLiteral("count"), int(m_rows[at].rows().size())}, {QStringLiteral("fields"), fields},
            {QStringLiteral("widths"), widths},
            {QStringLiteral("sortIndex"),
                sort.key < 0      ? 0
                    : sorted >= 0 ? int(sorted) + 1
                                  : -1},
            {QStringLiteral("ascending"), sort.ascending}});
    }
    // The selection wins if any board lists it; otherwise the inspector falls back to the first
    // stock, and without an inspector nothing is shown. m_selectedSymbol is left alone, so the
    // selection returns once a board lists it again.
    m_shownSymbol = selectedListed ? m_selectedSymbol : inspector() ? first : QString();
    Q_EMIT changed();
}

void DeskLiveSectorModel::tapColumn(int board, int index)
{
    if (board < 0 || board >= desksector::BoardCount)
        return;
    const auto at = std::size_t(board);
    const desksector::BoardColumns columns = desksector::boardColumns(desksector::Board(board), m_boardWidth);
    // -1 stands for "#". Index 2 maps to fields.at(1), the LTP column, and an index past the last
    // field is ignored.
    int key = -1;
    if (index > 0 && index - 1 < columns.fields.size())
        key = int(columns.fields.at(index - 1));
    else if (index != 0)
        return;
    DeskStockListSource::Sort &sort = m_sorts[at];
    // A second tap on the same column flips its direction. A new column starts ascending only for
    // "#" and the symbol, so that figures open with the highest first.
    if (key == sort.key)
        sort.ascending = !sort.ascending;
    else
        sort = {key, key < 0 || key == int(DeskMarketColumn::symbol)};
    showBoards();
}

QCoro::QmlTask DeskLiveSectorModel::refresh()
{
    return refreshInputs();
}

} // namespace tessaron

#include "moc_desklivesector.cpp"
