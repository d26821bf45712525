#include "core/storage/inmemorysecurestore.h"
#include "features/journey/journeynotifier.h"

#include "asynctesting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QString Key = QStringLiteral("share_market_journey_progress");

QJsonObject storedObject(const InMemorySecureStore &store)
{
    return QJsonDocument::fromJson(store.values().value(Key).toUtf8()).object();
}

// A notifier over a store holding `stored` (nothing when empty), loaded.
std::unique_ptr<JourneyNotifier> openedOn(const std::shared_ptr<InMemorySecureStore> &store)
{
    auto notifier = std::make_unique<JourneyNotifier>(JourneyStorage(store));
    test::waitOrFail([&] { return !notifier->loading(); });
    return notifier;
}

} // namespace

TEST(JourneySteps, SixStepsWithTheirTasks_KeysCountFromZero)
{
    QList<int> counts;
    QStringList ids;
    for (const JourneyStep &step : journeySteps()) {
        counts << int(step.subSteps.size());
        ids << step.id;
    }
    EXPECT_EQ(counts, (QList<int> {5, 5, 4, 2, 3, 2}));
    EXPECT_EQ(ids, (QStringList {"step_1", "step_2", "step_3", "step_4", "step_5", "step_6"}));
    EXPECT_EQ(journeySteps().at(0).subStepKey(0), "step_1_sub_0");
    EXPECT_FALSE(journeySteps().at(0).finalNote.isEmpty());
    EXPECT_TRUE(journeySteps().at(2).finalNote.isEmpty());
}

TEST(JourneyStorage, Decode_OnlyTheBooleanTrueTicks_UnreadableTextIsNoProgress)
{
    const QList<std::pair<const char *, JourneyProgress>> cases {
        {"", {}},
        {"not json", {}},
        {"[true, false]", {}},
        {"\"step_1\"", {}},
        {R"({"step_1_sub_0": true, "step_1_sub_1": false})", {{"step_1_sub_0", true}, {"step_1_sub_1", false}}},
        {R"({"step_1_sub_0": "true", "step_1_sub_1": 1, "step_1_sub_2": null})",
            {{"step_1_sub_0", false}, {"step_1_sub_1", false}, {"step_1_sub_2", false}}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(JourneyStorage::decode(QString::fromUtf8(text)), expected) << text;
}

TEST(JourneyStorage, SavedProgressIsReadBack_AndAStoreThatFailsIsNeverNoProgress)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const JourneyStorage storage(store);
    EXPECT_TRUE(test::waitFor(storage.load()).isEmpty()) << "first visit";
    const JourneyProgress progress {{"step_2_sub_1", true}, {"step_2", false}};
    test::waitFor(storage.save(progress));
    EXPECT_EQ(test::waitFor(storage.load()), progress);

    store->failWith("keyring locked");
    EXPECT_THROW(test::waitFor(storage.load()), SecureStoreException);
}

// Progress that could not be read is not "nothing ticked": a tick saved over
// it would replace all of it.
TEST(JourneyNotifier, ProgressThatCouldNotBeRead_IsNeverSavedOver)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const JourneyProgress progress {{"step_2_sub_1", true}, {"step_2", false}};
    test::waitFor(JourneyStorage(store).save(progress));
    const QString saved = store->values().value(JourneyStorage::Key);

    store->failWith("keyring locked");
    const auto journey = openedOn(store);
    store->clearFailure();
    journey->toggleTask(0, 0);
    journey->toggleStep(3);
    EXPECT_EQ(journey->completedTasks(0), 1) << "the tick shows for this visit";
    QCoreApplication::processEvents();
    EXPECT_EQ(store->values().value(JourneyStorage::Key), saved);
    EXPECT_EQ(openedOn(store)->progress(), progress);
}

TEST(JourneyNotifier, FirstVisit_NothingDone_FirstCardOpen)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const auto journey = openedOn(store);
    EXPECT_EQ(journey->completedSteps(), 0);
    EXPECT_EQ(journey->percent(), 0);
    EXPECT_EQ(journey->expandedIndex(), 0);
    EXPECT_EQ(journey->completedTasks(0), 0);
}

TEST(JourneyNotifier, TickingTheLastTask_CompletesTheStep_SavesEveryKey)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const auto journey = openedOn(store);
    for (int task = 0; task < 4; ++task)
        journey->toggleTask(0, task);
    EXPECT_FALSE(journey->isStepComplete(0));
    EXPECT_EQ(journey->completedTasks(0), 4);
    journey->toggleTask(0, 4);
    EXPECT_TRUE(journey->isStepComplete(0));
    EXPECT_EQ(journey->completedSteps(), 1);
    EXPECT_EQ(journey->percent(), 17) << "1 / 6 rounded";

    test::waitOrFail([&] { return storedObject(*store).value("step_1").toBool(); });
    const QJsonObject saved = storedObject(*store);
    for (int task = 0; task < 5; ++task)
        EXPECT_TRUE(saved.value(QStringLiteral("step_1_sub_%1").arg(task)).toBool()) << task;

    // Read back by the next visit.
    const auto again = openedOn(store);
    EXPECT_EQ(again->completedSteps(), 1);
    EXPECT_EQ(again->progress(), journey->progress());
}

TEST(JourneyNotifier, TheStepBox_TicksAPartlyDoneStep_ClearsACompleteOne)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const auto journey = openedOn(store);
    journey->toggleTask(1, 2);
    journey->toggleStep(1);
    EXPECT_TRUE(journey->isStepComplete(1));
    EXPECT_EQ(journey->completedTasks(1), 5);
    journey->toggleStep(1);
    EXPECT_EQ(journey->completedTasks(1), 0);
    EXPECT_FALSE(journey->progress().value("step_2"));
}

TEST(JourneyNotifier, StoredStepKeyAlone_DoesNotCompleteTheStep_NonBooleansAreUnticked)
{
    auto store = std::make_shared<InMemorySecureStore>();
    test::waitFor(store->write(Key, R"({"step_1": true, "step_4_sub_0": "yes", "step_4_sub_1": true})"));
    const auto journey = openedOn(store);
    EXPECT_FALSE(journey->isStepComplete(0));
    EXPECT_EQ(journey->completedTasks(3), 1);
    EXPECT_EQ(journey->completedSteps(), 0);
}

TEST(JourneyNotifier, Percent_RoundsHalvesAwayFromZero)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const auto journey = openedOn(store);
    const QList<int> expected {17, 33, 50, 67, 83, 100};
    for (int step = 0; step < 6; ++step) {
        journey->toggleStep(step);
        EXPECT_EQ(journey->percent(), expected.at(step)) << step + 1 << " steps";
    }
}

TEST(JourneyNotifier, OneCardOpenAtATime)
{
    auto store = std::make_shared<InMemorySecureStore>();
    const auto journey = openedOn(store);
    journey->toggleExpanded(2);
    EXPECT_EQ(journey->expandedIndex(), 2) << "opening a second card closes the first";
    journey->toggleExpanded(2);
    EXPECT_EQ(journey->expandedIndex(), -1) << "tapping the open card closes it";
}
