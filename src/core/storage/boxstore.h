#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

#include <qcorotask.h>

namespace tessaron {

// The embedded key-value box store: named boxes of keys holding JSON values.
// Opened once; reads are served from memory, writes are persisted
// asynchronously. While unavailable (not open, or failed to open) reads give
// nothing and writes do nothing.
class BoxStore {
public:
    virtual ~BoxStore() = default;

    virtual bool isAvailable() const = 0;
    // Opens the named boxes (creating them); false when the store cannot open.
    virtual QCoro::Task<bool> open(const QStringList &boxes) = 0;
    virtual bool isBoxOpen(const QString &box) const = 0;

    virtual std::optional<QJsonValue> get(const QString &box, const QString &key) const = 0;
    virtual QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) = 0;
    // Puts the value that `json`, its JSON text, stands for. A store that
    // keeps values as text writes it as it is and reads it only when the value
    // is asked for; the writer vouches that it is JSON. By default, put().
    virtual QCoro::Task<bool> putText(const QString &box, const QString &key, QByteArray json)
    {
        // A bare value is read as the one element of a list.
        const QJsonValue value = QJsonDocument::fromJson('[' + json + ']').array().first();
        QCoro::Task<bool> putting = put(box, key, value);
        co_return co_await std::move(putting);
    }
    virtual QCoro::Task<bool> remove(const QString &box, const QString &key) = 0;
    virtual QCoro::Task<bool> clear(const QString &box) = 0;
};

} // namespace tessaron
