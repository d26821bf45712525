#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// A member firm of the exchange as "/api/broker-houses" sends it. The id is
// the member number that analysis rows carry as their broker id.
struct BrokerHouse {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString shortName READ shortNameText)
    Q_PROPERTY(QString logoUrl READ logoUrlText)
    Q_PROPERTY(QString websiteUrl READ websiteUrlText)
    Q_PROPERTY(QString phone READ phoneText)
    Q_PROPERTY(QString tmsUrl READ tmsUrlText)
    Q_PROPERTY(QString contactPerson READ contactPersonText)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> shortName;
    std::optional<QString> logoUrl;
    std::optional<QString> websiteUrl;
    std::optional<QString> phone;
    std::optional<QString> tmsUrl;
    std::optional<QString> contactPerson;
    bool isActive = true;

    // "id" must be a number (a fraction is truncated); a value of the wrong
    // kind anywhere throws JsonReadError naming the key.
    static BrokerHouse fromJson(const QJsonObject &json);
    // All nine keys, absent values as null.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("BrokerHouse"); }

    QString shortNameText() const { return shortName.value_or(QString()); }
    QString logoUrlText() const { return logoUrl.value_or(QString()); }
    QString websiteUrlText() const { return websiteUrl.value_or(QString()); }
    QString phoneText() const { return phone.value_or(QString()); }
    QString tmsUrlText() const { return tmsUrl.value_or(QString()); }
    QString contactPersonText() const { return contactPerson.value_or(QString()); }

    bool operator==(const BrokerHouse &) const = default;
};

size_t qHash(const BrokerHouse &house, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerHouse)
