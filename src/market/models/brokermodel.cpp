#include "market/models/brokermodel.h"

#include "market/models/modeljson.h"

namespace tessaron {

using namespace modeljson;

BrokerModel BrokerModel::fromHouse(const BrokerHouse &house)
{
    BrokerModel model;
    model.id = QString::number(house.id);
    model.memberCode = house.id;
    model.name = house.name;
    model.activeStatus = house.isActive ? QStringLiteral("A") : QStringLiteral("I");
    model.contactPerson = house.contactPerson;
    model.contactNumber = house.phone;
    model.tmsLink = house.tmsUrl;
    model.website = house.websiteUrl.value_or(QString());
    return model;
}

QJsonObject BrokerModel::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), modeljson::toJson(id)},
        {QStringLiteral("memberCode"), memberCode},
        {QStringLiteral("name"), name},
        {QStringLiteral("activeStatus"), activeStatus},
        {QStringLiteral("contactPerson"), modeljson::toJson(contactPerson)},
        {QStringLiteral("contactNumber"), modeljson::toJson(contactNumber)},
        {QStringLiteral("tmsLink"), modeljson::toJson(tmsLink)},
        {QStringLiteral("updatedAt"), QJsonValue::Null},
        {QStringLiteral("brokerCode"), brokerCode},
        {QStringLiteral("email"), email},
        {QStringLiteral("phone"), phone},
        {QStringLiteral("address"), address},
        {QStringLiteral("website"), website},
        {QStringLiteral("order"), order},
    };
}

QString BrokerModel::toString() const
{
    const QString updated = updatedAt ? updatedAt->toString(Qt::ISODateWithMs) : QStringLiteral("null");
    return QStringLiteral("BrokerModel(id: %1, memberCode: %2, name: %3, activeStatus: %4, contactPerson: %5, "
                          "contactNumber: %6, tmsLink: %7, updatedAt: %8, brokerCode: %9, ")
               .arg(describe(id), QString::number(memberCode), name, activeStatus, describe(contactPerson),
                   describe(contactNumber), describe(tmsLink), updated, brokerCode)
        + QStringLiteral("email: %1, phone: %2, address: %3, website: %4, order: %5)")
              .arg(email, phone, address, website, QString::number(order));
}

size_t qHash(const BrokerModel &broker, size_t seed)
{
    using ::qHash;
    seed = hashOptional(broker.id, seed);
    seed = qHashMulti(seed, broker.memberCode, broker.name, broker.activeStatus, broker.brokerCode, broker.email,
        broker.phone, broker.address, broker.website, broker.order);
    seed = hashOptional(broker.contactPerson, seed);
    seed = hashOptional(broker.contactNumber, seed);
    seed = hashOptional(broker.tmsLink, seed);
    return broker.updatedAt ? qHash(broker.updatedAt->toMSecsSinceEpoch(), seed) : seed;
}

} // namespace tessaron

#include "moc_brokermodel.cpp"
