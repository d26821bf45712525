#pragma once

#include "core/network/rest/restproviders.h"
#include "features/target_alerts/targetalert.h"

#include <QList>
#include <QString>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The user's target alerts on the REST API; the bearer token names the
// user. A status outside an operation's own set fails with its "Failed to
// ...: " sentence and the reply's body; the client's own failures become
// their AppException. Virtual so that tests hold the replies.
class TargetAlertRepository {
public:
    explicit TargetAlertRepository(RestClient &client) : m_client(&client) { }
    virtual ~TargetAlertRepository() = default;

    virtual QCoro::Task<QList<TargetAlert>> getTargetAlerts();
    // The stored alert's id.
    virtual QCoro::Task<QString> addTargetAlert(TargetAlert alert);
    virtual QCoro::Task<> updateTargetAlert(TargetAlert alert);
    virtual QCoro::Task<> toggleAlert(TargetAlert alert, bool enabled);
    // An alert already gone (404) counts as deleted.
    virtual QCoro::Task<> deleteTargetAlert(QString id);

    // What every write posts: symbol, name, type, switch and the level prices.
    static QJsonObject body(const TargetAlert &alert);

protected:
    TargetAlertRepository() = default; // a test's fake

private:
    QCoro::Task<> post(TargetAlert alert, QString failure, QString logLine);

    RestClient *m_client = nullptr;
};

inline const auto targetAlertRepositoryProvider = construct<TargetAlertRepository>(
    "targetAlertRepositoryProvider", ProviderLifetime::AutoDispose, tessaronApiClientProvider);

} // namespace tessaron
