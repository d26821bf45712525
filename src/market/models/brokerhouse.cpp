#include "market/models/brokerhouse.h"

#include "market/models/jsonreaderror.h"
#include "market/models/modeljson.h"

#include <QStringList>

namespace tessaron {

using namespace modeljson;

BrokerHouse BrokerHouse::fromJson(const QJsonObject &json)
{
    BrokerHouse house;
    const auto id = readOptionalInt(json, QStringLiteral("id"));
    if (!id)
        throw JsonReadError(QStringLiteral("id"), QStringLiteral("expected a number, got null"));
    house.id = *id;
    house.name = readText(json, QStringLiteral("name"));
    house.shortName = readOptionalText(json, QStringLiteral("shortName"));
    house.logoUrl = readOptionalText(json, QStringLiteral("logoUrl"));
    house.websiteUrl = readOptionalText(json, QStringLiteral("websiteUrl"));
    house.phone = readOptionalText(json, QStringLiteral("phone"));
    house.tmsUrl = readOptionalText(json, QStringLiteral("tmsUrl"));
    house.contactPerson = readOptionalText(json, QStringLiteral("contactPerson"));
    const QJsonValue active = json.value(QLatin1String("isActive"));
    house.isActive = (active.isNull() || active.isUndefined()) ? true : readBool(json, QStringLiteral("isActive"));
    return house;
}

QJsonObject BrokerHouse::toJson() const
{
    return QJsonObject {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("shortName"), modeljson::toJson(shortName)},
        {QStringLiteral("logoUrl"), modeljson::toJson(logoUrl)},
        {QStringLiteral("websiteUrl"), modeljson::toJson(websiteUrl)},
        {QStringLiteral("phone"), modeljson::toJson(phone)},
        {QStringLiteral("tmsUrl"), modeljson::toJson(tmsUrl)},
        {QStringLiteral("contactPerson"), modeljson::toJson(contactPerson)},
        {QStringLiteral("isActive"), isActive},
    };
}

QString BrokerHouse::toString() const
{
    return QStringLiteral("BrokerHouse(id: %1, name: %2, shortName: %3, logoUrl: %4, websiteUrl: %5, phone: %6, "
                          "tmsUrl: %7, contactPerson: %8, isActive: %9)")
        .arg(QString::number(id), name, describe(shortName), describe(logoUrl), describe(websiteUrl), describe(phone),
            describe(tmsUrl), describe(contactPerson), describe(isActive));
}

size_t qHash(const BrokerHouse &house, size_t seed)
{
    using ::qHash;
    seed = qHashMulti(seed, house.id, house.name, house.isActive);
    for (const auto *field :
        {&house.shortName, &house.logoUrl, &house.websiteUrl, &house.phone, &house.tmsUrl, &house.contactPerson})
        seed = hashOptional(*field, seed);
    return seed;
}

} // namespace tessaron

#include "moc_brokerhouse.cpp"
