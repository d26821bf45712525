#pragma once

#include "asynctesting.h"
#include "fakeclock.h"
#include "standin/core/backend.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tessaron::standin::harness {

struct HttpReply {
    int status = 0; // 0: no HTTP answer
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers; // lower-case names

    QJsonObject json() const;
    // error.message of an error body
    QString errorMessage() const;
};

// Waits for the reply and takes its status, headers and body.
HttpReply finish(QNetworkReply *reply);

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QString text() const;
};

// An in-process stand-in on a free port with a temporary data folder and a
// fake clock that starts at the real current time (tokens carry real dates).
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The options of the fixture's backend (and of one started again on its data).
    BackendOptions options() const;
    QUrl url(const QString &pathAndQuery) const;
    QNetworkReply *start(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {});
    HttpReply send(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {},
        const QList<QPair<QByteArray, QByteArray>> &headers = {});
    HttpReply postJson(const QString &pathAndQuery, const QJsonObject &body, const QString &bearer = {});
    // POST accounts:<op>
    HttpReply account(const QString &op, const QJsonObject &body);
    // Signs up and answers the sign-up reply's JSON (idToken, refreshToken, localId).
    QJsonObject signUp(const QString &email, const QString &password = QStringLiteral("secret-1"));
    QJsonObject signIn(const QString &email, const QString &password);

    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    QTemporaryDir dir;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace tessaron::standin::harness
