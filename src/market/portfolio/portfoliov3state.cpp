/*
 * Holds the portfolio screens' state as a chain of notifiers, each recomputing when one before it
 * emits changed. The portfolio list and the selection give the active portfolio, which decides
 * whose transactions are watched; the transactions decide which closing prices are fetched.
 * PortfolioV3Holdings joins these with live quotes, settings, filter, sort and range, and derives
 * every figure from them in one pass. Listeners are replaced when the portfolio changes, and price
 * runs carry a generation number, so late answers for an earlier state are dropped.
 */
#include "market/portfolio/portfoliov3state.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/errors/appexception.h"
#include "core/firebase/listenerregistration.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restrequest.h"
#include "core/storage/boxstore.h"
#include "market/notifiers/stocknotifier.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/utils/ondemandjson.h"

#include <QJsonValue>
#include <QSet>

#include <algorithm>

namespace tessaron {

namespace {

// A double that Decimal can't take becomes zero, and price() treats a zero last price as no quote
// at all.
Decimal decimalOf(double value)
{
    return Decimal::fromDouble(value).value_or(Decimal());
}

} // namespace

// ---- Portfolios, selection, the active portfolio

PortfolioListNotifier::PortfolioListNotifier(PortfolioV3Repository &repository, QObject *parent) : QObject(parent)
{
    m_registration = std::make_unique<ListenerRegistration>(repository.watchPortfolios(
        [this](const QList<Portfolio> &list) {
            // An empty list counts as a value too: m_hasValue separates "no portfolios" from "not
            // read yet".
            m_list = list;
            m_hasValue = true;
            m_error.clear();
            Q_EMIT changed();
        },
        [this](const QString &error) {
            AppLogger::w(QStringLiteral("Portfolio list failed"), error);
            // The list and m_hasValue stay as they are, so a failure after a good snapshot leaves
            // the last portfolios available beside the error.
            m_error = error;
            Q_EMIT changed();
        }));
}

PortfolioListNotifier::~PortfolioListNotifier() = default;

void SelectedPortfolioNotifier::select(std::optional<QString> id)
{
    // Selecting the same id again emits nothing, which spares the whole chain behind it a
    // recomputation.
    if (id == m_id)
        return;
    m_id = std::move(id);
    Q_EMIT changed();
}

ActivePortfolio::ActivePortfolio(PortfolioListNotifier &list, SelectedPortfolioNotifier &selection, QObject *parent)
    : QObject(parent), m_list(list), m_selection(selection)
{
    connect(&list, &PortfolioListNotifier::changed, this, &ActivePortfolio::recompute);
    connect(&selection, &SelectedPortfolioNotifier::changed, this, &ActivePortfolio::recompute);
    // Set directly and not through recompute, so the first state is in place without a signal from
    // the constructor.
    m_portfolio = choose(m_list.portfolios(), m_selection.id());
    m_listed = m_list.hasValue();
}

// The selected id wins, then the default, then the first in the list. With A as default and B
// listed, selecting B gives B, while a selected id that is no longer listed falls back to A. Only
// an empty list gives none.
std::optional<Portfolio> ActivePortfolio::choose(const QList<Portfolio> &list, const std::optional<QString> &selected)
{
    if (list.isEmpty())
        return std::nullopt;
    if (selected) {
        for (const Portfolio &portfolio : list)
            if (portfolio.id == *selected)
                return portfolio;
    }
    for (const Portfolio &portfolio : list)
        if (portfolio.isDefault)
            return portfolio;
    return list.first();
}

void ActivePortfolio::recompute()
{
    std::optional<Portfolio> next = choose(m_list.portfolios(), m_selection.id());
    const bool listed = m_list.hasValue();
    // Whole portfolios are compared, so a rename or a new colour is passed on as well. The listed
    // flag has to be compared too: when the first snapshot is empty the portfolio stays none, and
    // only the flag tells followers that loading is over.
    if (next == m_portfolio && listed == m_listed)
        return;
    m_portfolio = std::move(next);
    m_listed = listed;
    Q_EMIT changed();
}

// ---- Transactions

ActiveTransactionsNotifier::ActiveTransactionsNotifier(
    ActivePortfolio &active, PortfolioV3Repository &repository, QObject *parent)
    : QObject(parent), m_active(active), m_repository(repository)
{
    connect(&active, &ActivePortfolio::changed, this, &ActiveTransactionsNotifier::follow);
    // Run once by hand, because the active portfolio may already be known and would then send no
    // signal for it.
    follow();
}

ActiveTransactionsNotifier::~ActiveTransactionsNotifier() = default;

// Starts over for another portfolio: the old listener goes first, then the state is one of three,
// namely not known yet, no portfolio, or a portfolio whose transactions are being watched. Each
// way out emits changed after its flags are set.
void ActiveTransactionsNotifier::follow()
{
    const std::optional<Portfolio> &portfolio = m_active.portfolio();
    const std::optional<QString> id = portfolio ? std::optional(portfolio->id) : std::nullopt;
    if (m_following && id == m_portfolioId && m_listed == m_active.listed())
        return; // a rename or a colour: the same transactions
    m_following = true;
    m_portfolioId = id;
    m_listed = m_active.listed();
    // Dropped before anything else is announced, so the former portfolio's listener can't fill the
    // list under the new id.
    m_registration.reset();
    m_error.clear();
    if (!m_listed) {
        // Which portfolio is not known yet: loading, not empty.
        m_loading = true;
        m_hasValue = false;
        Q_EMIT changed();
        return;
    }
    if (!id) {
        // No portfolio: one empty list, at once.
        m_list.clear();
        m_loading = false;
        m_hasValue = true;
        Q_EMIT changed();
        return;
    }
    m_loading = true;
    // The list itself is not cleared here, so until the first snapshot it may hold the former
    // portfolio's transactions; m_hasValue is what tells a reader whether it belongs to this one.
    m_hasValue = false;
    // Sent before the listener is registered, so followers see the loading state ahead of any list
    // or error.
    Q_EMIT changed();
    m_registration = std::make_unique<ListenerRegistration>(m_repository.watchTransactions(
        *id,
        [this](const QList<StockTransaction> &list) {
            m_list = list;
            m_loading = false;
            m_hasValue = true;
            m_error.clear();
            Q_EMIT changed();
        },
        [this](const QString &error) {
            AppLogger::w(QStringLiteral("Portfolio transactions failed"), error);
            m_error = error;
            // An error ends the loading as well. A list already read for this portfolio is kept
            // beside it.
            m_loading = false;
            // The list still held is another portfolio's: nothing of this one's is.
            if (!m_hasValue)
                m_list.clear();
            Q_EMIT changed();
        }));
}

QList<StockTransaction> ActiveTransactionsNotifier::forSymbol(const QString &symbol) const
{
    QList<StockTransaction> found;
    for (const StockTransaction &transaction : m_list)
        if (transaction.symbol == symbol)
            found.append(transaction);
    // Newest first, the reverse of the order the repository delivers. Transactions of the same
    // date keep the order they have in m_list.
    std::stable_sort(found.begin(), found.end(),
        [](const StockTransaction &a, const StockTransaction &b) { return a.date > b.date; });
    return found;
}

// ---- Closes

PortfolioClosesNotifier::PortfolioClosesNotifier(
    ActiveTransactionsNotifier &transactions, RestClient &rest, QObject *parent)
    : QObject(parent), m_transactions(transactions), m_rest(rest)
{
    connect(&transactions, &ActiveTransactionsNotifier::changed, this, &PortfolioClosesNotifier::restart);
    restart();
}

PortfolioClosesNotifier::~PortfolioClosesNotifier()
{
    ++*m_generation; // a run in flight ends without touching this
}

// Every change of the transactions starts a fresh run and outdates the one in flight. The symbols
// are made distinct in order of first appearance: a ledger of A, B, A asks for A and B.
void PortfolioClosesNotifier::restart()
{
    // Raised before the empty check, so that a ledger that has just become empty also stops an
    // older run from storing its closes.
    const quint64 generation = ++*m_generation;
    QStringList symbols;
    QSet<QString> seen;
    for (const StockTransaction &transaction : m_transactions.transactions()) {
        if (!seen.contains(transaction.symbol)) {
            seen.insert(transaction.symbol);
            symbols.append(transaction.symbol);
        }
    }
    m_error.clear();
    if (symbols.isEmpty()) {
        // An empty table rather than none: it says the closes are loaded and there are none.
        m_closes = QHash<QString, DayCloses>();
        m_series = ClosesBySymbol();
        m_lastCloses.clear();
        m_missing.clear();
        m_loading = false;
        Q_EMIT changed();
        return;
    }
    m_loading = true;
    Q_EMIT changed();
    run(generation, symbols);
}

// Reads the closes one symbol after another and stores them together at the end. The notifier may
// be destroyed during a wait, so the loop works only on locals and parameters, and members are
// touched again only after the last generation check.
QCoro::Task<> PortfolioClosesNotifier::run(quint64 generation, QStringList symbols)
{
    const std::shared_ptr<quint64> current = m_generation;
    RestClient &rest = m_rest;
    // What the run before read: a symbol that fails now keeps it.
    const QHash<QString, DayCloses> before = m_closes.value_or(QHash<QString, DayCloses>());
    QHash<QString, DayCloses> closes;
    QStringList failed;
    QStringList missing;
    for (const QString &symbol : symbols) {
        std::optional<DayCloses> one;
        try {
            DayCloses read = co_await fetchCloses(rest, symbol);
            one = std::move(read);
        } catch (const std::exception &) {
            AppLogger::w(
                QStringLiteral("Closes of ") + symbol + QStringLiteral(" failed"), errorText(std::current_exception()));
        }
        // Checked after a failure as well as after a success, and before the result is used.
        if (*current != generation)
            co_return; // a newer run replaces this one, or the notifier has gone
        if (one) {
            closes.insert(symbol, std::move(*one));
            continue;
        }
        // A failed symbol falls back to the closes of the run before and counts as missing only
        // when there are none. The new table is built from the current symbols alone, so those no
        // longer in the ledger drop out.
        failed.append(symbol);
        if (const auto kept = before.constFind(symbol); kept != before.constEnd())
            closes.insert(symbol, *kept);
        else
            missing.append(symbol);
    }
    ClosesBySymbol series;
    for (auto it = closes.cbegin(); it != closes.cend(); ++it)
        series.insert(it.key(), closeSeriesFromDayKeys(it.value()));
    // Both the series and the last closes are made from the table before the next line moves it
    // away.
    m_lastCloses = lastClosesOf(closes);
    m_closes = std::move(closes);
    m_series = std::move(series);
    m_missing = std::move(missing);
    const QString named = failed.join(QStringLiteral(", "));
    // If B fails but was read before, the message says its older prices are shown. If C fails and
    // was never read, the other wording is used, and it names every symbol that failed in this
    // run.
    if (failed.isEmpty())
        m_error.clear();
    else if (m_missing.isEmpty())
        m_error = QStringLiteral("Could not update the prices of %1; the ones read before are shown.").arg(named);
    else
        m_error = QStringLiteral("Could not load the prices of %1.").arg(named);
    m_loading = false;
    Q_EMIT changed();
}

QCoro::Task<DayCloses> PortfolioClosesNotifier::fetchCloses(RestClient &rest, QString symbol)
{
    // Shared with the reading, which may run on the decoding worker.
    const auto read = std::make_shared<std::optional<DayCloses>>();
    RestRequest request;
    // A symbol from a file or the depository is one path segment, whatever it holds.
    request.path = QStringLiteral("/api/price-history/by-symbol/") + restPathSegment(symbol);
    request.query = {{QStringLiteral("size"), QString::number(HistorySize)}};
    // The return value doesn't tell whether the decoding worked; an unreadable body shows as an
    // empty optional, which is tested after the reply.
    request.readBody = [read](QByteArrayView body) {
        *read = decodeCloses(body);
        return true;
    };
    QCoro::Task<RestResponse> call = rest.send(std::move(request));
    const RestResponse response = co_await std::move(call);
    // The status comes first, so an error reply is reported by its code and not as an unreadable
    // body.
    if (response.statusCode != 200)
        throw AppException::fromStatusCode(response.statusCode);
    if (!*read)
        throw AppException::ofKind(AppExceptionKind::server, response.statusCode);
    co_return std::move(**read);
}

// Gives nullopt when the body isn't an object, has no "content" array or makes the parser throw.
// An empty array is a valid answer and gives an empty table, so the symbol doesn't count as
// failed.
std::optional<DayCloses> PortfolioClosesNotifier::decodeCloses(QByteArrayView body)
{
    namespace oj = ondemandjson;
    std::optional<DayCloses> result;
    try {
        oj::readReply(body, [&](oj::Document &document) {
            oj::od::object root;
            if (document.root().get_object().get(root) != simdjson::SUCCESS)
                return;
            for (oj::od::field field : root) {
                if (!oj::keyIs(field, "content"))
                    continue;
                oj::od::array rows;
                if (field.value().get_array().get(rows) != simdjson::SUCCESS)
                    return;
                DayCloses closes;
                for (oj::od::value row : rows) {
                    oj::od::object object;
                    // A row that isn't an object is skipped, and the rows after it are still read.
                    if (row.get_object().get(object) != simdjson::SUCCESS)
                        continue;
                    std::optional<QString> day;
                    std::optional<Decimal> close;
                    for (oj::od::field cell : object) {
                        const std::string_view key = oj::keyOf(cell);
                        oj::od::value value = cell.value();
                        if (key == "date") {
                            if (value.is_null())
                                continue;
                            // A date that isn't a string is taken by its raw text. Raw tokens can
                            // carry trailing white space, hence the trimming here and for the
                            // close.
                            std::string_view text;
                            if (value.type() == oj::od::json_type::string)
                                text = oj::stringOf(value);
                            else
                                text = value.raw_json_token();
                            const QString date = QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
                            // Keeps what stands before the "T" of a date with a time; a text
                            // without a "T" stays whole.
                            day = date.section(QLatin1Char('T'), 0, 0);
                        } else if (key == "close") {
                            if (value.type() != oj::od::json_type::number)
                                continue;
                            // Read from the number's own text, so a price such as 512.35 reaches
                            // Decimal without being rounded through a double.
                            const std::string_view raw = value.raw_json_token();
                            close
                                = Decimal::fromString(QString::fromLatin1(raw.data(), qsizetype(raw.size())).trimmed());
                        }
                    }
                    // Both cells are needed: a row with a null date or a close that isn't a number
                    // adds nothing.
                    if (day && close)
                        closes.insert(*day, *close);
                }
                result = std::move(closes);
            }
        });
    } catch (const std::exception &) {
        // Rows collected before the exception are dropped too, so a broken reply never passes for
        // a short history.
        return std::nullopt;
    }
    return result;
}

QHash<QString, Decimal> PortfolioClosesNotifier::lastClosesOf(const QHash<QString, DayCloses> &closes)
{
    QHash<QString, Decimal> last;
    for (auto it = closes.cbegin(); it != closes.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // The table isn't assumed to be in order, so every day is looked at. Keys are compared as
        // text, which follows the calendar for dates written year first with fixed widths.
        auto latest = it.value().cbegin();
        for (auto day = it.value().cbegin(); day != it.value().cend(); ++day)
            if (day.key() > latest.key())
                latest = day;
        // If the latest close isn't above zero the symbol is left out; no earlier day is tried in
        // its place.
        if (latest.value() > Decimal())
            last.insert(it.key(), latest.value());
    }
    return last;
}

// ---- Settings, filter, sort, range

CalculationSettingsNotifier::CalculationSettingsNotifier(BoxStore &boxes, QObject *parent)
    : QObject(parent), m_boxes(boxes)
{
    // With the box closed the settings keep their initial values. A stored value that isn't a
    // string is handed on as none.
    if (boxes.isBoxOpen(QLatin1String(Box))) {
        const auto stored = boxes.get(QLatin1String(Box), QLatin1String(CalculationSettings::StoreKey));
        m_settings = CalculationSettings::fromStoredText(
            stored && stored->isString() ? std::optional(stored->toString()) : std::nullopt);
    }
}

QCoro::Task<> CalculationSettingsNotifier::update(CalculationSettings settings)
{
    BoxStore &boxes = m_boxes;
    // The new settings are in force and announced before the write, so the screen doesn't wait for
    // storage. A write that fails reaches the caller, but the settings stay changed.
    if (!(settings == m_settings)) {
        m_settings = settings;
        Q_EMIT changed();
    }
    // Without an open box the change holds in memory only. From here on only the parameter and the
    // local reference are used, not the notifier's members.
    if (!boxes.isBoxOpen(QLatin1String(Box)))
        co_return;
    const QJsonValue text(settings.toStoredText());
    co_await boxes.put(QLatin1String(Box), QLatin1String(CalculationSettings::StoreKey), text);
}

QString holdingFilterLabel(HoldingFilter filter)
{
    switch (filter) {
    case HoldingFilter::All: return QStringLiteral("All");
    case HoldingFilter::AllSoldHidden: return QStringLiteral("All (Sold hidden)");
    case HoldingFilter::Holding: return QStringLiteral("Holding");
    case HoldingFilter::Sold: return QStringLiteral("Sold");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString holdingSortLabel(HoldingSort sort)
{
    switch (sort) {
    case HoldingSort::Value: return QStringLiteral("Value");
    case HoldingSort::Pnl: return QStringLiteral("Profit");
    case HoldingSort::TodaysMove: return QStringLiteral("Today's move");
    case HoldingSort::Name: return QStringLiteral("Name");
    case HoldingSort::Units: return QStringLiteral("Units");
    }
    return {};
}

void HoldingViewNotifier::setFilter(HoldingFilter filter)
{
    // The same choice again emits nothing, which matters because each signal from here makes
    // PortfolioV3Holdings recompute everything. The setters below follow the same rule.
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT changed();
}

void HoldingViewNotifier::setSort(HoldingSort sort)
{
    if (sort == m_sort)
        return;
    m_sort = sort;
    Q_EMIT changed();
}

void HistoryRangeNotifier::setRange(HistoryRange range)
{
    if (range == m_range)
        return;
    m_range = range;
    Q_EMIT changed();
}

// ---- Holdings and what derives from them

PortfolioV3Holdings::PortfolioV3Holdings(ActiveTransactionsNotifier &transactions, StockNotifier &stocks,
    PortfolioClosesNotifier &closes, CalculationSettingsNotifier &settings, HoldingViewNotifier &view,
    HistoryRangeNotifier &range, Clock &clock, QObject *parent)
    : QObject(parent),
      m_transactions(transactions),
      m_stocks(stocks),
      m_closes(closes),
      m_settings(settings),
      m_view(view),
      m_range(range),
      m_clock(clock)
{
    // All six sources lead to the same full recomputation, so no figure can be left behind on an
    // older input.
    connect(&transactions, &ActiveTransactionsNotifier::changed, this, &PortfolioV3Holdings::recompute);
    connect(&stocks, &StockNotifier::stateChanged, this, &PortfolioV3Holdings::recompute);
    connect(&closes, &PortfolioClosesNotifier::changed, this, &PortfolioV3Holdings::recompute);
    connect(&settings, &CalculationSettingsNotifier::changed, this, &PortfolioV3Holdings::recompute);
    connect(&view, &HoldingViewNotifier::changed, this, &PortfolioV3Holdings::recompute);
    connect(&range, &HistoryRangeNotifier::changed, this, &PortfolioV3Holdings::recompute);
    recompute();
}

bool PortfolioV3Holdings::historyLoading() const
{
    return m_closes.loading();
}

// Takes only the stocks that the transactions name. A symbol the market list doesn't have gets no
// entry, which later code tells apart from an entry with a zero price.
LiveQuotes PortfolioV3Holdings::quotesOf(const StockNotifier &stocks, const QList<StockTransaction> &transactions)
{
    QSet<QString> named;
    for (const StockTransaction &transaction : transactions)
        named.insert(transaction.symbol);
    LiveQuotes quotes;
    // A const list: a loop over the returned one would copy every stock first.
    const QList<StockModel> listed = stocks.stocks();
    for (const StockModel &stock : listed)
        if (named.contains(stock.symbol))
            quotes.insert(stock.symbol,
                {decimalOf(stock.ltp), decimalOf(stock.change), decimalOf(stock.changePercent), stock.sectorName});
    return quotes;
}

// Prices each derived holding from the best source there is: a live quote above zero, else the
// last close above zero, else it stays as derived. A quote of 0 with a last close of 480 therefore
// gives 480.
QList<Holding> PortfolioV3Holdings::price(const QList<StockTransaction> &transactions, const LiveQuotes &live,
    const QHash<QString, Decimal> &lastCloses, const CalculationSettings &settings)
{
    QList<Holding> holdings;
    for (const Holding &derived : HoldingEngine::deriveAll(transactions)) {
        Holding holding = derived.withSettings(settings);
        const auto quote = live.constFind(holding.symbol);
        if (quote != live.constEnd() && quote->ltp > Decimal()) {
            holding = holding.withLivePrice(quote->ltp, quote->change, quote->changePercent);
        } else if (const auto close = lastCloses.constFind(holding.symbol);
                   close != lastCloses.constEnd() && *close > Decimal()) {
            // A close says nothing about today's move, so both change figures are zero.
            holding = holding.withLivePrice(*close, Decimal(), Decimal(), true);
        }
        holdings.append(std::move(holding));
    }
    // Open holdings come before closed ones whatever their value, then the higher value first;
    // ties keep the engine's order.
    std::stable_sort(holdings.begin(), holdings.end(), [](const Holding &a, const Holding &b) {
        if (a.isOpen() != b.isOpen())
            return a.isOpen();
        return a.currentValue() > b.currentValue();
    });
    return holdings;
}

QList<Holding> PortfolioV3Holdings::visible(
    const QList<Holding> &holdings, HoldingFilter filter, HoldingSort sort, const QDateTime &now)
{
    QList<Holding> kept;
    for (const Holding &holding : holdings) {
        // Holding and AllSoldHidden both keep just the open ones, Sold keeps the closed ones and
        // All keeps everything.
        const bool keep
            = filter == HoldingFilter::All || (filter == HoldingFilter::Sold ? holding.isClosed() : holding.isOpen());
        if (keep)
            kept.append(holding);
    }
    std::stable_sort(kept.begin(), kept.end(), [&](const Holding &a, const Holding &b) {
        // Name runs from A upwards, the other sorts from the highest down. The input already has
        // open holdings first by value, and the stable sort keeps that order among equals.
        switch (sort) {
        case HoldingSort::Value: return a.currentValue() > b.currentValue();
        case HoldingSort::Pnl: return a.unrealisedPnl(now) > b.unrealisedPnl(now);
        case HoldingSort::TodaysMove: return a.dayChangePercent > b.dayChangePercent;
        case HoldingSort::Name: return a.symbol < b.symbol;
        case HoldingSort::Units: return a.units > b.units;
        }
        return false;
    });
    return kept;
}

// Adds up the open holdings by sector and gives each sector its share of the total. Sectors of 300
// and 100 make a total of 400 and shares of 75 and 25 percent.
QList<SectorSlice> PortfolioV3Holdings::sectors(const QList<Holding> &open, const LiveQuotes &live)
{
    QList<SectorSlice> slices;
    QHash<QString, qsizetype> index;
    Decimal total;
    for (const Holding &holding : open) {
        const auto quote = live.constFind(holding.symbol);
        // A holding without a live quote has no known sector, so it goes under "Other" even when a
        // close gave it a price.
        const QString sector
            = quote == live.constEnd() || quote->sectorName.isEmpty() ? QStringLiteral("Other") : quote->sectorName;
        const Decimal value = holding.units * holding.ltp;
        // A holding without a positive value is left out of the stock count as well as of the sum.
        if (!(value > Decimal()))
            continue;
        auto at = index.constFind(sector);
        if (at == index.constEnd()) {
            // The index holds positions in slices. They stay right because slices are only
            // appended until the sort, and after it the index is no longer read.
            at = index.insert(sector, slices.size());
            slices.append({sector, Decimal(), Decimal(), 0});
        }
        slices[*at].value += value;
        slices[*at].stockCount += 1;
        total += value;
    }
    // Also covers an empty portfolio and keeps the division below away from zero.
    if (!(total > Decimal()))
        return {};
    for (SectorSlice &slice : slices)
        slice.percent = slice.value / total * Decimal::fromInt(100);
    std::stable_sort(
        slices.begin(), slices.end(), [](const SectorSlice &a, const SectorSlice &b) { return a.value > b.value; });
    return slices;
}

void PortfolioV3Holdings::recompute()
{
    // Read once, so that every figure of this pass refers to the same moment.
    const QDateTime now = m_clock.now();
    const QList<StockTransaction> &transactions = m_transactions.transactions();
    const LiveQuotes live = quotesOf(m_stocks, transactions);
    // Comes first because the open list, the visible list, the totals, the risk and the health are
    // all built from these priced holdings.
    m_holdings = price(transactions, live, m_closes.lastCloses(), m_settings.settings());
    m_open.clear();
    for (const Holding &holding : m_holdings)
        if (holding.isOpen())
            m_open.append(holding);
    m_visible = visible(m_holdings, m_view.filter(), m_view.sort(), now);
    m_totals = HoldingEngine::totalsFor(m_holdings, now);
    m_sectors = sectors(m_open, live);
    m_symbolSectors.clear();
    // Filled for open holdings only. One without a quote gets an empty name here, not the "Other"
    // that sectors() uses, and a closed symbol has no entry, so the lookup for the health gives an
    // empty string.
    for (const Holding &holding : m_open)
        m_symbolSectors.insert(holding.symbol, live.value(holding.symbol).sectorName);

    QHash<QString, Decimal> ltps;
    for (auto it = live.cbegin(); it != live.cend(); ++it)
        ltps.insert(it.key(), it->ltp);
    // Takes the optional itself, so closes not loaded yet differ from an empty set; the risk below
    // gets an empty set in both cases.
    m_history = PortfolioHistoryBuilder::fromLoadedCloses(m_closes.series(), ltps, m_range.range(), transactions, now);
    // Has to follow the history, since it measures the change over the series just built.
    m_historyChange = PortfolioHistoryBuilder::change(m_history, m_range.range(), transactions, now);
    m_risk = RiskAnalyser::analyse(m_closes.series().value_or(ClosesBySymbol()), m_open, &m_volatility);
    const QHash<QString, QString> sectorsBySymbol = m_symbolSectors;
    m_health = PortfolioAnalyser::analyse(
        m_holdings, [&sectorsBySymbol](const QString &symbol) { return sectorsBySymbol.value(symbol); },
        m_settings.settings(), transactions, now);
    // Sent once, after every derived value is replaced, so a listener never reads new holdings
    // beside old totals.
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_portfoliov3state.cpp"
