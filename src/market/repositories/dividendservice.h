#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "market/models/dividendentry.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// One company of the dividend leaderboard; percentages and yield in percent.
struct DividendLeaderboardEntry {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString fiscalYearAd MEMBER fiscalYearAd)
    Q_PROPERTY(QString fiscalYearBs MEMBER fiscalYearBs)
    Q_PROPERTY(double totalDividendPct MEMBER totalDividendPct)
    Q_PROPERTY(double bonusPct MEMBER bonusPct)
    Q_PROPERTY(double cashPct MEMBER cashPct)
    Q_PROPERTY(QString bookClosureDateAd READ bookClosureDateText)
    Q_PROPERTY(double currentPrice MEMBER currentPrice)
    Q_PROPERTY(double dividendYield MEMBER dividendYield)
public:
    QString symbol;
    QString companyName;
    QString sector;
    QString fiscalYearAd;
    QString fiscalYearBs;
    double totalDividendPct = 0;
    double bonusPct = 0;
    double cashPct = 0;
    std::optional<QString> bookClosureDateAd;
    double currentPrice = 0;
    double dividendYield = 0;

    // Missing or unreadable fields never fail: texts empty, numbers 0.
    static DividendLeaderboardEntry fromJson(const QJsonObject &json);
    QString bookClosureDateText() const { return bookClosureDateAd.value_or(QString()); }
    bool operator==(const DividendLeaderboardEntry &) const = default;
};

struct DividendLeaderboardResult {
    QString sort = QStringLiteral("total");
    QString fiscalYear;
    QList<DividendLeaderboardEntry> entries;

    // Throws AppException when "entries" is neither an array nor absent.
    static DividendLeaderboardResult fromJson(const QJsonObject &json);
};

// The dividend leaderboard and a stock's recent dividends. A refused reply is
// a failure (never an empty list), except a 404 for a stock's corporate
// actions, which means it has none.
class DividendService {
public:
    explicit DividendService(std::shared_ptr<RestClient> client);
    virtual ~DividendService();

    // Virtual (as is the next) so that tests hold the replies.
    virtual QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString sort, std::optional<QString> fiscalYear);
    virtual QCoro::Task<QList<DividendEntry>> getRecentDividends(QString symbol, int limit = 5);

protected:
    DividendService() = default;

private:
    std::shared_ptr<RestClient> m_client;
};

inline const auto dividendServiceProvider
    = construct<DividendService>("dividendServiceProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::DividendLeaderboardEntry)
