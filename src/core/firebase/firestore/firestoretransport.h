#pragma once

#include "core/firebase/firestoreexception.h"
#include "core/network/boundedreply.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <memory>

#include <qcorotask.h>

class QNetworkAccessManager;

namespace tessaron {

class Clock;
class IdTokenSource;

// Sends the database's REST requests: signed with the user's ID token (one
// forced refresh and retry when the server says the token is not valid),
// bounded by the limits (time-outs and reply size), and every failure turned
// into a FirestoreException.
class FirestoreTransport {
public:
    // apiRoot: ".../v1"; tokens may be null (requests go unsigned).
    FirestoreTransport(QUrl apiRoot, std::shared_ptr<IdTokenSource> tokens, Clock &clock, ReplyLimits limits);
    ~FirestoreTransport();
    FirestoreTransport(const FirestoreTransport &) = delete;
    FirestoreTransport &operator=(const FirestoreTransport &) = delete;

    // resource: the already percent-encoded path after the root, such as
    // "projects/p/databases/(default)/documents/users/u1" or
    // "...documents:commit". The reply body parsed as JSON (object or array).
    QCoro::Task<QJsonDocument> send(QByteArray method, QString resource, QUrlQuery query = {}, QByteArray body = {});
    // The same, giving the reply's bytes unparsed.
    QCoro::Task<QByteArray> sendRaw(QByteArray method, QString resource, QUrlQuery query = {}, QByteArray body = {});

    int requestsSent() const { return m_requestsSent; }
    int requestsPending() const { return m_requestsPending; }

    // The error a non-success reply stands for: the code from the reply's
    // status text, else from the HTTP status.
    static FirestoreException errorFromReply(int status, const QByteArray &body);
    static QString codeForStatus(int status);

private:
    struct Reply {
        int status = 0;
        QByteArray body;
    };
    QCoro::Task<Reply> exchange(QByteArray method, QUrl url, QByteArray body, QString token);

    QUrl m_apiRoot;
    std::shared_ptr<IdTokenSource> m_tokens;
    Clock &m_clock;
    ReplyLimits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_network;
    int m_requestsSent = 0;
    int m_requestsPending = 0;
};

} // namespace tessaron
