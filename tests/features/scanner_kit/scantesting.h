#pragma once

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "fakeclock.h"
#include "features/scanner_kit/serverscan.h"
#include "heldcalls.h"
#include "scriptedhttpserver.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace tessaron::test {

inline QJsonObject scanJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

inline ScanAnswer scanAnswer(const char *json)
{
    return ScanAnswer::fromJson(scanJson(json));
}

// One scanner's repository over a scripted server, with the targets it was sent.
template <typename Repository> struct ScanServer {
    ScriptedHttpServer server;
    FakeClock clock;
    RestClient client {{server.baseUrl()}, clock};
    Repository repository {client};

    QStringList targets() const
    {
        QStringList list;
        for (const auto &request : server.requests())
            list << QString::fromUtf8(request.target);
        return list;
    }
};

// The message of the ScanException `task` ends in, or "(no failure)".
template <typename T> QString scanFailureOf(QCoro::Task<T> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const ScanException &e) {
        return e.message();
    }
    return QStringLiteral("(no failure)");
}

// A scanner's repository whose discovery and scans answer only when the
// test says so, keeping each query it was asked.
template <typename Repository, typename Query> class HeldScans : public Repository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override { return discoveries.call(); }
    QCoro::Task<ScanAnswer> scan(Query query) override
    {
        queries.append(query);
        return scans.call();
    }

    HeldCalls<ScanDiscovery> discoveries;
    HeldCalls<ScanAnswer> scans;
    QList<Query> queries;
};

} // namespace tessaron::test
