#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// One bulk trade (block deal): one contract, one stock, one buying and one
// selling broker.
struct BulkTransactionModel {
    Q_GADGET
    Q_PROPERTY(qint64 contractId MEMBER contractId)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString buyerBrokerId MEMBER buyerBrokerId)
    Q_PROPERTY(QString buyerBrokerName MEMBER buyerBrokerName)
    Q_PROPERTY(QString sellerBrokerId MEMBER sellerBrokerId)
    Q_PROPERTY(QString sellerBrokerName MEMBER sellerBrokerName)
    Q_PROPERTY(QString tradedTime READ tradedTimeText)
    Q_PROPERTY(QString tradedDate MEMBER tradedDate)

public:
    qint64 contractId = 0;
    QString symbol;
    QString companyName;
    qint64 quantity = 0;
    double rate = 0;
    double amount = 0;
    QString buyerBrokerId;
    QString buyerBrokerName;
    QString sellerBrokerId;
    QString sellerBrokerName;
    // The trade's instant carrying Nepal's offset, so its fields read as
    // Nepal wall-clock time.
    std::optional<QDateTime> tradedTime;
    QString tradedDate; // Nepal day "yyyy-MM-dd"; empty without a time
    std::optional<QDateTime> createdAt; // never set here; written as null
    bool notificationSent = false;

    // A reply row; never fails. A time text without a zone is Nepal time.
    static BulkTransactionModel fromBackendJson(const QJsonObject &row);
    // The fourteen keys; "tradedTime" as Nepal wall time without a zone.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("BulkTransactionModel"); }

    // "yyyy-MM-ddTHH:mm:ss.zzz" in Nepal time, or empty.
    QString tradedTimeText() const;

    bool operator==(const BulkTransactionModel &) const = default;
};

size_t qHash(const BulkTransactionModel &trade, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BulkTransactionModel)
