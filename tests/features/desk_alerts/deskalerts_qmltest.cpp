// The desktop stock alerts page's QML tests run over an in-memory watchlist
// store with one alert of each kind, the volume one already hit.
#include "features/watchlist/watchlistproviders.h"
#include "features/watchlist/watchlistrepository.h"
#include "qmltestoverrides.h"

namespace tessaron {

namespace {

// Builds one row under list id "w1". The fixed price of 500 and change of -3.2 reach none of the
// price or percentage limits used below (above 550, below 400, 5 percent), so the hit flag is set
// by hand and is not worked out from the values.
WatchlistItem alerted(const char *symbol, AlertType type, const char *value, bool hit = false)
{
    WatchlistItem item = WatchlistItem::of(QStringLiteral("w1"), QString::fromLatin1(symbol), QStringLiteral("Bank"));
    item.alertEnabled = true;
    item.alertType = type;
    item.alertValue = Decimal::fromString(QString::fromLatin1(value));
    item.alertTriggered = hit;
    item.lastTradedPrice = 500;
    item.changePercent = -3.2;
    return item;
}

// Keeps its lists and items in members, so an edit through updateAlertSettings shows up in the
// next getWatchlistItems call on the same instance.
class AlertWatchlists final : public WatchlistRepository {
public:
    AlertWatchlists()
    {
        Watchlist list;
        list.id = QStringLiteral("w1");
        list.name = QStringLiteral("Banks");
        list.isDefault = true;
        m_lists = {list};
        m_items = {alerted("NABIL", AlertType::priceAbove, "550"), alerted("HBL", AlertType::priceBelow, "400"),
            alerted("NICA", AlertType::percentageChange, "5"), alerted("SCB", AlertType::volumeChange, "10000", true)};
    }
    // A copy first: this compiler moves a member named in co_return.
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        QList<Watchlist> copy = m_lists;
        co_return copy;
    }
    // An id that matches no item gives an empty list. The result is a local, so returning it
    // leaves m_items whole.
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        QList<WatchlistItem> out;
        for (const WatchlistItem &item : m_items) {
            if (item.watchlistId == id)
                out.append(item);
        }
        co_return out;
    }
    QCoro::Task<> updateAlertSettings(
        QString id, QString symbol, bool enabled, AlertType type, std::optional<Decimal> value) override
    {
        for (WatchlistItem &item : m_items) {
            if (item.watchlistId != id || item.symbol != symbol)
                continue;
            // Type none switches the alert off even when enabled is true. The triggered flag keeps
            // its old value, and a pair of id and symbol that matches nothing changes nothing.
            item.alertEnabled = enabled && type != AlertType::none;
            item.alertType = type;
            item.alertValue = value;
        }
        co_return;
    }

private:
    QList<Watchlist> m_lists;
    QList<WatchlistItem> m_items;
};

// A namespace-scope object, so its constructor runs during static initialisation. Each run of the
// lambda makes a fresh store, and edits do not carry over from one container to another.
const test::QmlTestOverride deskAlerts("features/desk_alerts", [](ProviderContainer &container) {
    container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, std::make_shared<AlertWatchlists>());
});

} // namespace

} // namespace tessaron
