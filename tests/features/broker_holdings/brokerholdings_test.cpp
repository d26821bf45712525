/*
 * Checks the repository against a fake Firebase client and the notifier against a repository whose
 * replies are held back. In the notifier tests the constructor starts load 0 and later loads are
 * numbered in the order they are asked; the test then answers or fails them by that number, in an
 * order of its choosing. This makes loading states and late replies repeatable without timers.
 */
#include "features/broker_holdings/brokerholdings.h"

#include "asynctesting.h"
#include "core/base/detached.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/testing/fakefirebasefunctions.h"
#include "heldcalls.h"

#include <QJsonDocument>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Every load waits for the test; the sector of each is kept.
class HeldHoldings : public BrokerHoldingRepository {
public:
    QCoro::Task<BrokerHoldingsResult> fetchBrokerHoldings(std::optional<QString> sector) override
    {
        // Noted before the call is held, so sectors[i] belongs to the held call with index i.
        sectors.append(sector);
        return calls.call();
    }

    test::HeldCalls<BrokerHoldingsResult> calls;
    QList<std::optional<QString>> sectors;
};

BrokerHoldingsResult holdingsOf(std::initializer_list<const char *> symbols)
{
    BrokerHoldingsResult result;
    for (const char *symbol : symbols) {
        SymbolBrokerHolding holding;
        holding.symbol = QString::fromLatin1(symbol);
        holding.oneDay = {{QStringLiteral("58"), 100}};
        result.holdings.append(holding);
    }
    return result;
}

QStringList shown(BrokerHoldingsNotifier &notifier)
{
    QStringList out;
    for (const SymbolBrokerHolding &holding : notifier.holdings()->rows())
        out << holding.symbol;
    return out;
}

// Left without a value, which stands for a load of all sectors.
const std::optional<QString> allSectors;
const std::optional<QString> finance = QStringLiteral("finance");
const std::optional<QString> hydro = QStringLiteral("hydro_power");

} // namespace

TEST(BrokerHoldingRepository, SendsOnlyANonEmptySector)
{
    auto functions = std::make_shared<FakeFirebaseFunctions>();
    // The one canned reply serves all three cases. NABIL's empty object still counts as a holding,
    // hence the size of 1 below.
    functions->setResult(QStringLiteral("get_broker_holdings"),
        QJsonDocument::fromJson(R"({"success": true, "data": {"NABIL": {}}})").toVariant());
    BrokerHoldingRepository repository(functions);
    // The second case holds a value that is an empty string: it must send no sector key, just as
    // nullopt does.
    const std::pair<std::optional<QString>, QVariantMap> cases[]
        = {{std::nullopt, {}}, {QString(), {}}, {finance, {{"sector", "finance"}}}};
    for (const auto &[sector, args] : cases) {
        const BrokerHoldingsResult result = test::waitFor(repository.fetchBrokerHoldings(sector));
        EXPECT_EQ(result.holdings.size(), 1);
        // Comparing the whole map also catches an extra key, not just a wrong sector.
        EXPECT_EQ(functions->calls().last().args.toMap(), args) << sector.value_or("(none)").toStdString();
        EXPECT_EQ(functions->calls().last().timeout, std::chrono::seconds(60));
    }
}

TEST(BrokerHoldingRepository, PassesTheClientsFailureOn)
{
    auto functions = std::make_shared<FakeFirebaseFunctions>();
    functions->setError(
        QStringLiteral("get_broker_holdings"), FunctionsException(QStringLiteral("unavailable"), "Network error"));
    BrokerHoldingRepository repository(functions);
    // The client's exception type must survive, as the notifier's error text shows the code it
    // carries.
    EXPECT_THROW(test::waitFor(repository.fetchBrokerHoldings(std::nullopt)), FunctionsException);
}

TEST(BrokerHoldingsNotifier, StartsLoadingAllSectors_AndShowsTheReply)
{
    HeldHoldings repository;
    BrokerHoldingsNotifier notifier(repository);
    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(repository.sectors, (QList<std::optional<QString>> {allSectors}));
    repository.calls.answer(0, holdingsOf({"ADBL", "NABIL"}));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(shown(notifier), (QStringList {"ADBL", "NABIL"}));
    EXPECT_FALSE(notifier.isEmpty());
}

TEST(BrokerHoldingsNotifier, RefreshLoadsTheSectorOfTheLastLoadAsked)
{
    HeldHoldings repository;
    BrokerHoldingsNotifier notifier(repository);
    repository.calls.answer(0, holdingsOf({"A"}));
    startDetached(notifier.fetchHoldings(finance));
    EXPECT_EQ(notifier.selectedSectorText(), "finance");
    repository.calls.answer(1, holdingsOf({"F"}));
    startDetached(notifier.fetchHoldings(allSectors));
    EXPECT_EQ(notifier.selectedSector(), allSectors) << "a load of all sectors clears the sector";
    repository.calls.answer(2, holdingsOf({"A"}));
    // Load 3 repeats the last sector asked, here all sectors, though finance was loaded earlier.
    // It is left unanswered: the sector is recorded when a load starts, so the two updates can
    // follow at once.
    notifier.refresh();
    notifier.updateSector(QStringLiteral("hydro_power"));
    // An empty string means all sectors and reaches the repository as nullopt.
    notifier.updateSector(QString());
    EXPECT_EQ(repository.sectors,
        (QList<std::optional<QString>> {allSectors, finance, allSectors, allSectors, hydro, allSectors}));
}

TEST(BrokerHoldingsNotifier, AFailedLoadKeepsTheEarlierHoldingsBesideItsError)
{
    HeldHoldings repository;
    BrokerHoldingsNotifier notifier(repository);
    repository.calls.answer(0, holdingsOf({"ADBL", "NABIL"}));
    startDetached(notifier.fetchHoldings(finance));
    EXPECT_TRUE(notifier.loading());
    EXPECT_EQ(shown(notifier), (QStringList {"ADBL", "NABIL"})) << "holdings stay while loading";
    // This exception is shown with an "Exception: " prefix, while the Firebase one further down is
    // shown with its code in brackets.
    repository.calls.fail(1, BrokerHoldingsException(QStringLiteral("Failed to fetch broker holdings")));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.error(), "Exception: Failed to fetch broker holdings");
    EXPECT_EQ(shown(notifier), (QStringList {"ADBL", "NABIL"}));

    notifier.refresh();
    EXPECT_TRUE(notifier.error().isEmpty()) << "a new load clears the error";
    repository.calls.fail(2, FunctionsException(QStringLiteral("deadline-exceeded"), QStringLiteral("Timed out")));
    EXPECT_EQ(notifier.error(), "[firebase_functions/deadline-exceeded] Timed out");
    notifier.refresh();
    // An empty reply is a success: unlike a failure it replaces the earlier rows.
    repository.calls.answer(3, BrokerHoldingsResult {});
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_TRUE(notifier.isEmpty());
}

TEST(BrokerHoldingsNotifier, AnOlderSectorsLateReplySetsNeitherHoldingsNorError)
{
    HeldHoldings repository;
    BrokerHoldingsNotifier notifier(repository);
    // Load 0 is still open, so three now run at once: 0 all sectors, 1 finance, 2 hydro.
    startDetached(notifier.fetchHoldings(finance));
    startDetached(notifier.fetchHoldings(hydro));
    ASSERT_EQ(repository.calls.count(), 3);

    // The newest is answered first; the older success and the older failure after it must both be
    // ignored.
    repository.calls.answer(2, holdingsOf({"HYDRO"}));
    repository.calls.answer(1, holdingsOf({"FINANCE"}));
    repository.calls.fail(0, BrokerHoldingsException(QStringLiteral("late")));
    EXPECT_EQ(shown(notifier), (QStringList {"HYDRO"}));
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(notifier.selectedSector(), hydro);

    // Still loading the newest while an older one answers.
    startDetached(notifier.fetchHoldings(finance));
    startDetached(notifier.fetchHoldings(allSectors));
    // Load 3 is finance, already overtaken by load 4, so its failure must not end the loading
    // state.
    repository.calls.fail(3, BrokerHoldingsException(QStringLiteral("late")));
    EXPECT_TRUE(notifier.loading()) << "the newest load still runs";
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(shown(notifier), (QStringList {"HYDRO"}));
    repository.calls.answer(4, holdingsOf({"ALL"}));
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(shown(notifier), (QStringList {"ALL"}));
}
