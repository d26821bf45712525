/*
 * Drives the breakout alert editor the way its sheet does: open a map of form values, change some,
 * save, then read the document that reached the in-memory database. The fixture holds the harness
 * as a member, and GoogleTest builds a new fixture for each test, so every test starts with just
 * the "kept" alert. The cases cover how the targets text is split, which checks stop a save, and
 * what an edit leaves alone.
 */
#include "features/admin_research/breakoutalertseditor.h"

#include "editorfixture.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QDateTime AlertEarlier(QDate(2025, 1, 2), QTime(6, 0), Qt::UTC);
// A month after AlertEarlier, so an expiry overwritten with one of the other seeded times would
// show up in the comparison.
const QDateTime Expiry(QDate(2025, 2, 2), QTime(6, 0), Qt::UTC);

QVariantMap keptAlert()
{
    const QVariant at = QVariant::fromValue(Timestamp::fromDateTime(AlertEarlier));
    // "High" is capitalised on purpose: the edit test expects the form to open it as "high" and
    // the save to write that form back.
    return {{"symbol", "NABIL"}, {"stockName", "Nabil Bank"}, {"pattern", "Cup and Handle"}, {"buyLevel", 380},
        {"stopLoss", 350.5}, {"targets", QVariantList {380.6, 400}}, {"riskLevel", "High"}, {"reasoning", "Volume"},
        {"technicalAnalysis", "RSI above 55"}, {"status", "targetHit"}, {"isPublished", true}, {"publishedAt", at},
        {"expiresAt", QVariant::fromValue(Timestamp::fromDateTime(Expiry))}, {"createdAt", at},
        {"createdBy", "staff-1"}};
}

class BreakoutAlertsEditorTest : public ::testing::Test {
protected:
    test::ResearchKindHarness<BreakoutAlertsEditor, BreakoutAlertModel> h {
        adminBreakoutAlertsProvider, "breakout_alerts", keptAlert()};

    // A new alert's form with enough filled in to be accepted; riskLevel and status keep the
    // defaults from open(""). The symbol is lower case because the save is expected to store it as
    // HIDCL.
    QVariantMap filled()
    {
        QVariantMap values = h.editor.open("");
        values.insert("stockSymbol", "hidcl");
        values.insert("pattern", "Resistance Breakout");
        values.insert("buyLevel", "250");
        values.insert("stopLoss", "230");
        values.insert("targets", "270");
        values.insert("reasoning", "Volume surge");
        return values;
    }
};

} // namespace

TEST_F(BreakoutAlertsEditorTest, Targets_SplitAtCommasOnly_DroppingWhatDoesNotRead)
{
    const struct {
        const char *text;
        QVariantList targets;
    } cases[] = {
        {"380, 400,, abc, 420 ", {380.0, 400.0, 420.0}},
        {"380;400", {}},
        {"   ", {}},
        {"420, 380, 380, 0, -5", {420.0, 380.0, 380.0, 0.0, -5.0}},
        {"380.6", {380.6}},
    };
    for (const auto &c : cases) {
        QVariantMap values = filled();
        values.insert("targets", c.text);
        const QVariantMap result = h.save("", values);
        ASSERT_TRUE(result.value("ok").toBool()) << c.text;
        const QString id = h.addedId();
        EXPECT_EQ(h.stored(id).value("targets"), c.targets) << c.text;
        // addedId() returns the first item that is not "kept", so the added alert has to go, and
        // the list has to reload, before the next case.
        test::waitFor(h.editor.removeTask(id));
        h.loaded();
    }
}

TEST_F(BreakoutAlertsEditorTest, Checks_StockFirst_ThenEachRequiredField)
{
    const int writes = int(h.db.writes().size());
    QVariantMap values = h.editor.open("");
    EXPECT_EQ(values.value("riskLevel"), QStringLiteral("medium"));
    EXPECT_EQ(values.value("status"), QStringLiteral("active"));
    const QVariantMap noStock = h.save("", values);
    EXPECT_EQ(noStock.value("message"), QStringLiteral("Please select a stock"));
    EXPECT_FALSE(noStock.contains("problems"));

    values.insert("stockSymbol", "HIDCL");
    values.insert("stopLoss", "12,5");
    // "12,5" is not accepted as a number, so stopLoss is Invalid, while the empty buyLevel is
    // Required. All the problems are reported in one go.
    EXPECT_EQ(h.problems("", values),
        (QVariantMap {{"pattern", "Pattern is required"}, {"buyLevel", "Required"}, {"stopLoss", "Invalid"},
            {"targets", "At least one target is required"}, {"reasoning", "Reasoning is required"}}));
    EXPECT_EQ(int(h.db.writes().size()), writes);

    values = filled();
    values.insert("pattern", " ");
    values.insert("technicalAnalysis", "");
    values.insert("isPublished", false);
    EXPECT_EQ(h.save("", values).value("message"), QStringLiteral("Alert added successfully"));
    const QVariantMap item = h.stored(h.addedId());
    EXPECT_EQ(item.value("symbol"), QStringLiteral("HIDCL"));
    EXPECT_EQ(item.value("pattern"), QStringLiteral(" ")) << "blanks pass, untrimmed";
    EXPECT_EQ(item.value("riskLevel"), QStringLiteral("medium"));
    EXPECT_EQ(item.value("status"), QStringLiteral("active"));
    EXPECT_TRUE(item.value("technicalAnalysis").isNull());
    EXPECT_TRUE(item.value("publishedAt").isNull());
    EXPECT_EQ(h.list.get()->items().last().symbol, QStringLiteral("HIDCL")) << "no publication time: listed last";
}

TEST_F(BreakoutAlertsEditorTest, Edit_OpensTargetsInShortestForm_AndAnUntouchedSaveStoresWhatWasThere)
{
    const QVariantMap values = h.editor.open("kept");
    // Targets drop a needless decimal, so 400 shows as "400", while the single price below shows
    // 380 as "380.0".
    EXPECT_EQ(values.value("targets"), QStringLiteral("380.6, 400"));
    EXPECT_EQ(values.value("buyLevel"), QStringLiteral("380.0"));
    EXPECT_EQ(values.value("riskLevel"), QStringLiteral("high"));
    EXPECT_EQ(values.value("status"), QStringLiteral("targetHit"));
    EXPECT_EQ(values.value("stockSymbol"), QStringLiteral("NABIL"));

    QVariantMap before = h.stored("kept");
    // With an hour gone by, a save that stamped publishedAt or createdAt anew would fail the
    // comparison below; updatedAt alone is taken out of it.
    h.clock.advance(std::chrono::hours(1));
    EXPECT_EQ(h.save("kept", values).value("message"), QStringLiteral("Alert updated successfully"));
    QVariantMap after = h.stored("kept");
    EXPECT_EQ(after.value("targets"), (QVariantList {380.6, 400.0}));
    EXPECT_EQ(after.value("expiresAt"), before.value("expiresAt")) << "kept though the form has no input";
    after.remove("updatedAt");
    before.remove("updatedAt");
    before.insert("riskLevel", "high"); // written back in its stored form
    EXPECT_EQ(after, before);

    QVariantMap off = values;
    off.insert("isPublished", false);
    ASSERT_TRUE(h.save("kept", off).value("ok").toBool());
    EXPECT_TRUE(h.stored("kept").value("publishedAt").isNull()) << "the switch off removes the time";
}
