/*
 * Checks the searchable row list over a source model, the double-click detector, and the text and
 * bar helpers beside them. A small four-row model feeds the list tests: the search roles are
 * named, the model is attached, and a query then narrows what is shown while the source stays
 * whole. The tap test drives time by hand through an injected clock, so no test waits. The last
 * two tests are plain input and output tables.
 */
#include "features/smart_money/smkit.h"
#include "features/smart_money/smtoolrows.h"
#include "features/smart_money/smtooltaps.h"

#include <QStandardItemModel>
#include <QVariantMap>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

enum Role { Symbol = Qt::UserRole + 1, BrokerId, BrokerName, Quantity };

// Rows of (symbol, broker id, broker name, quantity), keyed by symbol.
std::unique_ptr<QStandardItemModel> brokerRows()
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames(
        {{Symbol, "symbol"}, {BrokerId, "brokerId"}, {BrokerName, "brokerName"}, {Quantity, "quantity"}});
    const struct {
        const char *symbol, *id, *name;
        int quantity;
    } rows[] = {{"NABIL", "58", "Naasa Securities", 1200}, {"NICA", "101", "Sunrise Capital", 900},
        {"HIDCL", "5", "Market Capital", 40}, {"UPPER", "510", "Premier Securities", 7}};
    for (const auto &r : rows) {
        // appendRow hands the item to the model, which then owns it, so nothing here deletes it.
        auto *item = new QStandardItem;
        item->setData(QString::fromLatin1(r.symbol), Symbol);
        item->setData(QString::fromLatin1(r.id), BrokerId);
        item->setData(QString::fromLatin1(r.name), BrokerName);
        item->setData(r.quantity, Quantity);
        model->appendRow(item);
    }
    return model;
}

QStringList shownKeys(const SmToolRows &rows)
{
    QStringList keys;
    for (int i = 0; i < rows.count(); ++i)
        keys.append(rows.keyAt(i));
    return keys;
}

} // namespace

TEST(SmToolRows, Search_MatchesBrokerNamesAndAnyPartOfAMemberCode_AsText)
{
    // Declared before rows and so destroyed after it, because rows is given only a raw pointer to
    // this model.
    const auto source = brokerRows();
    SmToolRows rows;
    rows.setSearchRoles({QStringLiteral("brokerId"), QStringLiteral("brokerName")});
    rows.setSourceModel(source.get());
    const struct {
        const char *query;
        QStringList keys;
    } cases[] = {
        {"", {"NABIL", "NICA", "HIDCL", "UPPER"}},
        {"   ", {"NABIL", "NICA", "HIDCL", "UPPER"}}, // spaces only: every row
        {"securities", {"NABIL", "UPPER"}}, // ignoring case
        {"  CAPITAL ", {"NICA", "HIDCL"}}, // trimmed
        {"5", {"NABIL", "HIDCL", "UPPER"}}, // any part of 58, 5 and 510
        {"10", {"NICA", "UPPER"}}, {"1200", {}}, // a quantity is not searched
        {"nabil", {}}, // nor the symbol, unless the view names it
        {".*", {}}, // text, not a pattern
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        rows.setQuery(QString::fromLatin1(c.query));
        EXPECT_EQ(shownKeys(rows), c.keys);
        // The total counts the source's rows, so it stays 4 even for a query that shows none.
        EXPECT_EQ(rows.total(), 4);
    }
}

TEST(SmToolRows, RowOfKey_FindsAShownRowFirst_ThenOneTheSearchHides)
{
    const auto source = brokerRows();
    SmToolRows rows;
    rows.setSearchRoles({QStringLiteral("brokerName")});
    rows.setSourceModel(source.get());
    rows.setQuery(QStringLiteral("sunrise"));
    ASSERT_EQ(shownKeys(rows), QStringList {QStringLiteral("NICA")});

    // indexOfKey looks only among the shown rows, while rowOfKey falls back to the hidden ones, so
    // NABIL has no index here but still has its data.
    EXPECT_EQ(rows.indexOfKey(QStringLiteral("NABIL")), -1);
    const QVariantMap hidden = rows.rowOfKey(QStringLiteral("NABIL")).toMap();
    EXPECT_EQ(hidden.value(QStringLiteral("brokerName")).toString(), QStringLiteral("Naasa Securities"))
        << "a clicked row the query hides stays in the inspector";
    EXPECT_EQ(rows.rowOfKey(QStringLiteral("NICA")).toMap().value(QStringLiteral("quantity")).toInt(), 900);
    EXPECT_FALSE(rows.rowOfKey(QStringLiteral("GONE")).isValid());
    // Positions count shown rows: only index 0 exists under this query, though the source has four
    // rows.
    EXPECT_FALSE(rows.rowAt(1).isValid());
    EXPECT_EQ(smkit::noMatchText(QStringLiteral("  xyz ")), QStringLiteral("No match for \"xyz\""));
}

TEST(SmToolTaps, DoubleClick_IsTheSameRowWithin350Ms_OnTheMonotonicClock)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point now {};
    SmToolTaps taps([&now] { return now; });
    // Offsets count from the clock's zero, not from the previous tap. The time is set before tap
    // reads it through the captured reference.
    const auto at = [&](std::chrono::microseconds offset, const char *key) {
        now = Clock::time_point {} + offset;
        return taps.tap(QString::fromLatin1(key));
    };
    EXPECT_FALSE(at(0us, "A"));
    EXPECT_TRUE(at(349'999us, "A")) << "349.999 ms apart is a double click";
    // This tap comes only 50.001 ms after the last one on the same row, but that one already
    // completed a pair. It counts as a first tap instead, which is why the next line measures from
    // 400 ms and lands exactly on the excluded limit.
    EXPECT_FALSE(at(400'000us, "A")) << "a third quick click after a double click starts afresh";
    EXPECT_FALSE(at(750'000us, "A")) << "350 ms apart: two single clicks";
    EXPECT_FALSE(at(800'000us, "B")) << "another row is a single click";
    // The tap on B replaced A as the remembered row, so this is a first tap although A was tapped
    // 150 ms earlier. The next one, 100 ms on, completes the pair.
    EXPECT_FALSE(at(900'000us, "A"));
    EXPECT_TRUE(at(1'000'000us, "A"));
}

TEST(SmKit, BrokerLabel_AndPeriodLabels)
{
    // A blank name falls back to the id, and a blank id as well gives the unknown label. Names are
    // trimmed and lose a closing "Pvt. Ltd." or "Limited"; markup passes through unchanged.
    const struct {
        const char *id, *name, *label;
    } cases[] = {
        {"58", "   ", "Broker 58"},
        {"", "", "Unknown broker"},
        {"  ", " ", "Unknown broker"},
        {"58", " Naasa Securities Pvt. Ltd. ", "Naasa Securities"},
        {"", "Sunrise Capital Limited", "Sunrise Capital"},
        {"7", "<b>Bold</b>", "<b>Bold</b>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            smkit::brokerLabel(QString::fromLatin1(c.id), QString::fromLatin1(c.name)), QString::fromLatin1(c.label));
    }
    QStringList labels;
    for (const QString &period : SmKit::allPeriods())
        labels.append(smkit::periodLabel(period));
    EXPECT_EQ(labels, (QStringList {"1 day", "3 days", "1 week", "1 month", "3 months", "6 months", "1 year"}));
    EXPECT_EQ(smkit::periodLabel(QStringLiteral("2D")), QString());
}

TEST(SmKit, ShareFill_OnTheBuyAndSellScales)
{
    // The fill is share / scale held within 0 and 1: 25 / 20 = 1.25 is cut to 1, and -3 / 40 is
    // raised to 0.
    const struct {
        double share, scale, fill;
    } cases[] = {
        {25, 20, 1.0}, // a sale of 25 % fills the sell bar
        {25, 40, 0.625}, // a buy of 25 % fills 62.5 % of the buy bar
        {20, 40, 0.5},
        {-3, 40, 0.0},
        {12, 0, 0.0}, // no scale: an empty bar, no division
        {12, -5, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.share << " on " << c.scale);
        EXPECT_DOUBLE_EQ(smkit::shareFill(c.share, c.scale), c.fill);
    }
}
