/*
 * Builds the fixed cast of a simulated stock market from a seed: sectors, listed securities with
 * their prices and filings, and brokers. The constructor runs the build steps in order, and later
 * steps read what earlier ones stored. The static tables kPlans and kFilings set each sector's
 * ranges, and random streams derived from the seed pick values inside them, so the number and
 * order of draws are part of the result. A sector is known by its position, which is shared by
 * kPlans, kFilings and m_sectors and kept in each security. The lookups at the end are linear
 * scans over the finished lists.
 */
#include "standin/market/marketuniverse.h"

#include "standin/market/marketrandom.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Place names and words that the company names are made of.
const char *const kWords[] = {"Himal", "Everest", "Sagar", "Kailash", "Annapurna", "Lumbini", "Janaki", "Kanchan",
    "Shikhar", "Sunrise", "Pashupati", "Gandaki", "Karnali", "Koshi", "Bagmati", "Mahakali", "Seti", "Rapti",
    "Narayani", "Tamor", "Arun", "Dudh", "Langtang", "Makalu", "Dhaulagiri", "Manaslu", "Gauri", "Phewa", "Rara",
    "Tilicho", "Mustang", "Dolpa", "Jumla", "Palpa", "Gorkha", "Lamjung", "Tanahun", "Syangja", "Kaski", "Parbat",
    "Baglung", "Myagdi", "Rolpa", "Dang", "Banke", "Bardiya", "Kailali", "Doti", "Achham", "Bajhang", "Darchula",
    "Ilam", "Jhapa", "Morang", "Sunsari", "Dhankuta", "Terhathum", "Panchthar", "Taplejung", "Bhojpur", "Khotang",
    "Okhaldhunga", "Solu", "Ramechhap", "Dolakha", "Sindhu", "Kavre", "Lalit", "Bhaktapur", "Kirtipur", "Nuwakot",
    "Rasuwa", "Dhading", "Makwan", "Chitwan", "Nawal", "Rupandehi", "Kapil", "Arghakhanchi", "Gulmi", "Pyuthan",
    "Salyan", "Surkhet", "Dailekh", "Jajarkot", "Humla", "Mugu", "Kalikot", "Bajura", "Dadel", "Baitadi", "Kanchanpur",
    "Siddhi", "Mangal", "Shubha", "Samriddhi", "Unnati", "Pragati", "Jyoti", "Deurali", "Chandra", "Surya", "Tara",
    "Prithvi", "Bhairab", "Ganesh", "Shiva", "Durga", "Laxmi", "Saraswati", "Indra", "Vayu", "Agni", "Meghna",
    "Triveni", "Sangam", "Kalinchowk", "Nilgiri", "Ganga", "Yamuna"};
// At 120 words this exceeds the largest sector count (90), so no word repeats within a sector.
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

// One row per sector. buildSectors copies the descriptive and price fields into a MarketSector,
// while count, suffix and code are read only when securities are made.
struct SectorPlan {
    const char *name;
    int subIndexId;
    const char *slug;
    const char *indexName;
    const char *instrumentType;
    double drift, volatility, priceLow, priceHigh;
    int count;
    const char *suffix; // company name suffix
    // The banks' code must stay two letters long and their suffix must end in "Limited", because
    // the debentures cut exactly those characters off the parent's symbol and name.
    const char *code; // symbol suffix
};

// What a sector's filings look like on the exchange: paid-up capital and market
// value at listing (Rs crore), the price's multiples of earnings and book, and
// the share of loss-makers. Commercial banks are the giants; microfinance,
// small hydropower and traders are a few arba at most.
struct FilingPlan {
    double faceValue;
    double paidUpLow, paidUpHigh;
    double valueLow, valueHigh;
    double peLow, peHigh;
    double pbLow, pbHigh;
    // Compared with a uniform draw: 0.08 turns draws below 0.08 into losses. It has to stay below
    // 1, since fileFigures divides by 1 - lossShare.
    double lossShare;
};

// Row order matters: a row's position is the sector number stored in securities, tested as 0, 4, 5
// and 6 in buildSecurities and used to index kFilings. A new row moves those numbers, and the
// debenture row must stay last.
const SectorPlan kPlans[] = {
    {"Commercial Banks", 51, "banking", "Banking SubIndex", "Equity", 0.05, 0.22, 180, 650, 20, "Bank Limited", "BL"},
    {"Development Banks", 55, "development_bank", "Development Bank Index", "Equity", 0.06, 0.30, 220, 600, 17,
        "Development Bank Limited", "DB"},
    {"Finance", 60, "finance", "Finance Index", "Equity", 0.05, 0.32, 250, 700, 16, "Finance Limited", "FC"},
    {"Microfinance", 64, "microfinance", "Microfinance Index", "Equity", 0.07, 0.38, 500, 2200, 50,
        "Laghubitta Bittiya Sanstha Limited", "LBS"},
    {"Life Insurance", 65, "life_insurance", "Life Insurance", "Equity", 0.06, 0.30, 400, 1500, 14,
        "Life Insurance Limited", "LI"},
    {"Non Life Insurance", 59, "non_life_insurance", "Non Life Insurance", "Equity", 0.05, 0.30, 450, 1200, 13,
        "Insurance Limited", "IC"},
    {"Hydro Power", 54, "hydro_power", "HydroPower Index", "Equity", 0.08, 0.45, 120, 600, 90, "Hydropower Limited",
        "HP"},
    {"Manufacturing And Processing", 56, "manufacturing", "Manufacturing And Processing", "Equity", 0.06, 0.30, 400,
        3500, 10, "Industries Limited", "IL"},
    {"Hotels And Tourism", 52, "hotel_tourism", "Hotels And Tourism", "Equity", 0.05, 0.32, 300, 900, 7,
        "Hotels Limited", "HT"},
    {"Trading", 61, "trading", "Trading Index", "Equity", 0.04, 0.30, 700, 4000, 3, "Traders Limited", "TL"},
    {"Investment", 67, "investment", "Investment", "Equity", 0.06, 0.30, 200, 1200, 10, "Investment Limited", "IN"},
    {"Others", 53, "others", "Others Index", "Equity", 0.05, 0.28, 300, 1500, 6, "Company Limited", "CL"},
    {"Mutual Fund", 66, "mutual_fund", "Mutual Fund", "Mutual Fund", 0.02, 0.10, 8.5, 12.5, 30, "Growth Fund", "GF"},
    {"Corporate Debenture", 0, "", "", "Corporate Debenture", 0.0, 0.03, 950, 1050, 0, "", ""},
};
constexpr int kDebentureSector = int(sizeof(kPlans) / sizeof(kPlans[0])) - 1;

// In the order of kPlans, debentures left out (they file no per-share figures).
const FilingPlan kFilings[] = {
    {100, 800, 4000, 2000, 20000, 9, 25, 1.0, 3.0, 0}, // commercial banks
    {100, 150, 1300, 300, 3000, 14, 35, 1.2, 3.5, 0.04}, // development banks
    {100, 80, 600, 200, 1500, 18, 45, 1.3, 4.0, 0.08}, // finance
    {100, 10, 250, 100, 500, 18, 60, 2.0, 7.0, 0.08}, // microfinance
    {100, 150, 1200, 1000, 10000, 25, 80, 2.5, 8.0, 0}, // life insurance
    {100, 100, 400, 500, 2500, 18, 45, 2.0, 6.0, 0}, // non-life insurance
    {100, 20, 1000, 30, 1000, 25, 90, 1.2, 5.0, 0.2}, // hydropower
    {100, 20, 600, 300, 5000, 15, 60, 1.5, 8.0, 0.1}, // manufacturing
    {100, 100, 900, 300, 3000, 30, 90, 1.5, 5.0, 0.15}, // hotels
    {100, 10, 150, 100, 1500, 20, 80, 2.0, 10.0, 0}, // trading
    {100, 100, 2500, 300, 6000, 15, 60, 1.2, 5.0, 0.05}, // investment
    {100, 50, 1600, 300, 12000, 15, 50, 1.5, 6.0, 0.05}, // others
    {10, 50, 250, 40, 320, 7, 30, 0.8, 1.2, 0.1}, // mutual funds: units of Rs 10, book the NAV
};
// Catches a missing or extra row, but not rows in a different order from kPlans.
static_assert(sizeof(kFilings) / sizeof(kFilings[0]) == kDebentureSector);

// The filing ranges are in crore; this turns them into rupees.
constexpr double kCrore = 1e7;

// Spreads draws evenly by ratio instead of by difference, so small companies are as likely as
// large ones. For 10 to 250 a draw of 0.5 gives 50, where an even spread would give 130. Both
// bounds must be above zero.
double logUniform(double low, double high, double u)
{
    return low * std::pow(high / low, u);
}

// A company's capital and latest filing from three uniform draws: its size,
// its earnings and its book. The paid-up capital keeps to the sector's range
// and to a market value at the listing price within the sector's range.
void fileFigures(Security &security, const FilingPlan &plan, double uSize, double uEarnings, double uBook)
{
    const double price = security.listingPrice;
    // A market value becomes paid-up capital by value * face / price. For a commercial bank listed
    // at 200, values of 2000 to 20000 crore allow 1000 to 10000, and the sector's own 800 to 4000
    // narrows that to 1000 to 4000.
    const double low = std::max(plan.paidUpLow, plan.valueLow * plan.faceValue / price);
    const double high = std::min(plan.paidUpHigh, plan.valueHigh * plan.faceValue / price);
    // If the two ranges do not overlap, high falls below low; the max then makes both bounds equal
    // and every draw gives low.
    const double paidUp = logUniform(low, std::max(low, high), uSize) * kCrore;
    security.faceValue = plan.faceValue;
    // 1000 crore of paid-up capital at a face value of 100 makes 100 million shares. The floor of
    // 1 keeps the count from rounding to zero.
    security.listedShares = std::max<qint64>(1, qint64(std::llround(paidUp / plan.faceValue)));
    if (uEarnings < plan.lossShare) {
        // A loss of up to 15 % of face value.
        security.eps = -plan.faceValue * (0.005 + 0.145 * uEarnings / plan.lossShare);
    } else {
        // The rest of the same draw is stretched back to 0..1 to choose the price-to-earnings
        // multiple. With a loss share of 0.2, a draw of 0.6 becomes 0.5, which for hydropower's 25
        // to 90 is a multiple of about 47.
        const double v = (uEarnings - plan.lossShare) / (1 - plan.lossShare);
        security.eps = price / logUniform(plan.peLow, plan.peHigh, v);
    }
    security.bookValue = price / logUniform(plan.pbLow, plan.pbHigh, uBook);
}

const char *const kBrokerKinds[] = {"Securities Pvt. Ltd.", "Stock Broking Co. Pvt. Ltd.", "Capital Markets Ltd.",
    "Investment Securities Ltd.", "Share Brokers Pvt. Ltd."};

} // namespace

// The order is needed: late listings look up their sector in m_sectors and take their id and
// position from the securities already built.
MarketUniverse::MarketUniverse(std::uint64_t seed)
{
    buildSectors();
    buildSecurities(seed);
    buildLateListings(seed);
    buildBrokers(seed);
}

void MarketUniverse::buildSectors()
{
    int id = 1;
    for (const SectorPlan &plan : kPlans) {
        MarketSector sector;
        // Ids count from 1, so a sector's id is its position plus one. Security::sector holds the
        // position, not this id.
        sector.id = id++;
        sector.name = QString::fromLatin1(plan.name);
        sector.subIndexId = plan.subIndexId;
        sector.slug = QString::fromLatin1(plan.slug);
        sector.indexName = QString::fromLatin1(plan.indexName);
        sector.instrumentType = QString::fromLatin1(plan.instrumentType);
        sector.drift = plan.drift;
        sector.volatility = plan.volatility;
        sector.priceLow = plan.priceLow;
        sector.priceHigh = plan.priceHigh;
        m_sectors.push_back(sector);
    }
}

void MarketUniverse::buildSecurities(std::uint64_t seed)
{
    // One stream serves every draw in this method. Adding, dropping or moving a draw changes all
    // securities made after it for the same seed.
    MarketRandom random(MarketRandom::derive(seed, QStringLiteral("universe")));
    QSet<QString> symbols;
    // Takes the shortest free prefix of at least three letters that keeps the symbol within eight
    // characters. If Kanchan already holds KANBL, Kanchanpur becomes KANCBL in the same sector.
    const auto uniqueSymbol = [&](const QString &word, const QString &code) {
        for (int length = 3; length <= word.size(); ++length) {
            const QString candidate = word.left(length).toUpper() + code;
            if (!symbols.contains(candidate) && candidate.size() <= 8) {
                symbols.insert(candidate);
                return candidate;
            }
        }
        // Reached when every allowed prefix is taken: two letters of the word and a letter counted
        // up from A, as in KAABL.
        for (char extra = 'A';; ++extra) {
            const QString candidate = word.left(2).toUpper() + QChar::fromLatin1(extra) + code;
            if (!symbols.contains(candidate)) {
                symbols.insert(candidate);
                return candidate;
            }
        }
    };
    int nextId = 101;
    // Stops before the debenture row, whose securities are derived from the banks further down.
    for (int s = 0; s < kDebentureSector; ++s) {
        const SectorPlan &plan = kPlans[s];
        // Each sector takes its words from a shuffled copy so names differ across sectors.
        std::vector<int> order(kWordCount);
        for (int i = 0; i < kWordCount; ++i)
            order[std::size_t(i)] = i;
        // Shuffles from the back; position i may swap with itself, so a word can keep its place.
        for (int i = kWordCount - 1; i > 0; --i)
            std::swap(order[std::size_t(i)], order[std::size_t(random.below(i + 1))]);
        for (int n = 0; n < plan.count; ++n) {
            const QString word = QString::fromLatin1(kWords[order[std::size_t(n % kWordCount)]]);
            Security security;
            security.id = nextId++;
            security.sector = s;
            security.symbol = uniqueSymbol(word, QString::fromLatin1(plan.code));
            security.companyName = word + QLatin1Char(' ') + QString::fromLatin1(plan.suffix);
            security.listingPrice = random.uniform(plan.priceLow, plan.priceHigh);
            security.drift = plan.drift + random.normal() * 0.04;
            security.volatility = plan.volatility * random.uniform(0.75, 1.3);
            // The exponential keeps the trade level positive and skews it upwards: a normal draw
            // of 0 gives the base and a draw of 1 about twice that. Sector 6, hydropower, has the
            // higher base.
            security.baseTrades = std::exp(random.normal() * 0.7) * (s == 6 ? 180.0 : 110.0);
            // Drawn in separate declarators because these run left to right, whereas the order of
            // evaluating function arguments is unspecified and could give other figures for the
            // same seed.
            const double uSize = random.uniform(), uEarnings = random.uniform(), uBook = random.uniform();
            fileFigures(security, kFilings[s], uSize, uEarnings, uBook);
            m_securities.push_back(security);
        }
    }
    // Promoter shares of some banks and insurers; debentures of some banks.
    const std::size_t ordinary = m_securities.size();
    int promoters = 0, debentures = 0;
    // The bound was taken before anything was appended, so derived securities never become
    // parents. The loop ends early once both quotas are full, and may end with either one
    // unfilled.
    for (std::size_t i = 0; i < ordinary && (promoters < 14 || debentures < 12); ++i) {
        // A copy, not a reference: the push_back calls below can reallocate m_securities.
        const Security parent = m_securities[i];
        const int s = parent.sector;
        // The chance is drawn only when the quota and sector tests pass, so changing those tests
        // or their order shifts the later draws too.
        if (promoters < 14 && (s == 0 || s == 4 || s == 5) && random.chance(0.45)) {
            // Starts as a copy of the parent, so sector, drift, volatility, face value, earnings
            // and book value per share carry over unless replaced below.
            Security promoter = parent;
            promoter.id = nextId++;
            promoter.symbol = parent.symbol + QStringLiteral("PO");
            symbols.insert(promoter.symbol);
            promoter.companyName = parent.companyName + QStringLiteral(" Promoter Share");
            promoter.listingPrice = parent.listingPrice * random.uniform(0.45, 0.7);
            // A parent at 110 gives 13.2; one at 20 would give 2.4 and is raised to 3.
            promoter.baseTrades = std::max(3.0, parent.baseTrades * 0.12);
            promoter.listedShares = parent.listedShares / 2;
            promoter.promoter = true;
            m_securities.push_back(promoter);
            ++promoters;
        }
        if (debentures < 12 && s == 0 && random.chance(0.6)) {
            const int year = 2083 + random.below(8);
            Security debenture;
            debenture.id = nextId++;
            debenture.sector = kDebentureSector;
            // HIMBL with the year 2087 becomes HIMBD87.
            debenture.symbol
                = parent.symbol.left(parent.symbol.size() - 2) + QStringLiteral("BD") + QString::number(year % 100);
            symbols.insert(debenture.symbol);
            // Dropping the seven letters of "Limited" leaves the space before it, so "Himal Bank
            // Limited" becomes "Himal Bank Debenture 2087".
            debenture.companyName
                = parent.companyName.chopped(7) + QStringLiteral("Debenture ") + QString::number(year);
            // These figures are set here and not read from the debenture row of kPlans; editing
            // that row changes the sector but none of its securities.
            debenture.listingPrice = random.uniform(980, 1020);
            debenture.drift = 0;
            debenture.volatility = 0.03;
            debenture.baseTrades = random.uniform(2, 8);
            debenture.faceValue = 1000;
            debenture.listedShares = qint64(random.uniform(1e6, 4e6));
            m_securities.push_back(debenture);
            ++debentures;
        }
    }
}

void MarketUniverse::buildLateListings(std::uint64_t seed)
{
    // Listed after the seeded securities, each from a stream of its own, so
    // no seeded security's id, history or trades moved when one was added.
    // "BBC" is the broker pages' default stock.
    m_firstLateListing = int(m_securities.size());
    // Uses one more than the highest id, not the list size, because ids start at 101.
    int nextId = 0;
    for (const Security &security : m_securities)
        nextId = std::max(nextId, security.id + 1);
    // Relies on kPlans having a row with this slug, as the position found indexes both tables.
    const int trading = sectorBySlug(QStringLiteral("trading"));
    const SectorPlan &plan = kPlans[trading];
    MarketRandom random(MarketRandom::derive(seed, QStringLiteral("listing:BBC")));
    Security security;
    security.id = nextId;
    security.sector = trading;
    // Cannot clash with a generated symbol, since those have at least five characters.
    security.symbol = QStringLiteral("BBC");
    security.companyName = QStringLiteral("Bhotahiti Bazar Company Limited");
    security.listingPrice = random.uniform(plan.priceLow, plan.priceHigh);
    security.drift = plan.drift + random.normal() * 0.04;
    security.volatility = plan.volatility * random.uniform(0.75, 1.3);
    security.baseTrades = std::exp(random.normal() * 0.7) * 110.0;
    const double uSize = random.uniform(), uEarnings = random.uniform(), uBook = random.uniform();
    fileFigures(security, kFilings[trading], uSize, uEarnings, uBook);
    m_securities.push_back(security);
}

void MarketUniverse::buildBrokers(std::uint64_t seed)
{
    MarketRandom random(MarketRandom::derive(seed, QStringLiteral("brokers")));
    // Skipped numbers leave gaps, so a broker's id is not its position in m_brokers; look firms up
    // through broker(). The skip comes before any draw and uses none.
    for (int id = 1; id <= 92; ++id) {
        if (id == 12 || id == 27) // retired member numbers
            continue;
        BrokerFirm broker;
        broker.id = id;
        // 37 shares no factor with the 120 words, so each id up to 92 gets a different word.
        // Changing the word list can break that.
        const QString word = QString::fromLatin1(kWords[(id * 37) % kWordCount]);
        broker.name = word + QLatin1Char(' ') + QString::fromLatin1(kBrokerKinds[id % 5]);
        broker.shortName = word.left(4).toUpper() + QString::number(id);
        broker.phone = QStringLiteral("01-4%1").arg(100000 + random.below(899999));
        broker.contactPerson = QString::fromLatin1(kWords[(id * 11 + 5) % kWordCount]) + QStringLiteral(" Shrestha");
        // Inactive firms stay in the list and can still be found by id.
        broker.active = id != 90 && id != 91;
        broker.weight = std::exp(random.normal() * 0.8);
        m_brokers.push_back(broker);
    }
}

// Symbols are stored in upper case, so " himbl " finds HIMBL. Returns the position in
// m_securities, not the security's id, or -1 if there is none.
int MarketUniverse::indexOfSymbol(const QString &symbol) const
{
    const QString wanted = symbol.trimmed().toUpper();
    for (std::size_t i = 0; i < m_securities.size(); ++i) {
        if (m_securities[i].symbol == wanted)
            return int(i);
    }
    return -1;
}

// The pointer refers to an element of m_brokers and must not outlive the universe. An unknown or
// skipped id gives null.
const BrokerFirm *MarketUniverse::broker(int id) const
{
    for (const BrokerFirm &broker : m_brokers) {
        if (broker.id == id)
            return &broker;
    }
    return nullptr;
}

// Returns a position that also fits kPlans, or -1. Unlike the symbol lookup, the match is exact,
// case included. Sectors without a slug are passed over, so an empty slug finds nothing.
int MarketUniverse::sectorBySlug(const QString &slug) const
{
    for (std::size_t i = 0; i < m_sectors.size(); ++i) {
        if (!m_sectors[i].slug.isEmpty() && m_sectors[i].slug == slug)
            return int(i);
    }
    return -1;
}

} // namespace tessaron::standin
