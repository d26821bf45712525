#pragma once

#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restproviders.h"
#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;
struct EmaDiscovery;
struct EmaScanQuery;
struct EmaScanResponse;
struct EmaSymbolSnapshot;
struct MacdDiscovery;
struct MacdScanQuery;
struct MacdScanResponse;
struct MacdSymbolSnapshot;
struct RsiScanQuery;
struct RsiScanResponse;
struct RsiDiscovery;
struct RsiLiveSummary;

// The RSI history of one security: days with a reading, oldest first.
struct RsiSeriesResponse {
    struct Point {
        QDate date;
        double rsi = 0;
        std::optional<QString> divergence;
        bool operator==(const Point &) const = default;
    };
    QString symbol;
    QList<Point> points; // those with both a day and an "rsi" value

    static RsiSeriesResponse fromJson(const QJsonObject &json);
    bool operator==(const RsiSeriesResponse &) const = default;
};

// The MACD history of one security.
struct MacdSeriesResponse {
    struct Point {
        QDate date;
        std::optional<double> macd, signal, histogram;
        std::optional<QString> divergence;
        bool operator==(const Point &) const = default;
    };
    QString symbol;
    QString timeframe;
    QList<Point> points; // those with a day

    static MacdSeriesResponse fromJson(const QJsonObject &json);
    bool operator==(const MacdSeriesResponse &) const = default;
};

// The fast and slow moving averages of one security.
struct EmaSeriesResponse {
    struct Point {
        QDate date;
        std::optional<double> close, fast, slow;
        bool operator==(const Point &) const = default;
    };
    QString symbol;
    QString indicator;
    int fast = 0;
    int slow = 0;
    QString timeframe;
    QList<Point> points; // those with a day

    static EmaSeriesResponse fromJson(const QJsonObject &json);
    bool operator==(const EmaSeriesResponse &) const = default;
};

// An indicator history load failed; the message is the sentence shown to users.
class RsiFilterException : public AppException {
public:
    using AppException::AppException;
};
class MacdSignalException : public AppException {
public:
    using AppException::AppException;
};
class EmaScannerException : public AppException {
public:
    using AppException::AppException;
};

// The RSI filter's requests under "/api/rsi/" (types in rsiscan.h). Every
// failure but the live summary's is an RsiFilterException with its sentence.
class RsiFilterRepository {
public:
    explicit RsiFilterRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }
    virtual ~RsiFilterRepository() = default;
    // Virtual so that tests hold its replies; safe when the repository goes first.
    // "/api/rsi/symbol/{symbol}/series", the symbol as one path segment.
    virtual QCoro::Task<RsiSeriesResponse> fetchSeries(
        QString symbol, int period, QString timeframe, std::optional<QDateTime> from = std::nullopt);
    // "/api/rsi/live/scan" for a live query, else "/api/rsi/scan".
    virtual QCoro::Task<RsiScanResponse> scan(RsiScanQuery query);
    // "/api/rsi/live/list".
    virtual QCoro::Task<RsiDiscovery> fetchDiscovery();
    // "/api/rsi/live/summary"; none on any failure (logged), never throws.
    virtual QCoro::Task<std::optional<RsiLiveSummary>> fetchLiveSummary(int period, QString timeframe);

protected:
    RsiFilterRepository() = default; // a test's fake

private:
    std::shared_ptr<RestClient> m_client;
};

// The MACD signal tool's calls under "/api/macd/" (types in macdscanmodels.h);
// each fails with MacdSignalException and its sentence.
class MacdSignalRepository {
public:
    explicit MacdSignalRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }
    virtual ~MacdSignalRepository() = default;
    // "/api/macd/symbol/{symbol}/series", the symbol as one path segment;
    // "from" is the Nepal day of `from`.
    virtual QCoro::Task<MacdSeriesResponse> fetchSeries(
        QString symbol, QString timeframe, std::optional<QDateTime> from = std::nullopt);
    // "/api/macd/list".
    virtual QCoro::Task<MacdDiscovery> fetchDiscovery();
    // "/api/macd/scan".
    virtual QCoro::Task<MacdScanResponse> scan(MacdScanQuery query);
    // "/api/macd/symbol/{symbol}".
    virtual QCoro::Task<MacdSymbolSnapshot> fetchSymbol(QString symbol, QString timeframe);

protected:
    MacdSignalRepository() = default;

private:
    // A 200 reply whose body is an object, else the filter's sentence for the failure.
    QCoro::Task<RestResponse> getReply(QString path, RestQuery query, QString notObject);
    QCoro::Task<QJsonObject> getObject(QString path, RestQuery query, QString notObject);

    std::shared_ptr<RestClient> m_client;
};

// The crossover scanner's calls under "/api/ema/" (types in emascanmodels.h);
// each fails with EmaScannerException and its sentence.
class EmaScannerRepository {
public:
    explicit EmaScannerRepository(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }
    virtual ~EmaScannerRepository() = default;
    // "/api/ema/symbol/{symbol}/series".
    virtual QCoro::Task<EmaSeriesResponse> fetchSeries(QString symbol, QString indicator, int fast, int slow,
        QString timeframe, std::optional<QDateTime> from = std::nullopt);
    // "/api/ema/list".
    virtual QCoro::Task<EmaDiscovery> fetchDiscovery();
    // "/api/ema/scan".
    virtual QCoro::Task<EmaScanResponse> scan(EmaScanQuery query);
    // "/api/ema/symbol/{symbol}".
    virtual QCoro::Task<EmaSymbolSnapshot> fetchSymbol(
        QString symbol, QString indicator, int fast, int slow, QString timeframe);

protected:
    EmaScannerRepository() = default;

private:
    QCoro::Task<QJsonObject> getObject(QString path, RestQuery query, QString notObject);

    std::shared_ptr<RestClient> m_client;
};

inline const auto rsiFilterRepositoryProvider = construct<RsiFilterRepository>(
    "rsiFilterRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto macdSignalRepositoryProvider = construct<MacdSignalRepository>(
    "macdSignalRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto emaScannerRepositoryProvider = construct<EmaScannerRepository>(
    "emaScannerRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
