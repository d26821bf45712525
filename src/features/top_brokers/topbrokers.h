#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/accdisttimeframe.h"
#include "market/models/topbrokersresponse.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/resultnotifier.h"

#include <memory>
#include <optional>

namespace tessaron {

// One member of the top-brokers family: the most rows per side to ask for,
// and the period.
struct TopBrokersKey {
    int limit = 20;
    AccDistTimeframe timeframe = AccDistTimeframe::oneDay;

    bool operator==(const TopBrokersKey &) const = default;
};

inline QString providerKey(const TopBrokersKey &key)
{
    return QString::number(key.limit) + QLatin1Char('_') + accdisttimeframe::key(key.timeframe);
}

// The answer of one (limit, period): fetched once, kept until refreshed.
class TopBrokersNotifier : public ResultNotifier<TopBrokersResponse> {
    Q_OBJECT
public:
    TopBrokersNotifier(TopBrokersKey key, std::shared_ptr<AccumulationDistributionRepository> repository);
    ~TopBrokersNotifier() override;

    const TopBrokersKey &key() const { return m_key; }
    bool isEmpty() const override;

protected:
    QCoro::Task<TopBrokersResponse> fetch() override;
    void show(const TopBrokersResponse &) override { }

private:
    TopBrokersKey m_key;
    std::shared_ptr<AccumulationDistributionRepository> m_repository;
};

// Never disposed: a period or limit seen before shows its answer at once.
inline const auto topBrokersProvider = constructFamily<TopBrokersNotifier, TopBrokersKey>(
    "topBrokersProvider", ProviderLifetime::KeepAlive, accumulationDistributionRepositoryProvider);

// One "View More" step: rows shown per side and the limit asked for.
struct TopBrokersPaginationDecision {
    int visibleRows = 5;
    int limit = 20;

    bool operator==(const TopBrokersPaginationDecision &) const = default;
};

namespace topbrokers {
constexpr int kFirstVisible = 5;
constexpr int kFirstLimit = 20;
constexpr int kVisibleStep = 5;
constexpr int kLimitStep = 20;

// In the money style, signed: "Rs 12.34 Cr", "Rs 2.50 L", "Rs 4.6 K", "Rs 999".
QString formatAmount(double amount);
// "View More" of the phone tables.
bool showsViewMore(int loaded, int limit, int visibleRows);
} // namespace topbrokers

TopBrokersPaginationDecision nextTopBrokersPagination(int loaded, int limit, int visibleRows);

// A row of one side's table.
struct TopBrokerRow {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString amountText MEMBER amountText)

public:
    int rank = 0;
    QString brokerId;
    QString brokerName;
    double amount = 0;
    QString amountText;

    bool operator==(const TopBrokerRow &) const = default;
};

// The page's state: period, rows shown and limit, over the family member of
// (limit, period). Loading shows while the watched member has no answer; an
// older member's answer never replaces the watched one's.
class TopBrokersPageState : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TopBrokersPageWatch")
    Q_PROPERTY(int timeframe READ timeframe NOTIFY stateChanged)
    Q_PROPERTY(int visibleRows READ visibleRows NOTIFY stateChanged)
    Q_PROPERTY(int limit READ limit NOTIFY stateChanged)
    // The watched member has an answer (success or not).
    Q_PROPERTY(bool answered READ answered NOTIFY stateChanged)
    Q_PROPERTY(bool success READ success NOTIFY stateChanged)
    // The member's own load failed: "Failed to load data".
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // An answer with success false: its text, or "No data available".
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY stateChanged)
    Q_PROPERTY(int loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool showsViewMore READ showsViewMore NOTIFY stateChanged)
    Q_PROPERTY(bool canShowMore READ canShowMore NOTIFY stateChanged)
    // The phone tables (the first visible rows) and the desktop's (all).
    Q_PROPERTY(tessaron::GadgetListModel *buyers READ buyers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *sellers READ sellers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *allBuyers READ allBuyers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *allSellers READ allSellers CONSTANT)
    // While a longer list loads: the answer of limit - 20, which the desktop
    // keeps showing.
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *previousBuyers READ previousBuyers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *previousSellers READ previousSellers CONSTANT)
    Q_PROPERTY(QString previousDateRange READ previousDateRange NOTIFY stateChanged)

public:
    explicit TopBrokersPageState(ProviderContainer &container, QObject *parent = nullptr);
    ~TopBrokersPageState() override;

    int timeframe() const { return int(m_key.timeframe); }
    int visibleRows() const { return m_visible; }
    int limit() const { return m_key.limit; }
    const TopBrokersKey &key() const { return m_key; }
    bool answered() const { return m_answer.has_value(); }
    bool success() const { return m_answer && m_answer->success; }
    bool failed() const { return !m_answer && !loading() && !error().isEmpty(); }
    QString message() const;
    QString dateRange() const { return m_answer ? m_answer->dateRange.value_or(QString()) : QString(); }
    int loaded() const;
    bool showsViewMore() const { return success() && topbrokers::showsViewMore(loaded(), m_key.limit, m_visible); }
    bool canShowMore() const { return success() && loaded() >= m_key.limit; }
    GadgetListModel *buyers() { return &m_buyers; }
    GadgetListModel *sellers() { return &m_sellers; }
    GadgetListModel *allBuyers() { return &m_allBuyers; }
    GadgetListModel *allSellers() { return &m_allSellers; }
    bool hasPrevious() const { return m_previous.has_value(); }
    GadgetListModel *previousBuyers() { return &m_previousBuyers; }
    GadgetListModel *previousSellers() { return &m_previousSellers; }
    QString previousDateRange() const { return m_previous ? m_previous->dateRange.value_or(QString()) : QString(); }
    bool isEmpty() const override { return m_allBuyers.size() == 0 && m_allSellers.size() == 0; }

    // The timespan sheet's choice: rows and limit start over, also for the
    // current period.
    Q_INVOKABLE void pickTimeframe(int timeframe);
    // The desktop's choice: the current period does nothing.
    Q_INVOKABLE void deskPickTimeframe(int timeframe);
    Q_INVOKABLE void viewMore();
    // The desktop's "Show more": 20 more rows per side.
    Q_INVOKABLE void deskShowMore();
    // Fetches the watched member again; its answer stays until the new one.
    Q_INVOKABLE void refetch();

protected:
    QCoro::Task<> load() override;

private:
    void watchKey();
    void sync();

    ProviderContainer &m_container;
    TopBrokersKey m_key;
    int m_visible = topbrokers::kFirstVisible;
    std::shared_ptr<TopBrokersNotifier> m_member;
    QMetaObject::Connection m_memberChanged;
    std::optional<TopBrokersResponse> m_answer;
    std::optional<TopBrokersResponse> m_previous;
    GadgetList<TopBrokerRow> m_buyers {&TopBrokerRow::rank};
    GadgetList<TopBrokerRow> m_sellers {&TopBrokerRow::rank};
    GadgetList<TopBrokerRow> m_allBuyers {&TopBrokerRow::rank};
    GadgetList<TopBrokerRow> m_allSellers {&TopBrokerRow::rank};
    GadgetList<TopBrokerRow> m_previousBuyers {&TopBrokerRow::rank};
    GadgetList<TopBrokerRow> m_previousSellers {&TopBrokerRow::rank};
    LatestCall m_call;
};

inline const Provider<TopBrokersPageState> topBrokersPageProvider {"topBrokersPageProvider",
    [](Ref &ref) { return std::make_shared<TopBrokersPageState>(ref.container()); }, ProviderLifetime::AutoDispose};

// QML: TopBrokersPageWatch { id: page } gives page.value, the page's state.
class TopBrokersPageWatch : public ProviderWatchOf<TopBrokersPageState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TopBrokersPageState *value READ value NOTIFY valueChanged)
public:
    explicit TopBrokersPageWatch(QObject *parent = nullptr) : ProviderWatchOf(topBrokersPageProvider, parent) { }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::TopBrokerRow)
