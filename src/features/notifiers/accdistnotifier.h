#pragma once

#include "core/base/detached.h"
#include "core/errors/appstate.h"
#include "features/models/accdistresponse.h"
#include "features/models/accqtyband.h"
#include "features/models/brokerhouse.h"
#include "features/repositories/accumulationdistributionrepository.h"

#include <QDate>
#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// Which list a load asks for.
enum class AccDistFilterType { all, accumulators, distributors };
QString toString(AccDistFilterType type); // "AccDistFilterType.all"

// Fills empty broker names from the houses by member number; entries with a
// name, a non-numeric id or an unknown id stay as they are.
AccDistResponse enrichAccDistWithBrokerNames(const AccDistResponse &response, const QHash<qint64, BrokerHouse> &houses);

// The accumulation/distribution screens' one list: the accumulators or
// distributors of a period (optionally in a quantity band and a sector), or
// the figures of one symbol or one trading day, with further pages on
// request and broker names filled in. Only the newest request publishes: a
// reply to a request that a later one replaced is dropped.
class AccDistNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(tessaron::AccDistResponse response READ responseOrEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
public:
    using State = AppState<AccDistResponse>;
    using BrokerHousesLookup = std::function<QCoro::Task<QHash<qint64, BrokerHouse>>()>;

    AccDistNotifier(std::shared_ptr<AccumulationDistributionRepository> repository, BrokerHousesLookup brokerHouses,
        QObject *parent = nullptr);
    ~AccDistNotifier() override;

    const State &state() const { return m_state; }
    AccDistFilterType filterType() const { return m_filterType; }
    AccDistTimeframe timeframe() const { return m_timeframe; }
    const std::optional<AccDistResponse> &lastResponse() const { return m_lastResponse; }

    QCoro::Task<> fetchAccumulators(
        AccDistTimeframe timeframe, std::optional<AccQtyBand> band = {}, std::optional<QString> sector = {});
    QCoro::Task<> fetchDistributors(AccDistTimeframe timeframe, std::optional<QString> sector);
    QCoro::Task<> fetchBySymbol(AccDistTimeframe timeframe, std::optional<QString> sector, QString symbol);
    QCoro::Task<> fetchByDate(
        QDate date, AccDistTimeframe timeframe, std::optional<QString> sector, std::optional<QString> symbol);
    // The next page of the current list; ignored while one loads or when the
    // last response has no more.
    QCoro::Task<> loadMore();

    Q_INVOKABLE void requestMore() { startDetached(loadMore()); }

    bool isLoading() const { return m_state.isLoading(); }
    bool hasData() const { return m_state.isSuccess(); }
    bool isLoadingMore() const { return m_loadingMore; }
    QString errorMessage() const;
    AccDistResponse responseOrEmpty() const { return m_state.data().value_or(AccDistResponse {}); }

Q_SIGNALS:
    void stateChanged();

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
    QCoro::Task<> fetch(Request request, bool more, quint64 generation);
    QCoro::Task<AccDistResponse> runFetch(Request request, bool more);
    static QCoro::Task<AccDistResponse> enrichBrokerNames(AccDistResponse response, BrokerHousesLookup brokerHouses);
    void setState(State state);

    std::shared_ptr<AccumulationDistributionRepository> m_repository;
    BrokerHousesLookup m_brokerHouses;
    State m_state = State::initial();
    std::optional<AccDistResponse> m_lastResponse;
    AccDistTimeframe m_timeframe = AccDistTimeframe::oneDay;
    std::optional<QString> m_symbol;
    std::optional<QString> m_sector;
    std::optional<QDate> m_date;
    std::optional<AccQtyBand> m_band;
    AccDistFilterType m_filterType = AccDistFilterType::all;
    bool m_loadingMore = false;
    quint64 m_generation = 0;
};

// The chosen sector sub-index of the accumulation screens (0: all). Set from
// outside; nothing in the app sets it yet, so the filtered lists equal their
// base lists.
class AccDistSubIndexFilter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
public:
    explicit AccDistSubIndexFilter(QObject *parent = nullptr);
    ~AccDistSubIndexFilter() override;

    int state() const { return m_state; }
    void setState(int subIndexId);

Q_SIGNALS:
    void stateChanged();

private:
    int m_state = 0;
};

} // namespace tessaron
