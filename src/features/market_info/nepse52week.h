#pragma once

#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// One stock's last price against its 52-week high and low, as the server
// sends them (the distances are its own, never recomputed).
struct Nepse52WeekEntry {
    QString symbol;
    QString companyName;
    std::optional<double> ltp;
    std::optional<double> fiftyTwoWeekHigh;
    std::optional<double> fiftyTwoWeekLow;
    std::optional<double> pctFromHigh;
    std::optional<double> pctFromLow;

    // "symbol" is required; a value of the wrong kind throws JsonReadError.
    static Nepse52WeekEntry fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const Nepse52WeekEntry &) const = default;
};

// The market's 52-week list in reply order; `count` is the server's.
struct Nepse52WeekResponse {
    QString asOfDate;
    QString source;
    qint64 count = 0;
    QList<Nepse52WeekEntry> entries;

    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const Nepse52WeekResponse &) const = default;
};

// Throws JsonReadError for a malformed reply: no partial list survives.
Nepse52WeekResponse parseNepse52WeekResponse(const QJsonObject &json);

// The five views of the list, in page order.
enum class Nepse52WeekTab { all, nearHigh, nearLow, highEqualsLtp, lowEqualsLtp };
// The entries of one view, in reply order; missing values never match.
QList<Nepse52WeekEntry> filterFor(const Nepse52WeekResponse &response, Nepse52WeekTab tab);
bool inTab(const Nepse52WeekEntry &entry, Nepse52WeekTab tab);

class Nepse52WeekService {
public:
    explicit Nepse52WeekService(RestClient &client) : m_client(&client) { }
    virtual ~Nepse52WeekService() = default;

    // 404, another status or a body that is no object: the empty list.
    virtual QCoro::Task<Nepse52WeekResponse> get52Week();

protected:
    Nepse52WeekService() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

// The 52-week list, loaded on first use and kept; a refresh drops the old
// list while the new one loads.
class Nepse52WeekNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    explicit Nepse52WeekNotifier(Nepse52WeekService &service, QObject *parent = nullptr);
    ~Nepse52WeekNotifier() override;

    const std::optional<Nepse52WeekResponse> &response() const { return m_response; }

protected:
    QCoro::Task<> load() override;

private:
    Nepse52WeekService &m_service;
    std::optional<Nepse52WeekResponse> m_response;
    LatestCall m_call;
};

inline const auto nepse52WeekServiceProvider = construct<Nepse52WeekService>(
    "nepse52WeekServiceProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto nepse52WeekProvider
    = construct<Nepse52WeekNotifier>("nepse52WeekProvider", ProviderLifetime::KeepAlive, nepse52WeekServiceProvider);

} // namespace tessaron
