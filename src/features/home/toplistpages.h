#pragma once

#include "features/home/deskstocklists.h"
#include "features/home/livemarketsource.h"
#include "market/notifiers/computedvalue.h"

#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class SectorFilter;
class StockNotifier;
class TopTurnoverVolumeNotifier;
struct StockModel;

// The phone bodies of the four top lists: the ranked rows as table texts.
namespace toplists {

using desklists::TopList;

// A turnover or quantity in the one compact style: "12.35 Cr", "25.00 L",
// "4.3 K", below 1,000 as it is ("999").
QString units(double value);
// "SN", "SYM" and the list's three figures.
QStringList headers(TopList list);
// One row per stock in the list's order; "SN" is that place, from 1.
QList<QStringList> rows(TopList list, const QList<StockModel> &stocks);

// What the body shows: "loading", "error", "empty" or "table", with the error
// or the empty text. Gainers and losers keep rows on screen while the stock
// list reloads or failed; turnover and volume show the derived state first.
struct Content {
    QString status;
    QString message;
    bool operator==(const Content &) const = default;
};
Content contentOf(TopList list, bool loading, const std::optional<QString> &error, bool empty, const QString &sector);

} // namespace toplists

// A top list page's phone body over the shared sector choice.
// QML: TopListPageModel { list: 2 }.
class TopListPageModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // 0 gainers, 1 losers, 2 turnover, 3 volume.
    Q_PROPERTY(int list READ list WRITE setList NOTIFY changed)
    Q_PROPERTY(QStringList headers READ headers NOTIFY changed)
    Q_PROPERTY(QList<QStringList> rows READ rows NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // "All" and the stock list's sectors.
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY changed)
    // The stored choice when it is among the sectors, else "All".
    Q_PROPERTY(QString shownSector READ shownSector NOTIFY changed)
public:
    explicit TopListPageModel(QObject *parent = nullptr);
    ~TopListPageModel() override;

    int list() const { return int(m_list); }
    void setList(int list);
    QStringList headers() const { return toplists::headers(m_list); }
    const QList<QStringList> &rows() const { return m_rows; }
    const QString &status() const { return m_content.status; }
    const QString &message() const { return m_content.message; }
    const QStringList &sectors() const { return m_sectors; }
    const QString &shownSector() const { return m_shownSector; }

    Q_INVOKABLE void chooseSector(const QString &sector);
    // Reloads the stock list, which every top list derives from.
    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<StockNotifier> m_stocks;
    ProviderSubscription<SectorFilter> m_filter;
    ProviderSubscription<ComputedValue<QStringList>> m_availableSectors;
    ProviderSubscription<ComputedValue<QList<StockModel>>> m_ranked;
    ProviderSubscription<ComputedValue<bool>> m_stocksLoading;
    ProviderSubscription<ComputedValue<std::optional<QString>>> m_stocksError;
    ProviderSubscription<TopTurnoverVolumeNotifier> m_leaders;
    toplists::TopList m_list = toplists::TopList::gainers;
    QList<QStringList> m_rows;
    toplists::Content m_content {QStringLiteral("loading"), {}};
    QStringList m_sectors;
    QString m_shownSector;
};

} // namespace tessaron
