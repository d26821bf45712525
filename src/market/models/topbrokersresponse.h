#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// One broker of a top-brokers list: its traded amount on one side.
struct TopBrokerEntry {
    Q_GADGET
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(double amount MEMBER amount)

public:
    QString brokerId;
    QString brokerName;
    double amount = 0;

    bool operator==(const TopBrokerEntry &) const = default;
};

// The biggest buyers and sellers of a period; a failed load has both lists
// empty and its sentence in `error`.
struct TopBrokersResponse {
    bool success = false;
    QList<TopBrokerEntry> buyers;
    QList<TopBrokerEntry> sellers;
    std::optional<QString> error;
    std::optional<QString> dateRange;

    static TopBrokersResponse failure(const QString &error)
    {
        TopBrokersResponse response;
        response.error = error;
        return response;
    }

    bool operator==(const TopBrokersResponse &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::TopBrokerEntry)
