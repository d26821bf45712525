#pragma once

#include "core/di/providercontainer.h"
#include "core/errors/appstate.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/accdistresponse.h"
#include "market/models/accqtyband.h"
#include "market/models/brokerhouse.h"
#include "market/repositories/accumulationdistributionrepository.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BrokerHousesByIdNotifier;

// Which list a load asks for.
enum class AccDistFilterType { all, accumulators, distributors };
QString toString(AccDistFilterType type); // "AccDistFilterType.all"

// Fills empty broker names from the houses by member number; entries with a
// name, a non-numeric id or an unknown id stay as they are.
AccDistResponse enrichAccDistWithBrokerNames(const AccDistResponse &response, const QHash<qint64, BrokerHouse> &houses);

// The accumulation/distribution screens' one list: the accumulators or
// distributors of a period (optionally in a quantity band and a sector), or
// the figures of one symbol or one trading day, with further pages on
// request and broker names filled in from the broker houses (fetched when
// first needed). Only the newest request publishes: a reply to a request
// that a later one replaced is dropped. refresh() loads the last asked list
// anew from its first page.
class AccDistNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *entries READ entries CONSTANT)
    Q_PROPERTY(bool loadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(QString dateRange READ dateRange NOTIFY stateChanged)
public:
    using State = AppState<AccDistResponse>;

    AccDistNotifier(std::shared_ptr<AccumulationDistributionRepository> repository,
        Lazy<BrokerHousesByIdNotifier> brokerHouses, QObject *parent = nullptr);
    ~AccDistNotifier() override;

    const State &state() const { return m_state; }
    AccDistFilterType filterType() const { return m_filterType; }
    AccDistTimeframe timeframe() const { return m_timeframe; }
    const std::optional<AccDistResponse> &lastResponse() const { return m_lastResponse; }
    // The shown response, or an empty one while there is none.
    AccDistResponse responseOrEmpty() const { return m_state.data().value_or(AccDistResponse {}); }

    GadgetListModel *entries() { return &m_entries; }
    bool isEmpty() const override { return m_entries.size() == 0; }
    bool isLoadingMore() const { return m_loadingMore; }
    bool hasMore() const { return m_lastResponse && m_lastResponse->hasMore; }
    qint64 totalCount() const { return responseOrEmpty().totalCount; }
    QString dateRange() const { return responseOrEmpty().dateRangeText(); }

    QCoro::Task<> fetchAccumulators(
        AccDistTimeframe timeframe, std::optional<AccQtyBand> band = {}, std::optional<QString> sector = {});
    QCoro::Task<> fetchDistributors(AccDistTimeframe timeframe, std::optional<QString> sector);
    QCoro::Task<> fetchBySymbol(AccDistTimeframe timeframe, std::optional<QString> sector, QString symbol);
    QCoro::Task<> fetchByDate(
        QDate date, AccDistTimeframe timeframe, std::optional<QString> sector, std::optional<QString> symbol);
    // The next page of the current list; ignored while one loads or when the
    // last response has no more. The list stays shown meanwhile.
    Q_INVOKABLE QCoro::QmlTask loadMore();

protected:
    QCoro::Task<> load() override;

private:
    struct Request {
        AccDistTimeframe timeframe = AccDistTimeframe::oneDay;
        std::optional<AccQtyBand> band;
        std::optional<QString> sector;
        std::optional<QDate> date;
        AccDistFilterType filterType = AccDistFilterType::all;
        std::optional<QString> symbol;
    };

    QCoro::Task<> startFetch(Request request);
    QCoro::Task<> loadNextPage();
    QCoro::Task<> fetch(Request request, bool more);
    static QCoro::Task<AccDistResponse> fetchList(std::shared_ptr<AccumulationDistributionRepository> repository,
        Request request, std::optional<AccDistResponse> earlier);
    void publish(State state);

    std::shared_ptr<AccumulationDistributionRepository> m_repository;
    Lazy<BrokerHousesByIdNotifier> m_brokerHouses;
    State m_state = State::initial();
    std::optional<Request> m_asked; // the list last asked for
    std::optional<AccDistResponse> m_lastResponse;
    AccDistTimeframe m_timeframe = AccDistTimeframe::oneDay;
    std::optional<QString> m_symbol;
    std::optional<QString> m_sector;
    std::optional<QDate> m_date;
    std::optional<AccQtyBand> m_band;
    AccDistFilterType m_filterType = AccDistFilterType::all;
    bool m_loadingMore = false;
    GadgetList<AccDistEntry> m_entries {[](const AccDistEntry &entry) { return entry.brokerId + u'|' + entry.symbol; }};
    LatestCall m_call;
};

// The chosen sector sub-index of the accumulation screens (0: all). Set from
// outside; nothing in the app sets it yet, so the filtered lists equal their
// base lists. A choice has nothing to load.
class AccDistSubIndexFilter : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
public:
    explicit AccDistSubIndexFilter(QObject *parent = nullptr);
    ~AccDistSubIndexFilter() override;

    int state() const { return m_state; }
    void setState(int subIndexId);

protected:
    QCoro::Task<> load() override;

private:
    int m_state = 0;
};

} // namespace tessaron
