#pragma once

#include "market/depository/depositorytransport.h"
#include "market/depository/meroshare.h"

#include <QJsonObject>

#include <chrono>
#include <functional>

#include <qcorotask.h>

namespace tessaron {

class Clock;

// The depository's web back end, asked the way its own web front end asks:
// the same headers and JSON bodies. Every failure is a MeroShareException
// whose message users may read. Requests of one operation go one at a time;
// a failing one is tried three times, i × 1.5 s apart. The participant list
// is kept for the whole run, shared by every client.
class MeroShareClient {
public:
    static constexpr std::chrono::milliseconds RetryStep {1500};
    static constexpr std::chrono::milliseconds PagePause {400};
    static constexpr int Attempts = 3;
    static constexpr int PageSize = 200;
    static constexpr int MaxPages = 50;
    static constexpr int HoldingsPageSize = 500;

    // (rows collected, rows in all, or collected while the total is unknown)
    using Progress = std::function<void(int collected, int total)>;

    MeroShareClient(DepositoryTransport &transport, Clock &clock, QString origin);
    virtual ~MeroShareClient() = default;

    // Virtual so that tests and the sheets' fakes hand out their own.
    virtual QCoro::Task<MeroShareSession> login(QString dpId, QString username, QString password);
    virtual QCoro::Task<int> resolveCapitalId(QString dpId);
    // Sorted by name in code-unit order.
    virtual QCoro::Task<QList<MeroShareDp>> fetchDps();
    virtual QCoro::Task<MeroShareOwnDetail> fetchOwnDetail(MeroShareSession session);
    virtual QCoro::Task<QList<MeroSharePortfolioRow>> fetchPortfolio(
        MeroShareSession session, QString clientCode, QString demat);
    virtual QCoro::Task<QList<MeroShareTransactionRow>> fetchTransactions(
        MeroShareSession session, QString clientCode, QString demat, Progress progress = {});

    // The run's participant list goes (tests only).
    static void clearParticipantCache();

protected:
    MeroShareClient() = default; // a test's fake

private:
    DepositoryRequest requestOf(const QByteArray &method, const QString &path, const std::optional<QJsonObject> &body,
        const std::optional<QString> &token) const;
    QCoro::Task<DepositoryReply> rawRequest(DepositoryRequest request);
    // The reply's body of status 200, or none for a 404 when asked.
    QCoro::Task<std::optional<QString>> request(QByteArray method, QString path, std::optional<QJsonObject> body,
        std::optional<QString> token, bool treat404AsEmpty = false);

    DepositoryTransport *m_transport = nullptr;
    Clock *m_clock = nullptr;
    QString m_origin;
};

} // namespace tessaron
