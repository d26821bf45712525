/*
 * Tests how the chart style is read from storage and kept there. An in-memory store stands in for
 * the real one, and the tests set its open boxes and contents before the notifier is built,
 * because the notifier takes its starting style from them. Later changes are checked through the
 * signal, the count of writes and the stored value.
 */
#include "core/storage/boxstore.h"
#include "features/chart/chartstyle.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Boxes in memory; only the calls the style makes.
class MemoryBoxStore final : public BoxStore {
public:
    QHash<QString, QHash<QString, QJsonValue>> boxes;
    QHash<QString, int> putCount;
    QSet<QString> openBoxes;

    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &) override { co_return true; }
    bool isBoxOpen(const QString &box) const override { return openBoxes.contains(box); }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        // value() on a missing key gives a null QJsonValue, so absence has to be tested apart to
        // return nullopt.
        if (!boxes.value(box).contains(key))
            return std::nullopt;
        return boxes.value(box).value(key);
    }
    // A QCoro task starts running when called and nothing here suspends, so the value is stored
    // before put returns and the tests can look at it at once.
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        ++putCount[key];
        boxes[box].insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &, const QString &) override { co_return true; }
    QCoro::Task<bool> clear(const QString &) override { co_return true; }
};

} // namespace

TEST(ChartStyle, FromStorage_OnlyTheExactWordGivesCandles)
{
    EXPECT_EQ(chartStyleFromStorage(QJsonValue(QStringLiteral("candle"))), ChartStyle::candle);
    // The match is case-sensitive; unknown words, a number and null all fall back to the line
    // style.
    for (const QJsonValue &other : {QJsonValue(QStringLiteral("Candle")), QJsonValue(QStringLiteral("line")),
             QJsonValue(QStringLiteral("bars")), QJsonValue(1), QJsonValue()})
        EXPECT_EQ(chartStyleFromStorage(other), ChartStyle::line);
    EXPECT_EQ(chartStyleFromStorage(std::nullopt), ChartStyle::line);
}

TEST(ChartStyleNotifier, ReadsOnce_WritesThroughOnChangeOnly)
{
    auto store = std::make_shared<MemoryBoxStore>();
    store->openBoxes.insert(QStringLiteral("cache_metadata"));
    store->boxes[QStringLiteral("cache_metadata")].insert(QStringLiteral("chart_style_pref"), QStringLiteral("candle"));

    ChartStyleNotifier notifier(store);
    EXPECT_EQ(notifier.style(), ChartStyle::candle);
    int changes = 0;
    QObject::connect(&notifier, &ChartStyleNotifier::styleChanged, [&] { ++changes; });

    notifier.set(ChartStyle::candle);
    EXPECT_EQ(store->putCount.value(QStringLiteral("chart_style_pref")), 0) << "an equal style writes nothing";
    notifier.set(ChartStyle::line);
    // The count covers both set calls, so setting the equal style must have sent no signal.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(store->boxes[QStringLiteral("cache_metadata")].value(QStringLiteral("chart_style_pref")),
        QJsonValue(QStringLiteral("line")));
}

TEST(ChartStyleNotifier, WithoutTheBox_StartsAsLine_AndChangesInMemory)
{
    auto store = std::make_shared<MemoryBoxStore>(); // the box is not open
    ChartStyleNotifier notifier(store);
    EXPECT_EQ(notifier.style(), ChartStyle::line);
    notifier.set(ChartStyle::candle);
    EXPECT_TRUE(notifier.isCandle());
    // put creates the box it writes to, so an empty map shows that nothing was written.
    EXPECT_TRUE(store->boxes.isEmpty());
}
