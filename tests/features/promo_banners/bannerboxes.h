/*
 * Replaces the on-disk box store in the banner tests with one map that the tests fill and read
 * directly. The map ignores box names, so only isBoxOpen tells one box from another.
 */
#pragma once

#include "core/storage/boxstore.h"

#include <QHash>

#include <stdexcept>

namespace tessaron::test {

// The "cache_metadata" box in memory; a test can close it or make writes
// throw.
class BannerBoxes final : public BoxStore {
public:
    bool isAvailable() const override { return open_; }
    QCoro::Task<bool> open(const QStringList &) override { co_return open_; }
    bool isBoxOpen(const QString &box) const override
    {
        // Comes before the open check, so it throws even while open_ is true.
        if (askThrows)
            throw std::runtime_error("store not started");
        return open_ && box == QLatin1String("cache_metadata");
    }
    std::optional<QJsonValue> get(const QString &, const QString &key) const override
    {
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
    QCoro::Task<bool> put(const QString &, const QString &key, const QJsonValue &value) override
    {
        // Thrown inside the coroutine, so the caller meets it when awaiting the task; the map is
        // still unchanged then.
        if (writesThrow)
            throw std::runtime_error("disk full");
        values.insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &, const QString &key) override
    {
        values.remove(key);
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &) override
    {
        values.clear();
        co_return true;
    }

    bool open_ = true;
    bool askThrows = false;
    bool writesThrow = false;
    QHash<QString, QJsonValue> values;
};

} // namespace tessaron::test
