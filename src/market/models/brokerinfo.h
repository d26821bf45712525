#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// The buying or selling broker of a floor-sheet trade.
struct BrokerInfo {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString id; // member number as text; may be empty
    QString name; // may be empty

    // A broker object ({"id", "name"}) wins; otherwise a name text and the
    // member number beside it. Nothing when both come out empty.
    static std::optional<BrokerInfo> wrap(const QJsonValue &broker, const QJsonValue &memberNumber);

    QJsonObject toJson() const { return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}}; }
    QString toString() const { return QStringLiteral("BrokerInfo(id: %1, name: %2)").arg(id, name); }

    bool operator==(const BrokerInfo &) const = default;
};

inline size_t qHash(const BrokerInfo &broker, size_t seed = 0)
{
    return qHashMulti(seed, broker.id, broker.name);
}

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerInfo)
