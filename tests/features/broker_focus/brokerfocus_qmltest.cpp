/*
 * Supplies the broker focus QML tests with fixed houses and fixed analysis lists in place of the
 * real repositories. The override at the end puts both into the provider container. The analysis
 * repository picks its reply by member number and timeframe, which gives the pages a normal, a
 * partly empty and a failed broker to show.
 */
#include "../../market/repositories/cannedbrokerhouses.h"
#include "core/di/clockprovider.h"
#include "market/repositories/marketrecordsproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// The amounts use a different rate for buying, selling and the total, so a page that shows the
// wrong one of them is noticed.
BrokerStockEntry focusEntry(const char *symbol, qint64 buyQty, qint64 sellQty)
{
    BrokerStockEntry entry;
    entry.symbol = QString::fromLatin1(symbol);
    entry.buyQty = buyQty;
    entry.sellQty = sellQty;
    entry.buyAmt = double(buyQty) * 510;
    entry.sellAmt = double(sellQty) * 505;
    // A net buyer gets the difference, any other row the whole quantity sold: 42000 against 1000
    // gives 41000, but 200 against 8800 gives 8800.
    entry.qty = buyQty > sellQty ? buyQty - sellQty : sellQty;
    entry.amount = double(entry.qty) * 508;
    entry.avgRate = 508;
    return entry;
}

// Every broker's lists alike, except member 13 whose lists fail and member 7
// who bought nothing; past one day NABIL was bought twice as much.
class CannedFocus final : public BrokerAnalysisRepository {
public:
    CannedFocus(Lazy<BrokerHousesByIdNotifier> houses, Clock &clock)
        : BrokerAnalysisRepository(nullptr, std::move(houses), clock)
    {
    }
    QCoro::Task<BrokerAnalysisResponse> fetchBrokerAnalysis(
        QString brokerId, QString brokerName, AccDistTimeframe timeframe) override
    {
        // The failure is returned as a reply, not thrown, and it carries the broker and timeframe
        // that were asked for.
        if (brokerId == QLatin1String("13"))
            co_return BrokerAnalysisResponse::failure(
                brokerId, brokerName, accdisttimeframe::key(timeframe), QStringLiteral("Server is busy"));
        BrokerAnalysisResponse response;
        response.success = true;
        response.brokerId = brokerId;
        response.brokerName = brokerName;
        response.timeframe = accdisttimeframe::key(timeframe);
        // Midnight at an offset of 20700 seconds, which is 5:45, Nepal's time.
        response.updatedAt = QDateTime(QDate(2025, 12, 4), QTime(0, 0), QTimeZone(20700));
        // For member 7 the reply still succeeds with an empty buying list, which is a different
        // state from member 13's failure.
        if (brokerId != QLatin1String("7"))
            response.topBuyStocks
                = {focusEntry("NABIL", timeframe == accdisttimeframe::apiSupported().first() ? 42000 : 84000, 1000),
                    focusEntry("UPPER", 9000, 500)};
        response.topHoldingStocks = {focusEntry("NABIL", 42000, 1000)};
        response.topSellStocks
            = {focusEntry("HDL", 200, 8800), focusEntry("NHPC", 0, 3100), focusEntry("API", 10, 990)};
        co_return response;
    }
};

// Four named brokers, then 21 more whose numbers hold no 3 and whose names
// no "secur", so that the desktop chooser scrolls.
QList<BrokerHouse> houses()
{
    // The first name holds markup, so a view that renders names as rich text would show it in
    // bold.
    QList<BrokerHouse> list {test::brokerHouse(1, QStringLiteral("<b>Bold</b> Securities")),
        test::brokerHouse(7, QStringLiteral("Seven Capital")),
        test::brokerHouse(13, QStringLiteral("Thirteen Markets")),
        test::brokerHouse(58, QStringLiteral("Naasa Securities"))};
    for (int number = 100; number <= 122; ++number) {
        // Leaves out 103 and 113. A search for "3" then finds member 13 alone, and "secur" only
        // members 1 and 58.
        if (!QString::number(number).contains(u'3'))
            list.append(test::brokerHouse(number, QStringLiteral("Filler House %1 Pvt. Ltd.").arg(number)));
    }
    return list;
}

const test::QmlTestOverride cannedFocus("features/broker_focus", [](ProviderContainer &container) {
    container.overrideWithValue<BrokerHousesRepository>(
        brokerHousesRepositoryProvider, std::make_shared<test::CannedBrokerHouses>(houses()));
    // Built from the container's own providers, so the repository uses the same houses and clock
    // as the rest of the page.
    container.overrideProvider<BrokerAnalysisRepository>(brokerAnalysisRepositoryProvider, [](Ref &ref) {
        return std::make_shared<CannedFocus>(ref.lazy(brokerHousesByIdProvider), *ref.watch(clockProvider));
    });
});

} // namespace
