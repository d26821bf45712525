#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace tessaron::standin {

struct MarketSector {
    int id = 0;
    QString name; // as the stock rows carry it
    int subIndexId = 0; // 0: no sub-index
    QString slug; // the sector filter value of the analysis and ranking queries
    QString indexName; // the sub-index's display name
    QString instrumentType;
    double drift = 0; // yearly
    double volatility = 0; // yearly
    double priceLow = 0, priceHigh = 0; // listing price range
};

struct Security {
    int id = 0;
    QString symbol;
    QString companyName;
    int sector = 0; // index into MarketUniverse::sectors()
    double listingPrice = 0;
    double drift = 0;
    double volatility = 0;
    double baseTrades = 0; // typical transactions a day
    qint64 listedShares = 0;
    double faceValue = 100; // paid-up capital per listed share
    double eps = 0;
    double bookValue = 0;
    bool promoter = false;
};

struct BrokerFirm {
    int id = 0; // member number
    QString name;
    QString shortName;
    QString phone;
    QString contactPerson;
    bool active = true;
    double weight = 1; // share of the market's orders
};

// The listed securities, their sectors and the member brokers, derived from a
// seed. Cheap to build (a few hundred records).
class MarketUniverse {
public:
    explicit MarketUniverse(std::uint64_t seed);

    const std::vector<MarketSector> &sectors() const { return m_sectors; }
    const std::vector<Security> &securities() const { return m_securities; }
    const std::vector<BrokerFirm> &brokers() const { return m_brokers; }
    const MarketSector &sectorOf(const Security &security) const { return m_sectors[std::size_t(security.sector)]; }

    // -1 when unknown; symbol compares upper-cased.
    int indexOfSymbol(const QString &symbol) const;
    const BrokerFirm *broker(int id) const;
    // -1 when no sector has that slug.
    int sectorBySlug(const QString &slug) const;
    // Securities from this index on were listed after the seeded ones: the
    // seeded draws (bulk deals, contract numbers) leave them out.
    int firstLateListing() const { return m_firstLateListing; }

private:
    void buildSectors();
    void buildSecurities(std::uint64_t seed);
    void buildLateListings(std::uint64_t seed);
    void buildBrokers(std::uint64_t seed);

    std::vector<MarketSector> m_sectors;
    std::vector<Security> m_securities;
    std::vector<BrokerFirm> m_brokers;
    int m_firstLateListing = 0;
};

} // namespace tessaron::standin
