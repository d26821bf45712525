/*
 * Supplies canned data for the QML tests of the broker accumulation feature. One override replaces
 * the list repository with fixed rows, another points the real sector repository at a loopback
 * HTTP server, and a third registers a QML singleton that builds long tables. Server and singleton
 * are created once and shared by the containers that follow. The moc include at the end is needed
 * because a Q_OBJECT class is declared in a .cpp.
 */
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "features/broker_accumulation/accdisttable.h"
#include "market/repositories/brokersectorsproviders.h"
#include "market/repositories/marketrecordsproviders.h"
#include "qmltestoverrides.h"
#include "scriptedhttpserver.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

namespace {

using namespace tessaron;

// Bought shares cost 412.5 rupees and sold ones 418, so the two average rates differ and can be
// told apart in a table.
AccDistEntry cannedRow(const char *symbol, const char *broker, const char *name, qint64 buyQty, qint64 sellQty)
{
    AccDistEntry entry;
    entry.symbol = QString::fromLatin1(symbol);
    entry.brokerId = QString::fromLatin1(broker);
    entry.brokerName = QString::fromLatin1(name);
    entry.buyQty = buyQty;
    entry.buyAmt = double(buyQty) * 412.5;
    entry.sellQty = sellQty;
    entry.sellAmt = double(sellQty) * 418;
    return entry;
}

// Every list answers from the same day: accumulating rows (one broker's
// name holds markup) and a distributing one; a stock's or a day's list holds both.
class CannedLists final : public AccumulationDistributionRepository {
public:
    explicit CannedLists(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    // A period's lists hold one side each, as the server's do.
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter, int, int, QList<AccDistEntry>) override
    {
        // Sector and page are ignored, and the side is cut from the full day: three rows have a
        // positive net, and HDL with 500 bought and 9,000 sold is left for the distributors.
        AccDistResponse response = day(timeframe);
        response.entries = response.accumulators();
        co_return response;
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter, int, QList<AccDistEntry>) override
    {
        AccDistResponse response = day(timeframe);
        response.entries = response.distributors();
        co_return response;
    }
    QCoro::Task<AccDistResponse> fetchBySymbol(AccDistTimeframe timeframe, QString, AccDistFilter) override
    {
        co_return day(timeframe);
    }
    // A Saturday has no trading: a successful empty list.
    QCoro::Task<AccDistResponse> fetchByDate(
        QDate date, AccDistTimeframe timeframe, int, QString, AccDistFilter, QList<AccDistEntry>) override
    {
        // success stays true on a Saturday, so 2025-12-06 gives an empty list and not a failure.
        AccDistResponse response = day(timeframe);
        if (date.dayOfWeek() == Qt::Saturday)
            response.entries.clear();
        co_return response;
    }

private:
    static AccDistResponse day(AccDistTimeframe timeframe)
    {
        AccDistResponse response = AccDistResponse::empty(accdisttimeframe::key(timeframe));
        response.success = true;
        // The range is a fixed text whatever period is asked for; only the key passed to empty()
        // follows the timeframe.
        response.dateRange = QStringLiteral("2025-12-04 to 2025-12-04");
        response.entries = {cannedRow("NABIL", "58", "<b>Bold</b> Securities", 125000, 20000),
            cannedRow("NHPC", "12", "Twelve Capital", 8400, 1200), cannedRow("UPPER", "7", "", 2600000, 400000),
            cannedRow("HDL", "21", "Seller Markets", 500, 9000)};
        return response;
    }
};

const test::QmlTestOverride cannedLists("features/broker_accumulation", [](ProviderContainer &container) {
    container.overrideProvider<AccumulationDistributionRepository>(accumulationDistributionRepositoryProvider,
        [](Ref &ref) { return std::make_shared<CannedLists>(ref.lazy(firestoreProvider)); });
});

// The broker sectors, from a loopback server of their own (never destroyed:
// its sockets may outlive the test's end).
const test::QmlTestOverride cannedSectors("features/broker_accumulation", [](ProviderContainer &container) {
    // Built on the first run of this lambda and reused by later ones; being static, it is
    // reachable in the factory below without a capture.
    static auto *server = [] {
        auto *sectors = new test::ScriptedHttpServer;
        sectors->setFallback(test::ScriptedResponse::json(200,
            R"({"content":[{"slug":"banks","displayName":"Commercial Banks","name":"Banks"},)"
            R"({"slug":"hydro","displayName":"Hydro Power","name":"Hydro"}]})"));
        return sectors;
    }();
    container.overrideProvider<BrokerSectorsRepository>(brokerSectorsRepositoryProvider, [](Ref &ref) {
        // Only the base URL departs from the default options; the repository is the real one, so
        // the JSON above goes through its own parsing.
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server->baseUrl();
        return std::make_shared<BrokerSectorsRepository>(
            tessaronApiClient(*ref.watch(idTokenSourceProvider), *ref.watch(clockProvider), std::move(options)));
    });
});

// Long tables for the scrolling tests:
//   import Tessaron.AccumulationTesting
//   AccDistTableFixture.rows(400)   // rows "S0".., broker "Broker 0".., in order
class AccDistTableFixture : public QObject {
    Q_OBJECT
public:
    static AccDistTableFixture &instance()
    {
        static AccDistTableFixture fixture;
        return fixture;
    }
    Q_INVOKABLE QObject *rows(int count)
    {
        auto list = std::make_unique<GadgetList<AccDistTableRow>>(&AccDistTableRow::key);
        QList<AccDistTableRow> rows;
        for (int i = 0; i < count; ++i) {
            // Buying 1000 + i and selling i gives a net of 1,000 shares in each row, while symbol
            // and broker name count up and show the position.
            AccDistEntry entry = cannedRow("", "", "", 1000 + i, i);
            entry.symbol = QStringLiteral("S%1").arg(i);
            entry.brokerName = QStringLiteral("Broker %1").arg(i);
            rows.append(accdisttable::rowOf(entry, AccDistTableKind::slow));
        }
        list->setRows(rows);
        // The fixture owns the lists: QML would otherwise collect them too.
        QQmlEngine::setObjectOwnership(list.get(), QQmlEngine::CppOwnership);
        // The lists stay as long as the static fixture, so a view may keep its pointer; growth of
        // the vector moves the smart pointers and not the lists.
        m_lists.push_back(std::move(list));
        return m_lists.back().get();
    }

private:
    std::vector<std::unique_ptr<GadgetList<AccDistTableRow>>> m_lists;
};

const test::QmlTestOverride tableFixture("features/broker_accumulation", [](ProviderContainer &) {
    // The lambda may run for several containers; the static variable keeps the singleton from
    // being registered again.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.AccumulationTesting", 1, 0, "AccDistTableFixture", &AccDistTableFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

#include "brokeraccumulation_qmltest.moc"
