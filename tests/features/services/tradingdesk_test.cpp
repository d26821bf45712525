/*
 * Drives TradingDeskNotifier and toggleTradingDeskPin against a secure store whose reads and
 * writes finish only when the test says so. That makes the moments in between visible: a toggle
 * during the first read, a desk published before its write ends, a write that fails after a later
 * toggle. A toggle waits for the saved desk, publishes the new titles, writes them and then
 * reports its result. Calls on the store are answered by index in the order they were made,
 * counting from 0, so adding a toggle to a test shifts the later indexes.
 */
#include "features/services/tradingdesk.h"

#include "asynctesting.h"
#include "core/storage/securestore.h"
#include "heldcalls.h"
#include "logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A secure store whose reads and writes wait for the test.
class HeldStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString) override { return reads.call(); }
    QCoro::Task<> write(QString key, QString value) override
    {
        // Recorded when the write is requested, so a write that is still waiting or later fails is
        // listed too. An empty list therefore means that no write was tried.
        written << key + QLatin1Char('=') + value;
        return writes.call();
    }
    QCoro::Task<> remove(QString) override { co_return; }

    test::HeldCalls<std::optional<QString>> reads;
    test::HeldCalls<void> writes;
    QStringList written;
};

// The tools as shown: the fixed four first, then the pinned ones. TradingDeskNotifier::titles()
// has only the pinned ones.
QStringList itemTitles(const TradingDeskNotifier &desk)
{
    QStringList titles;
    for (const ServiceItem &item : desk.getTradingDeskItems())
        titles << item.title;
    return titles;
}

const QStringList fixedTitles {"Portfolio", "Watchlist", "Trade Notes", "Stock Alerts"};
// Exactly as many as the desk can hold. The four fixed tools don't count towards this limit.
const QStringList eightTools {"Calculator", "Risk Reward", "Compare Stocks", "Advanced Chart", "Smart Portfolio",
    "Seasonality", "Target Alert", "News"};

// Runs a toggle to its end and keeps what it gave.
struct Toggle {
    explicit Toggle(QCoro::Task<TradingDeskToggle> task) { run(std::move(task)); }
    QCoro::Task<> run(QCoro::Task<TradingDeskToggle> task)
    {
        try {
            result = co_await std::move(task);
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
        done = true;
    }
    bool done = false;
    std::optional<TradingDeskToggle> result;
    QString failure;
};

// The exact record HeldStore keeps for a write: stored({"News"}) gives
// customTradingDeskItems=["News"], in compact JSON.
QString stored(const QStringList &titles)
{
    return QStringLiteral("customTradingDeskItems=")
        + QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(titles)).toJson(QJsonDocument::Compact));
}

} // namespace

TEST(TradingDeskNotifier, NothingStored_ShowsTheFourFixedTools)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    desk.init();
    EXPECT_EQ(store.reads.count(), 1) << "init reads once";
    store.reads.answer(0, std::nullopt);
    EXPECT_EQ(itemTitles(desk), fixedTitles);
}

TEST(TradingDeskNotifier, FixedTool_IsNotAllowed_WithoutReadingOrWriting)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    Toggle toggle(desk.toggleService("Watchlist"));
    // Done without any answer from the store, so a fixed tool is refused before the saved desk is
    // needed.
    ASSERT_TRUE(toggle.done);
    EXPECT_EQ(toggle.result, TradingDeskToggle::notAllowed);
    EXPECT_EQ(store.reads.count(), 0);
    EXPECT_TRUE(store.written.isEmpty());
}

TEST(TradingDeskNotifier, ToolThatCannotBePinned_IsNotAllowed_AndTakesNoSlot)
{
    // A featured tool the hub's search finds, and a title of no tool.
    for (const QString title : {"Tradable Stocks", "Retired Tool"}) {
        SCOPED_TRACE(title.toStdString());
        HeldStore store;
        TradingDeskNotifier desk(store);
        desk.init();
        store.reads.answer(0, std::nullopt);

        TradingDeskPinOutcome outcome;
        // The lambda object is gone after this statement, while its coroutine could still be
        // waiting. It therefore captures nothing and takes what it needs as parameters, which are
        // kept in the coroutine's frame.
        auto run = [](TradingDeskNotifier *d, QString t, TradingDeskPinOutcome *out) -> QCoro::Task<> {
            *out = co_await toggleTradingDeskPin(*d, t);
        }(&desk, title, &outcome);
        EXPECT_EQ(outcome.result, TradingDeskToggle::notAllowed);
        EXPECT_TRUE(outcome.message.isEmpty()) << outcome.message.toStdString();
        EXPECT_TRUE(desk.titles().isEmpty());
        EXPECT_TRUE(store.written.isEmpty());
        EXPECT_EQ(itemTitles(desk), fixedTitles);
    }
}

TEST(TradingDeskNotifier, ToggleDuringTheRead_WaitsAndAppliesToTheSavedDesk)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    Toggle toggle(desk.toggleService("Calculator"));
    // The toggle has to wait for the read: applied to a desk not yet loaded, it would save
    // Calculator alone and lose the stored News.
    EXPECT_FALSE(toggle.done);
    store.reads.answer(0, std::optional<QString>("[\"News\"]"));
    test::waitOrFail([&] { return !store.written.isEmpty(); });
    EXPECT_EQ(desk.titles(), (QStringList {"News", "Calculator"})) << "published before the write ends";
    EXPECT_EQ(store.written, QStringList {stored({"News", "Calculator"})});
    // The new desk is already visible and the write requested, but the result comes only once the
    // write has succeeded.
    EXPECT_FALSE(toggle.done);
    store.writes.answer(0);
    EXPECT_EQ(toggle.result, TradingDeskToggle::added);
}

TEST(TradingDeskNotifier, FullAtEight_RefusesANinth_AndRemovesOneOfTheEight)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    const QString eight = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(eightTools)).toJson());
    store.reads.answer(0, std::optional<QString>(eight));
    EXPECT_TRUE(desk.isFull());

    // Refused without a write, so there is nothing to answer. The removal below is therefore write
    // 0.
    Toggle ninth(desk.toggleService("Live NEPSE"));
    EXPECT_EQ(ninth.result, TradingDeskToggle::full);
    EXPECT_TRUE(store.written.isEmpty());
    EXPECT_EQ(desk.titles(), eightTools);

    // A full desk still accepts the toggle of a tool it holds, as that frees a slot.
    Toggle removed(desk.toggleService("Seasonality"));
    store.writes.answer(0);
    EXPECT_EQ(removed.result, TradingDeskToggle::removed);
    EXPECT_FALSE(desk.isSelected("Seasonality"));
    EXPECT_FALSE(desk.isFull());
}

TEST(TradingDeskNotifier, UnreadableValue_IsLogged_AndTheNextToggleStoresAFreshArray)
{
    test::LogCapture log;
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    // Valid JSON, but an object where an array is expected. The read counts as done with an empty
    // desk, so the next toggle overwrites this value instead of reading again.
    store.reads.answer(0, std::optional<QString>("{\"not\":\"an array\"}"));
    EXPECT_EQ(log.withPrefix("TradingDeskNotifier: could not read saved desk: ").size(), 1);
    EXPECT_EQ(itemTitles(desk), fixedTitles);

    Toggle toggle(desk.toggleService("News"));
    store.writes.answer(0);
    EXPECT_EQ(toggle.result, TradingDeskToggle::added);
    EXPECT_EQ(store.written, QStringList {stored({"News"})});
}

TEST(TradingDeskNotifier, StoredTitleNotInTheCatalogue_TakesNoSlot)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    QStringList saved = eightTools;
    saved.replace(2, "Retired Tool");
    store.reads.answer(0, std::optional<QString>(QJsonDocument(QJsonArray::fromStringList(saved)).toJson()));
    EXPECT_FALSE(desk.isFull()) << "an unknown title would fill a slot nobody sees";
    EXPECT_EQ(desk.titles().size(), 7);
    // The 4 fixed tools and the 7 known saved ones. The toggle below fills the eighth slot.
    EXPECT_EQ(itemTitles(desk).size(), 11);
    Toggle toggle(desk.toggleService("Live NEPSE"));
    store.writes.answer(0);
    EXPECT_EQ(toggle.result, TradingDeskToggle::added);
}

TEST(TradingDeskNotifier, FailedRead_IsRetriedByTheNextAction)
{
    test::LogCapture log;
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    // Joins the read that init() started, so the failure of read 0 reaches this toggle. It fails
    // without writing, since the saved desk is unknown and must not be overwritten.
    Toggle first(desk.toggleService("News"));
    store.reads.fail(0, SecureStoreException("read customTradingDeskItems failed"));
    test::waitOrFail([&] { return first.done; });
    EXPECT_FALSE(first.failure.isEmpty());
    EXPECT_TRUE(store.written.isEmpty());
    // Both init() and the toggle depended on the read, but its failure is logged once.
    EXPECT_EQ(log.withPrefix("TradingDeskNotifier: could not read saved desk: ").size(), 1);

    Toggle second(desk.toggleService("News"));
    ASSERT_EQ(store.reads.count(), 2) << "the store is read again";
    store.reads.answer(1, std::nullopt);
    test::waitOrFail([&] { return store.writes.count() == 1; });
    store.writes.answer(0);
    EXPECT_EQ(second.result, TradingDeskToggle::added);
}

TEST(TradingDeskNotifier, FailedWrite_PutsThePreviousDeskBack_ButKeepsALaterToggle)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    store.reads.answer(0, std::nullopt);

    Toggle lone(desk.toggleService("News"));
    EXPECT_TRUE(desk.isSelected("News"));
    // News was shown before its write ended, so the failure has to take it off again or the desk
    // would show something that was never saved.
    store.writes.fail(0, SecureStoreException("write failed"));
    EXPECT_FALSE(lone.failure.isEmpty());
    EXPECT_TRUE(desk.titles().isEmpty()) << "the desk matches the store again";

    Toggle a(desk.toggleService("News"));
    Toggle b(desk.toggleService("Calculator"));
    EXPECT_EQ(desk.titles(), (QStringList {"News", "Calculator"})) << "each toggle starts from the previous one";
    // Write 1 belongs to the first toggle and held only News. The second toggle has since
    // published both titles and asked for write 2, so going back to the empty desk here would undo
    // it. Write 2 carries both titles and saves News as well.
    store.writes.fail(1, SecureStoreException("write failed"));
    EXPECT_EQ(desk.titles(), (QStringList {"News", "Calculator"}));
    store.writes.answer(2);
    EXPECT_EQ(store.written.last(), stored({"News", "Calculator"}));
}

TEST(TradingDeskNotifier, DeskGoneDuringTheRead_ChangesNothing)
{
    HeldStore store;
    auto desk = std::make_unique<TradingDeskNotifier>(store);
    // There is no init() here: the toggle starts the read itself. The store outlives the desk, so
    // the read can still be answered after the desk is gone.
    Toggle toggle(desk->toggleService("News"));
    desk.reset();
    store.reads.answer(0, std::optional<QString>("[\"Calculator\"]"));
    test::waitOrFail([&] { return toggle.done; });
    // The waiting toggle ends normally with notAllowed instead of throwing, and it neither uses
    // the loaded titles nor writes.
    EXPECT_EQ(toggle.result, TradingDeskToggle::notAllowed);
    EXPECT_TRUE(store.written.isEmpty());
}

TEST(ToggleTradingDeskPin, WordsEachOutcome)
{
    HeldStore store;
    TradingDeskNotifier desk(store);
    desk.init();
    store.reads.answer(0, std::nullopt);

    TradingDeskPinOutcome outcome;
    // Captures are fine in this coroutine because the named lambda, the desk and the outcome all
    // live until the test ends.
    auto run = [&](QString title) -> QCoro::Task<> { outcome = co_await toggleTradingDeskPin(desk, title); };
    run("News");
    store.writes.answer(0);
    EXPECT_EQ(outcome.message, "News pinned to your desk");
    EXPECT_FALSE(outcome.error);
    run("News");
    store.writes.answer(1);
    EXPECT_EQ(outcome.message, "News removed from your desk");
    run("Watchlist");
    EXPECT_EQ(outcome.result, TradingDeskToggle::notAllowed);
    EXPECT_TRUE(outcome.message.isEmpty());
    run("News");
    // Index 2, because refusing Watchlist made no write. A failed save is turned into an outcome
    // with error set and a message, so the caller has no exception to catch.
    store.writes.fail(2, SecureStoreException("write failed"));
    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(outcome.message, "Your Trading Desk could not be saved. Please try again.");
    EXPECT_EQ(tradingDeskToggleText(TradingDeskToggle::notAllowed), "TradingDeskToggle.notAllowed");
}
