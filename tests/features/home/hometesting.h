#pragma once

#include "core/firebase/firebasefunctions.h"
#include "core/storage/boxstore.h"
#include "heldcalls.h"
#include "market/models/marketindexmodel.h"

#include <QHash>
#include <QStringList>

namespace tessaron::test {

// Server functions whose replies the test holds; records each call.
class HeldFunctions final : public FirebaseFunctions {
public:
    QCoro::Task<QVariant> call(QString name, QVariant args, HttpsCallableOptions) override
    {
        names.append(name);
        arguments.append(args);
        return calls.call();
    }

    HeldCalls<QVariant> calls;
    QStringList names;
    QVariantList arguments;
};

// "cache_metadata" in memory; the put of one key can be made to fail.
class MetadataBoxes final : public BoxStore {
public:
    QHash<QString, QJsonValue> values;
    QString failingKey;

    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &) override { co_return true; }
    bool isBoxOpen(const QString &box) const override { return box == QLatin1String("cache_metadata"); }
    std::optional<QJsonValue> get(const QString &, const QString &key) const override
    {
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
    QCoro::Task<bool> put(const QString &, const QString &key, const QJsonValue &value) override
    {
        if (key == failingKey)
            co_return false;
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
};

// An entry of the index list, by its key, name and type.
inline MarketIndexModel indexEntry(
    const QString &key, const QString &name, const QString &type = QStringLiteral("index"))
{
    MarketIndexModel model;
    model.key = key;
    model.index = name;
    model.type = type;
    return model;
}

} // namespace tessaron::test
