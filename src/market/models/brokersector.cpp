#include "market/models/brokersector.h"

#include "market/models/modeljson.h"

namespace tessaron {

BrokerSector BrokerSector::fromJson(const QJsonObject &json)
{
    BrokerSector sector;
    sector.slug = modeljson::requireText(json, QStringLiteral("slug"));
    sector.displayName = modeljson::requireText(json, QStringLiteral("displayName"));
    sector.name = modeljson::readText(json, QStringLiteral("name"));
    return sector;
}

QJsonObject BrokerSector::toJson() const
{
    return QJsonObject {
        {QStringLiteral("slug"), slug},
        {QStringLiteral("displayName"), displayName},
        {QStringLiteral("name"), name},
    };
}

QString BrokerSector::toString() const
{
    return QStringLiteral("BrokerSector(slug: %1, displayName: %2, name: %3)").arg(slug, displayName, name);
}

size_t qHash(const BrokerSector &sector, size_t seed)
{
    return qHashMulti(seed, sector.slug, sector.displayName, sector.name);
}

} // namespace tessaron

#include "moc_brokersector.cpp"
