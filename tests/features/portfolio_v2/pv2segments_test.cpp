/*
 * Drives the notifiers behind the segmented portfolio page through a fake store and price list,
 * with no view involved. The fixture subscribes to the portfolios and the segments and answers the
 * portfolio request, but leaves the transactions request open, so a test can see the loading state
 * before it answers. Rows, strip and totals are then read back through the segments notifier. The
 * mutual-fund test shares the container but puts in its own repository before it subscribes.
 * Requests have to exist before they are answered, which is why subscribing or refreshing comes
 * first.
 */
#include "../../market/portfolio_state/classicstatetesting.h"
#include "features/portfolio_v2/mutualfunds.h"
#include "features/portfolio_v2/pv2segments.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

StockTransaction ledgerRow(const QString &symbol, TransactionType type, const char *units, const char *price,
    std::optional<TransactionSource> source)
{
    StockTransaction t;
    // Symbol and units make up the id, so rows of one symbol need different units to stay
    // distinct, as IPOX100 and IPOX40 do below.
    t.id = symbol + QString::fromLatin1(units);
    t.symbol = symbol;
    t.portfolioId = QStringLiteral("p1");
    t.type = type;
    t.units = test::dec(units);
    t.price = test::dec(price);
    t.source = source;
    return t;
}

class Pv2State : public ::testing::Test, public test::ClassicStateFixture {
protected:
    void SetUp() override
    {
        // Only IPOX has a price, 120 with a change of 2, so SECX in the tests below is valued at
        // cost.
        prices->list
            = QList<StockModel> {test::stock(QStringLiteral("IPOX"), 120, 2, 1.7, QStringLiteral("Hydro Power"))};
        portfolios = container.subscribe(portfoliosProvider);
        segments = container.subscribe(pv2SegmentsProvider);
        store->portfolios.answer(store->portfolios.last(), QList<Portfolio> {test::portfolio("p1")});
        // Runs the queued events so the portfolio answer has arrived before a test body starts;
        // the transactions are still unanswered.
        QCoreApplication::processEvents();
    }
    void answerTransactions(QList<StockTransaction> rows)
    {
        // Answers the latest request. No events are processed afterwards, so the tests expect the
        // new rows as soon as this returns.
        store->allTransactions.answer(store->allTransactions.last(), rows);
    }
    QStringList symbols() const
    {
        QStringList out;
        for (const QVariant &row : segments->rows())
            out << row.toMap().value(QStringLiteral("symbol")).toString();
        return out;
    }

    ProviderSubscription<PortfoliosNotifier> portfolios;
    ProviderSubscription<Pv2Segments> segments;
};

} // namespace

// The segment, filter and layout follow the choices and outlive the page;
// the transactions' loading and failure pass through.
TEST_F(Pv2State, ChoicesRowsAndStates)
{
    EXPECT_EQ(segments->state(), QStringLiteral("loading"));
    EXPECT_TRUE(segments->rows().isEmpty());
    answerTransactions({ledgerRow("IPOX", TransactionType::Buy, "100", "100", TransactionSource::Ipo),
        ledgerRow("SECX", TransactionType::Buy, "10", "50", std::nullopt),
        ledgerRow("IPOX", TransactionType::Sell, "40", "150", std::nullopt)});
    EXPECT_EQ(segments->state(), QStringLiteral("data"));
    // IPOX leads by value: the 60 units left at 120 make 7,200, against 10 x 50 = 500 for SECX at
    // cost.
    EXPECT_EQ(symbols(), (QStringList {"IPOX", "SECX"}));
    EXPECT_TRUE(segments->strip().isEmpty()) << "no strip on Summary";

    segments->setSegment(int(PortfolioSegment::Ipo));
    EXPECT_EQ(symbols(), QStringList {"IPOX"});
    const QVariantMap row = segments->rows().first().toMap();
    EXPECT_EQ(row.value("unitsText").toString(), QStringLiteral("100")) << "the sale counts in Secondary";
    EXPECT_EQ(row.value("key").toString(), QStringLiteral("ipo-IPOX"));
    EXPECT_EQ(row.value("ltpText").toString(), QStringLiteral("120.00"));
    EXPECT_EQ(segments->strip().value("invested").toString(), QStringLiteral("Rs 10.0 K"));

    segments->setSegment(int(PortfolioSegment::Secondary));
    EXPECT_EQ(symbols(), QStringList {"SECX"}) << "IPOX's lone sale drops out";
    EXPECT_EQ(segments->rows().first().toMap().value("ltpText").toString(), QStringLiteral("—"));
    segments->setFilter(int(HoldingsFilter::Gainers));
    EXPECT_TRUE(segments->rows().isEmpty()) << "at cost the exit charges are a loss";
    EXPECT_EQ(segments->noMatchText(), QStringLiteral("No gainers in this segment"));
    segments->toggleLayout();

    // Releases the old subscription before the next line takes a new one. Reassigning directly
    // would overlap the two, and the page would never have been left.
    segments = {};
    segments = container.subscribe(pv2SegmentsProvider);
    EXPECT_EQ(segments->segmentIndex(), int(PortfolioSegment::Secondary)) << "the choices outlive the page";
    EXPECT_EQ(segments->filterIndex(), int(HoldingsFilter::Gainers));
    EXPECT_TRUE(segments->grid());

    segments->setSegment(int(PortfolioSegment::BonusRights));
    segments->setFilter(int(HoldingsFilter::All));
    // Answering needs an open request, so a refresh is made only when the new subscription left
    // none waiting.
    if (store->allTransactions.waiting() == 0)
        (void)segments->refresh();
    answerTransactions({});
    EXPECT_TRUE(segments->segmentEmpty());
    EXPECT_EQ(segments->emptyText(), QStringLiteral("No bonus or rights shares yet."));
}

// A tick revalues the kept holdings without regrouping; a fresh read of the
// transactions (pull to refresh) recalculates.
TEST_F(Pv2State, LiveTickRevaluesAndRefreshRecalculates)
{
    answerTransactions({ledgerRow("IPOX", TransactionType::Buy, "100", "100", TransactionSource::Ipo)});
    // Reads through the notifier at each call, so one lambda serves before and after the tick and
    // the refresh.
    auto value = [this] { return segments->summaryFor(PortfolioSegment::Summary)->currentValue; };
    EXPECT_EQ(value(), test::dec("12000"));
    prices->publish(
        QList<StockModel> {test::stock(QStringLiteral("IPOX"), 130, 12, 10, QStringLiteral("Hydro Power"))});
    EXPECT_EQ(value(), test::dec("13000"));
    EXPECT_EQ(segments->holdingsFor(PortfolioSegment::Summary)->first().todaysGain, test::dec("1200"));

    (void)segments->refresh();
    EXPECT_EQ(segments->state(), QStringLiteral("loading"));
    answerTransactions({ledgerRow("IPOX", TransactionType::Buy, "50", "100", TransactionSource::Ipo)});
    // 50 x 130: the units come from the fresh read, the price from the last tick and not from the
    // 120 of the setup.
    EXPECT_EQ(value(), test::dec("6500"));
}

// The mutual-fund store follows the selection: nothing selected, nothing read.
TEST_F(Pv2State, MutualFundsFollowTheSelection)
{
    class HeldFunds : public MutualFundRepository {
    public:
        // The id is taken by value, so the coroutine keeps its own copy for as long as it runs.
        QCoro::Task<QList<MutualFundHolding>> getFunds(QString portfolioId) override
        {
            asked << portfolioId;
            MutualFundHolding fund;
            fund.id = portfolioId + "-fund";
            co_return QList<MutualFundHolding> {fund};
        }
        QStringList asked;
    };
    auto funds = std::make_shared<HeldFunds>();
    // Has to precede the subscription to the funds, so that the notifier finds this repository
    // when it first looks one up.
    container.overrideWithValue<MutualFundRepository>(mutualFundRepositoryProvider, funds);
    auto selection = container.subscribe(selectedPortfolioIdProvider);
    selection->clear();
    auto notifier = container.subscribe(mutualFundsProvider);
    QCoreApplication::processEvents();
    EXPECT_TRUE(notifier->funds().isEmpty());
    selection->select(QStringLiteral("p1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(funds->asked.last(), QStringLiteral("p1"));
    // Stops the test on a wrong count, since first() needs a list that is not empty.
    ASSERT_EQ(notifier->count(), 1);
    EXPECT_EQ(notifier->funds().first().id, QStringLiteral("p1-fund"));
}

} // namespace tessaron
