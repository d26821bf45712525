#pragma once

#include "asynctesting.h"
#include "fakeclock.h"
#include "market/depository/depositorytransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <deque>
#include <variant>

namespace tessaron::test {

// A transport that answers from a script, in order, and notes each request
// with the fake clock's time it went out.
class ScriptedTransport final : public DepositoryTransport {
public:
    struct Sent {
        DepositoryRequest request;
        QDateTime at;
    };
    struct Failure { };
    using Answer = std::variant<DepositoryReply, Failure>;

    explicit ScriptedTransport(FakeClock &clock) : m_clock(clock) { }

    void reply(int status, QByteArray body = {}, QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        m_script.push_back(DepositoryReply {status, std::move(headers), std::move(body)});
    }
    void replyJson(int status, const QJsonValue &json, QList<QPair<QByteArray, QByteArray>> headers = {})
    {
        const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray()) : QJsonDocument(json.toObject());
        reply(status, document.toJson(QJsonDocument::Compact), std::move(headers));
    }
    void failTransport() { m_script.push_back(Failure {}); }

    QCoro::Task<DepositoryReply> exchange(DepositoryRequest request) override
    {
        sent.append({request, m_clock.now()});
        if (m_script.empty())
            throw DepositoryTransportError(QStringLiteral("nothing scripted"));
        const Answer answer = m_script.front();
        m_script.pop_front();
        if (std::holds_alternative<Failure>(answer))
            throw DepositoryTransportError(QStringLiteral("ConnectionRefusedError"));
        co_return std::get<DepositoryReply>(answer);
    }

    QList<Sent> sent;

private:
    FakeClock &m_clock;
    std::deque<Answer> m_script;
};

// Runs the task while the fake clock moves on 100 ms on every turn of the
// event loop; gives its value or rethrows its failure.
template <typename T> T onFakeTime(QCoro::Task<T> task, FakeClock &clock, QDateTime *finished = nullptr)
{
    auto noting = [](QCoro::Task<T> inner, FakeClock &clock, QDateTime *finished) -> QCoro::Task<T> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(inner);
                if (finished)
                    *finished = clock.now();
                co_return;
            } else {
                T value = co_await std::move(inner);
                if (finished)
                    *finished = clock.now();
                co_return value;
            }
        } catch (...) {
            if (finished)
                *finished = clock.now();
            throw;
        }
    };
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&clock] { clock.advance(std::chrono::milliseconds(100)); });
    ticker.start();
    return waitFor(noting(std::move(task), clock, finished), std::chrono::seconds(20));
}

inline QByteArray headerOf(const DepositoryRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return "<absent>";
}

inline QJsonObject bodyOf(const DepositoryRequest &request)
{
    return QJsonDocument::fromJson(request.body.value_or(QByteArray())).object();
}

} // namespace tessaron::test
