#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace tessaron {

// A market sector as the broker analysis understands it: the slug filters
// the accumulation queries, the display name labels pickers and chips.
struct BrokerSector {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString slug;
    QString displayName;
    QString name;

    // "slug" and "displayName" are required texts; JsonReadError otherwise.
    static BrokerSector fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("BrokerSector"); }

    bool operator==(const BrokerSector &) const = default;
};

size_t qHash(const BrokerSector &sector, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerSector)
