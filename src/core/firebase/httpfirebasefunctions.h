#pragma once

#include "core/firebase/firebasefunctions.h"
#include "core/network/boundedreply.h"

#include <QByteArrayView>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace tessaron {

class Clock;
class FirebaseApp;
class IdTokenSource;

// Calls server functions over HTTPS in the callable protocol: a POST of
// {"data": args} to the function's address, signed with the user's ID token
// when there is one, and the reply turned into a result or a
// FunctionsException. Never retries. The call's time-out bounds each wait for
// the reply; the whole call may take twice that, however steadily the reply
// drips. The instance, its clock and its token source must outlive the calls
// made through it.
class HttpFirebaseFunctions final : public FirebaseFunctions {
public:
    // baseUrl: where function names are appended (a local stand-in); empty
    // for the region's public address of the project. tokens may be null.
    HttpFirebaseFunctions(QString projectId, std::shared_ptr<IdTokenSource> tokens, Clock &clock, QUrl baseUrl = {});
    // The functions of an initialised app (its project and address).
    HttpFirebaseFunctions(const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock);
    ~HttpFirebaseFunctions() override;

    QString region() const;
    QUrl endpoint(const QString &name) const;
    // A reply past this size fails "internal".
    qint64 maxReplySize() const { return m_maxReplySize; }
    void setMaxReplySize(qint64 bytes) { m_maxReplySize = bytes; }

    QCoro::Task<QVariant> call(QString name, QVariant args, HttpsCallableOptions options) override;
    QCoro::Task<QByteArray> callForText(QString name, QVariant args, HttpsCallableOptions options) override;

    // A reply body of the callable protocol: whether it is a JSON object,
    // whether it carries an "error" object, and its "result" (else "data")
    // decoded: lists and maps rebuilt, 64-bit integer objects ({"@type":
    // "...Int64Value", "value": "..."}) read as whole numbers.
    // With the Text form the result is kept as compact JSON text instead.
    enum class ResultForm { Values, Text };
    struct CallableReply {
        bool isObject = false;
        bool hasError = false;
        QVariant result;
        QByteArray text;
    };
    static CallableReply readReply(QByteArrayView body, ResultForm form = ResultForm::Values);
    // The callable code of an HTTP status.
    static QString codeForStatus(int status);

private:
    QNetworkAccessManager &network();
    QCoro::Task<CallableReply> post(QString name, QVariant args, HttpsCallableOptions options, ResultForm form);

    QString m_projectId;
    std::shared_ptr<IdTokenSource> m_tokens;
    Clock &m_clock;
    QUrl m_baseUrl;
    qint64 m_maxReplySize = ReplyLimits::DefaultMaxBodySize;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace tessaron
