#pragma once

#include "market/models/brokerhouse.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// A broker as lists show and edit it. Built in memory (from a BrokerHouse or
// by the admin console's form), never read from JSON.
struct BrokerModel {
    Q_GADGET
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(qint64 memberCode MEMBER memberCode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString activeStatus MEMBER activeStatus)
    Q_PROPERTY(QString contactPerson READ contactPersonText)
    Q_PROPERTY(QString contactNumber READ contactNumberText)
    Q_PROPERTY(QString tmsLink READ tmsLinkText)
    Q_PROPERTY(QString brokerCode MEMBER brokerCode)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString website MEMBER website)
    Q_PROPERTY(qint64 order MEMBER order)

public:
    std::optional<QString> id;
    qint64 memberCode = 0;
    QString name;
    QString activeStatus; // "A" active, "I" inactive
    std::optional<QString> contactPerson;
    std::optional<QString> contactNumber;
    std::optional<QString> tmsLink;
    std::optional<QDateTime> updatedAt; // never set here; written as null
    QString brokerCode;
    QString email;
    QString phone;
    QString address;
    QString website;
    qint64 order = 0;

    // The list row of a broker house: its member number as id and code.
    static BrokerModel fromHouse(const BrokerHouse &house);

    // The fourteen keys, absent values as null.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("BrokerModel"); }

    QString idText() const { return id.value_or(QString()); }
    QString contactPersonText() const { return contactPerson.value_or(QString()); }
    QString contactNumberText() const { return contactNumber.value_or(QString()); }
    QString tmsLinkText() const { return tmsLink.value_or(QString()); }

    bool operator==(const BrokerModel &) const = default;
};

size_t qHash(const BrokerModel &broker, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerModel)
