/*
 * Keeps values in one hash and answers each BoxStore call without suspending, so a write is
 * visible as soon as the call returns. Box names are ignored: all names share the same keys, and
 * clearing one clears them all.
 */
#pragma once

#include "core/storage/boxstore.h"

#include <QHash>

#include <stdexcept>

namespace tessaron::test {

// A box store in memory whose writes complete at once; a test can close the
// shared box, refuse writes or make them throw.
class MemoryBoxes final : public BoxStore {
public:
    enum class Writes { kept, refused, throwing };

    bool isAvailable() const override { return open_; }
    QCoro::Task<bool> open(const QStringList &) override { co_return open_; }
    bool isBoxOpen(const QString &) const override { return open_; }
    std::optional<QJsonValue> get(const QString &, const QString &key) const override
    {
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
    QCoro::Task<bool> put(const QString &, const QString &key, const QJsonValue &value) override
    {
        // Both failure modes leave before the insert, so an earlier value under the key survives.
        // The exception reaches whoever awaits the task, while a refusal is just a false result.
        if (writes == Writes::throwing)
            throw std::runtime_error("disk full");
        if (writes == Writes::refused)
            co_return false;
        values.insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &, const QString &key) override
    {
        // Removing succeeds even for an unknown key, and the writes mode affects put() alone.
        values.remove(key);
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &) override
    {
        values.clear();
        co_return true;
    }

    // Changes only what the store reports; values can still be read and written while it is false.
    bool open_ = true;
    Writes writes = Writes::kept;
    QHash<QString, QJsonValue> values;
};

} // namespace tessaron::test
