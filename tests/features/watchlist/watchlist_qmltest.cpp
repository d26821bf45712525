/*
 * Gives the watchlist's QML tests a market and a watchlist store that live in memory. The object
 * at the end registers a function that puts both fakes, and a fixed market summary, into a
 * provider container, so code reading those providers gets them without a network. Writes change
 * the stored lists and items, and later reads return the changed state. Certain names and one
 * alert value are refused, so that error paths can be reached too.
 */
#include "core/errors/appexception.h"
#include "features/watchlist/watchlistproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Three listed stocks; UNLISTED is in a watchlist but not in the stock list.
// Each fetch quotes every price one rupee higher, so a reload shows.
class WatchlistMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        // Post-increment, so the first fetch adds 0 and the second 1: NABIL is quoted at 512.5,
        // then 513.5. High, low and change stay tied to the base price.
        const double raise = m_fetches++;
        QList<StockModel> stocks;
        const struct {
            const char *symbol;
            double ltp, change, percent;
        } rows[] = {{"NABIL", 512.5, 5.5, 1.08}, {"HBL", 201, -3, -1.47}, {"NICA", 1812, 0, 0}};
        for (const auto &r : rows) {
            StockModel s;
            s.symbol = r.symbol;
            s.securityName = QString::fromLatin1(r.symbol) + " Limited";
            s.ltp = r.ltp + raise;
            s.highPrice = r.ltp + 4;
            s.lowPrice = r.ltp - 4;
            s.change = r.change;
            s.changePercent = r.percent;
            stocks.append(s);
        }
        co_return stocks;
    }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    // The streams are members, so the returned pointers last only as long as this repository.
    StockListStream *getAllStocksStream() override { return &m_stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }

private:
    int m_fetches = 0;
    StockListStream m_stocks;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

// Two lists kept in memory, answered at once; writes change them.
class MemoryWatchlists final : public WatchlistRepository {
public:
    MemoryWatchlists()
    {
        Watchlist banks;
        banks.id = "w1";
        banks.name = "Banks";
        banks.isDefault = true;
        Watchlist hydro;
        hydro.id = "w2";
        hydro.name = "Hydro";
        m_lists = {banks, hydro};
        WatchlistItem nabil = WatchlistItem::of("w1", "NABIL", "Nabil Bank");
        nabil.alertEnabled = true;
        nabil.alertType = AlertType::priceAbove;
        nabil.alertValue = Decimal::fromString(u"1234.5");
        WatchlistItem hbl = WatchlistItem::of("w1", "HBL", "Himalayan Bank");
        // An enabled alert with no value, next to NABIL's with 1234.5, so both forms are on hand.
        hbl.alertEnabled = true;
        hbl.alertType = AlertType::volumeChange;
        m_items = {nabil, hbl, WatchlistItem::of("w1", "NICA", ""), WatchlistItem::of("w2", "UNLISTED", "")};
    }
    // A copy first: this compiler moves a member named in co_return.
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        QList<Watchlist> copy = m_lists;
        co_return copy;
    }
    QCoro::Task<Watchlist> createWatchlist(QString name) override
    {
        // Checked before anything is stored, so a refused name leaves the lists as they were.
        // Inside a coroutine the exception reaches whoever awaits the task.
        refuse(name, "create");
        Watchlist list;
        // The id follows from the count: with the two starting lists the next one is "w3".
        list.id = "w" + QString::number(m_lists.size() + 1);
        list.name = name;
        list.isDefault = m_lists.isEmpty(); // as the server makes the first list the default
        m_lists.append(list);
        co_return list;
    }
    QCoro::Task<> updateWatchlist(QString id, std::optional<QString> name, std::optional<bool>) override
    {
        // A missing name passes as an empty one, which refuse lets through, and the loop then
        // changes nothing. The unnamed last argument is ignored.
        refuse(name.value_or(QString()), "update");
        for (Watchlist &list : m_lists) {
            if (list.id == id && name)
                list.name = *name;
        }
        co_return;
    }
    QCoro::Task<> deleteWatchlist(QString id) override
    {
        m_lists.removeIf([&](const Watchlist &l) { return l.id == id; });
        co_return;
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        // Items of all lists share one store, so they are picked by list id and keep the order in
        // which they were added.
        QList<WatchlistItem> out;
        for (const WatchlistItem &item : m_items) {
            if (item.watchlistId == id)
                out.append(item);
        }
        co_return out;
    }
    QCoro::Task<WatchlistItem> addWatchlistItem(WatchlistItem item) override
    {
        m_items.append(item);
        co_return item;
    }
    QCoro::Task<> deleteWatchlistItem(QString id, QString symbol) override
    {
        // Both parts have to match, since the same symbol may be in several lists.
        m_items.removeIf([&](const WatchlistItem &i) { return i.watchlistId == id && i.symbol == symbol; });
        co_return;
    }
    QCoro::Task<> updateAlertSettings(
        QString id, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value) override
    {
        // The value 13 triggers the refusal. It is thrown before the loop, so the item keeps its
        // earlier alert.
        if (value == Decimal::fromString(u"13"))
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Failed to set alert: refused"));
        for (WatchlistItem &item : m_items) {
            if (item.watchlistId != id || item.symbol != symbol)
                continue;
            // Flag, type and value are kept in step: enabling with type none is stored as off, and
            // off clears both type and value.
            item.alertEnabled = enabled && type != AlertType::none;
            item.alertType = item.alertEnabled ? type : AlertType::none;
            item.alertValue = item.alertEnabled ? value : std::nullopt;
        }
        co_return;
    }

private:
    // Names that fail as the server would: "Refused" with the repository's
    // own sentence, "Unsaid" with a bare one.
    static void refuse(const QString &name, const char *verb)
    {
        // The verb completes the sentence, as in "Failed to create watchlist: refused". Names
        // other than these two pass.
        if (name == u"Refused")
            throw AppException(
                AppExceptionKind::unknown, QStringLiteral("Failed to %1 watchlist: refused").arg(QLatin1String(verb)));
        if (name == u"Unsaid")
            throw AppException(AppExceptionKind::unknown, QStringLiteral("the server said no"));
    }

    QList<Watchlist> m_lists;
    QList<WatchlistItem> m_items;
};

// The fakes are made inside the function, so each run of it starts with fresh lists and a fetch
// count of 0.
const test::QmlTestOverride watchlistFakes("features/watchlist", [](ProviderContainer &container) {
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<WatchlistMarket>());
    container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, std::make_shared<MemoryWatchlists>());
    container.overrideProvider(marketSummaryStreamProvider, [](Ref &) {
        auto summaries = std::make_shared<MarketSummaryStream>();
        // Only the as-of text is set; the other fields keep their defaults.
        MarketSummary summary;
        summary.asOf = QStringLiteral("As of 2025-01-05 15:00");
        summaries->deliver(summary);
        return summaries;
    });
});

} // namespace
