/*
 * Checks the figures behind the market bars at two levels. The free functions that choose the
 * fill, the chip names, the main indices, the status text and the theme target are run over small
 * inputs with exact results. DeskBarsMarket is then driven through real summary and index streams:
 * the test attaches the streams and sets a strip width, publishes or delivers data, and reads the
 * getters, the chip model and the signals straight after. No event loop runs in between, so the
 * market has to be up to date by the time publish, deliver or setStripWidth returns.
 */
#include "desktop/shell/deskbars.h"
#include "desktop/shell/deskbarsmarket.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>

using namespace tessaron;

namespace {

// Fields without a parameter, such as currentValue and generatedTime, keep the model's defaults; a
// test that needs them sets them on the returned copy.
MarketIndexModel index(const char *name, const char *key = "", double perChange = 0)
{
    MarketIndexModel model;
    model.index = QString::fromUtf8(name);
    model.key = QString::fromUtf8(key);
    model.perChange = perChange;
    return model;
}

QStringList names(const QList<MarketIndexModel> &indices)
{
    QStringList out;
    for (const MarketIndexModel &model : indices)
        out.append(model.index);
    return out;
}

// With a null asOf the field is left alone, which the market tests rely on to get an empty as-of
// text.
MarketSummary summaryWith(const char *status, const char *asOf = nullptr)
{
    MarketSummary summary;
    summary.marketStatus = QString::fromUtf8(status);
    if (asOf)
        summary.asOf = QString::fromUtf8(asOf);
    return summary;
}

} // namespace

TEST(DeskBars, StatusFillFollowsTheWidthLeft)
{
    // NaN compares false with every number, so a width test written the wrong way round could let
    // it through. The last row wants the result of a strip that is too narrow: one chip and
    // nothing else.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The chip count is one more than the whole 175s in the width left after the reserve, held
    // between one and four and never above the number of indices. With breadth and turnover, 615 -
    // 440 = 175 gives two chips, while 614 leaves 174 and gives one. Turnover coming in at 470
    // costs a chip: 469.9 - 290 = 179.9 gives two, but 470 - 440 = 30 gives one.
    const struct {
        double width;
        bool summary;
        int indices;
        // The initialisers below read breadth, turnover, chip count.
        DeskStatusFill fill;
    } table[] = {
        // Breadth reserves 290: nothing more fits beside one chip.
        {320, true, 6, {true, false, 1}},
        // Turnover too: 440 reserved, (1000 - 440) / 175 = 3.2, so four chips.
        {1000, true, 6, {true, true, 4}},
        {319.9, true, 6, {false, false, 1}},
        {469.9, true, 6, {true, false, 2}},
        {470, true, 6, {true, true, 1}},
        {614, true, 6, {true, true, 1}},
        {615, true, 6, {true, true, 2}},
        {5000, true, 6, {true, true, 4}},
        // Before the first summary: no breadth, 170 reserved.
        {344, false, 6, {false, false, 1}},
        {345, false, 6, {false, false, 2}},
        {1000, false, 6, {false, false, 4}},
        {0, false, 6, {false, false, 1}},
        {-50, true, 6, {false, false, 1}},
        // Never more chips than indices; none without a list.
        {1000, true, 2, {true, true, 2}},
        {1000, true, 0, {true, true, 0}},
        {320, false, 0, {false, false, 0}},
        {nan, true, 6, {false, false, 1}},
    };
    for (const auto &row : table) {
        EXPECT_EQ(deskStatusFill(row.width, row.summary, row.indices), row.fill)
            << "width " << row.width << (row.summary ? " with" : " without") << " summary, " << row.indices
            << " indices";
    }
}

TEST(DeskBars, ChipNamesDropATrailingIndexWord)
{
    // The word is matched in any case and only at the end, so "Index Fund" and "Indices" stay
    // whole. No space is needed before it, as "NEPSEIndex" shows, and white space left at either
    // end goes too, tabs included. A name that is nothing but the word becomes empty.
    const struct {
        const char *name;
        const char *chip;
    } table[] = {
        {"NEPSE Index", "NEPSE"},
        {"Sensitive Index", "Sensitive"},
        {"Hydro Power Index", "Hydro Power"},
        {"Float index", "Float"},
        {"Float\tIndex", "Float"},
        {"Hydro Power Indices", "Hydro Power Indices"},
        {"Sensitive Float INDEX", "Sensitive Float"},
        {"  Banking Sub Index  ", "Banking Sub"},
        {"NEPSEIndex", "NEPSE"},
        {"NEPSE", "NEPSE"},
        {"Index Fund", "Index Fund"},
        {"Index", ""},
        {"", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(deskIndexChipName(QString::fromUtf8(row.name)), QString::fromUtf8(row.chip)) << row.name;
}

TEST(DeskBars, MainIndicesPutNepseFirstAndKeepFour)
{
    // NEPSE stands fourth here. Moving it to the front shifts the three before it down by one, and
    // Hydro Power, now fifth, is cut off by the limit of four.
    const QList<MarketIndexModel> list {index("Sensitive Index"), index("Float Index"), index("Banking SubIndex"),
        index("NEPSE Index", "NEPSE_INDEX"), index("Hydro Power Index")};
    EXPECT_EQ(names(deskMainIndices(list)),
        (QStringList {"NEPSE Index", "Sensitive Index", "Float Index", "Banking SubIndex"}));

    // Without a NEPSE entry the first four in list order.
    QList<MarketIndexModel> others = list;
    // Position 3 is the NEPSE entry; the copy leaves list itself as it was.
    others.removeAt(3);
    EXPECT_EQ(names(deskMainIndices(others)),
        (QStringList {"Sensitive Index", "Float Index", "Banking SubIndex", "Hydro Power Index"}));

    // Only the first NEPSE entry moves; a second stays where it was.
    const QList<MarketIndexModel> twice {index("Float Index"), index("NEPSE", "A"), index("nepse index", "B")};
    // The keys are "A" and "B", so the entry that moves has to be recognised by its name.
    EXPECT_EQ(names(deskMainIndices(twice)), (QStringList {"NEPSE", "Float Index", "nepse index"}));

    EXPECT_TRUE(deskMainIndices({}).isEmpty());
}

TEST(DeskBars, StatusTextTestsTheExactOpenStatus)
{
    // No summary at all means connecting, whereas a summary with an empty status counts as a
    // closed market. The comparison is case-sensitive: "Open" is not open.
    EXPECT_EQ(deskMarketStatusText(std::nullopt), "Connecting");
    EXPECT_EQ(deskMarketStatusText(summaryWith("open")), "Market open");
    EXPECT_EQ(deskMarketStatusText(summaryWith("Open")), "Market closed");
    EXPECT_EQ(deskMarketStatusText(summaryWith("OPEN")), "Market closed");
    EXPECT_EQ(deskMarketStatusText(summaryWith("closed")), "Market closed");
    EXPECT_EQ(deskMarketStatusText(summaryWith("")), "Market closed");
}

TEST(DeskBars, ThemeSwitchSetsLightOnlyOverADarkLook)
{
    // The look is consulted only while the mode is system; no row has system as its target, so a
    // click always ends in a fixed mode.
    const struct {
        ThemeMode mode;
        bool lookIsDark;
        ThemeMode target;
    } table[] = {
        {ThemeMode::dark, true, ThemeMode::light},
        {ThemeMode::light, false, ThemeMode::dark},
        {ThemeMode::system, true, ThemeMode::light},
        {ThemeMode::system, false, ThemeMode::dark},
        // The mode decides when it is fixed, whatever the look reads.
        {ThemeMode::dark, false, ThemeMode::light},
        {ThemeMode::light, true, ThemeMode::dark},
    };
    for (const auto &row : table) {
        EXPECT_EQ(deskThemeToggleTarget(row.mode, row.lookIsDark), row.target)
            << themeModeText(row.mode).toStdString() << (row.lookIsDark ? " over dark" : " over light");
    }
    // Following the system while it is dark: light, then dark on a second click.
    const ThemeMode first = deskThemeToggleTarget(ThemeMode::system, true);
    EXPECT_EQ(first, ThemeMode::light);
    // The second click starts from the mode the first one returned, over a look that is light by
    // then.
    EXPECT_EQ(deskThemeToggleTarget(first, false), ThemeMode::dark);
}

TEST(DeskBarsMarket, FollowsTheStreamsAndTheWidth)
{
    MarketSummaryStream summaries;
    MarketIndexListStream indices;
    DeskBarsMarket market;
    market.setSummaries(&summaries);
    market.setIndices(&indices);
    // A width of 1000 has room for four chips, but the count is capped by the indices at hand, so
    // the list stays empty until the first publish.
    market.setStripWidth(1000);

    // Before anything arrives: connecting, no chips, no breadth.
    EXPECT_TRUE(market.connecting());
    EXPECT_EQ(market.statusText(), "Connecting");
    EXPECT_FALSE(market.hasNepse());
    EXPECT_TRUE(market.chips().isEmpty());
    // Breadth depends on a summary as well as on the width, which alone would be ample.
    EXPECT_FALSE(market.showsBreadth());
    EXPECT_TRUE(market.asOf().isEmpty());

    MarketIndexModel nepse = index("NEPSE Index", "NEPSE_INDEX", 0.45);
    nepse.currentValue = 2741.35;
    nepse.generatedTime = QStringLiteral("2025-01-05 14:59:30");
    // NEPSE is published second and has to come out as the first chip. The fifth index, Hydro
    // Power, gets none.
    indices.publish({index("Sensitive Index", "", -0.2), nepse, index("Float Index"), index("Banking Index"),
        index("Hydro Power Index")});
    EXPECT_TRUE(market.hasNepse());
    EXPECT_EQ(market.nepse().currentValue, 2741.35);
    // The as-of text is rounded to the minute: 14:59:30 becomes 3:00 PM, not 2:59 PM.
    EXPECT_EQ(market.asOf(), "Sun, Jan 5, 3:00 PM");
    // Without a summary 170 is reserved: four chips fit in 1000.
    const QList<DeskStatusChips::Chip> chips = market.chips();
    // An assertion rather than an expectation, because the at() calls below must not run past a
    // shorter list.
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips.at(0).name, "NEPSE");
    EXPECT_EQ(chips.at(0).value, 2741.35);
    EXPECT_EQ(chips.at(1).name, "Sensitive");
    EXPECT_EQ(chips.at(1).percent, -0.2);
    EXPECT_EQ(chips.at(3).name, "Banking");
    // QML reads the same rows through the model's roles.
    QAbstractItemModel &model = *market.chipModel();
    ASSERT_EQ(model.rowCount(), 4);
    const QHash<int, QByteArray> roles = model.roleNames();
    // Looks up a role number by its name. QHash::key returns 0 for a name it doesn't hold, so a
    // renamed role shows up as a wrong value in the checks below.
    const auto role = [&](const char *name) { return roles.key(name); };
    EXPECT_EQ(model.data(model.index(0, 0), role("chipName")), "NEPSE");
    EXPECT_EQ(model.data(model.index(0, 0), role("chipValue")).toDouble(), 2741.35);
    EXPECT_EQ(model.data(model.index(1, 0), role("chipPercent")).toDouble(), -0.2);

    summaries.deliver(summaryWith("open", "Jan 6 close"));
    EXPECT_FALSE(market.connecting());
    EXPECT_TRUE(market.open());
    EXPECT_EQ(market.statusText(), "Market open");
    EXPECT_TRUE(market.showsBreadth());
    EXPECT_TRUE(market.showsTurnover());
    // The reserve grows from 170 to 440 once breadth and turnover show, yet (1000 - 440) / 175 =
    // 3.2 still makes four chips.
    EXPECT_EQ(market.chips().size(), 4);

    // 320 is the narrowest width with breadth; past its reserve of 290 only 30 is left, enough for
    // the one chip that is kept.
    market.setStripWidth(320);
    EXPECT_TRUE(market.showsBreadth());
    EXPECT_FALSE(market.showsTurnover());
    EXPECT_EQ(market.chips().size(), 1);

    // Without a NEPSE entry the summary's own text is the as-of text.
    indices.publish({index("Sensitive Index"), index("Float Index")});
    EXPECT_FALSE(market.hasNepse());
    EXPECT_EQ(market.asOf(), "Jan 6 close");

    // This summary carries no as-of text and the list no longer has a NEPSE entry, so neither
    // source can supply one.
    summaries.deliver(summaryWith("Open"));
    EXPECT_FALSE(market.open());
    EXPECT_EQ(market.statusText(), "Market closed");
    EXPECT_TRUE(market.asOf().isEmpty());
}

TEST(DeskBarsMarket, ForgetsAStreamThatIsGone)
{
    // Declared outside the block so that it outlives the stream it was given.
    DeskBarsMarket market;
    {
        MarketSummaryStream summaries;
        summaries.deliver(summaryWith("open"));
        market.setSummaries(&summaries);
        EXPECT_TRUE(market.open());
    }
    // Nobody told the market that the stream was destroyed; its pointer has to become null by
    // itself.
    EXPECT_EQ(market.summaries(), nullptr);
    // A new stream is taken up even though the old pointer went away unseen.
    MarketSummaryStream next;
    market.setSummaries(&next);
    // The new stream has delivered nothing yet, so connecting proves that the open summary of the
    // old one isn't carried over.
    EXPECT_TRUE(market.connecting());
}

// Live updates republish the same figures every few seconds: only what the
// bars show changing is announced, each group of figures on its own, and a
// chip whose figures moved changes only its own row and roles.
TEST(DeskBarsMarket, AnnouncesOnlyWhatChanged)
{
    MarketIndexModel nepse = index("NEPSE Index", "NEPSE_INDEX", 0.45);
    nepse.currentValue = 2741.35;
    // Six indices for four chips: entries 4 and 5 lie past the strip, and a change there must stay
    // silent.
    const QList<MarketIndexModel> list {nepse, index("Sensitive Index", "", -0.2), index("Float Index"),
        index("Banking Index"), index("Hydro Power Index"), index("Trading Index")};
    MarketSummary open = summaryWith("open", "Jan 6 close");
    open.totalTurnover = 1000;

    struct Case {
        const char *what;
        std::function<void(MarketSummaryStream &, MarketIndexListStream &)> update;
        QStringList told; // the signals, in the order they come
        QStringList chips; // "row: roles" of each chip changed, "-N" for N chips dropped
    };
    // Each update starts from the same base, list and open, and changes a copy. NEPSE's time
    // moving also tells asOf, because the base entry has no time and the text came from the
    // summary until then; chips don't show the time, so no row changes. Cutting the list to two
    // drops the last two of four chips, hence "fill" and "-2".
    const QList<Case> cases {
        {"the same list again", [&](auto &, auto &indices) { indices.publish(list); }, {}, {}},
        {"the same summary again", [&](auto &summaries, auto &) { summaries.deliver(open); }, {}, {}},
        {"an index past the chips moves",
            [&](auto &, auto &indices) {
                QList<MarketIndexModel> moved = list;
                moved[5].perChange = 1.5;
                indices.publish(moved);
            },
            {}, {}},
        {"a chip's index moves",
            [&](auto &, auto &indices) {
                QList<MarketIndexModel> moved = list;
                moved[1].perChange = -0.3;
                indices.publish(moved);
            },
            {}, {"1: chipPercent"}},
        {"NEPSE moves",
            [&](auto &, auto &indices) {
                QList<MarketIndexModel> moved = list;
                moved[0].currentValue = 2745.1;
                moved[0].perChange = 0.5;
                // Float Index is the third chip, so this change belongs to row 2 alone and has no
                // part in the nepse signal.
                moved[2].currentValue = 12;
                indices.publish(moved);
            },
            {"nepse"}, {"0: chipValue chipPercent", "2: chipValue"}},
        {"NEPSE's time moves",
            [&](auto &, auto &indices) {
                QList<MarketIndexModel> moved = list;
                moved[0].generatedTime = QStringLiteral("2025-01-05 14:59:30");
                indices.publish(moved);
            },
            {"nepse", "asOf"}, {}},
        {"the turnover grows",
            [&](auto &summaries, auto &) {
                MarketSummary more = open;
                more.totalTurnover = 2000;
                summaries.deliver(more);
            },
            {"summary"}, {}},
        {"the market closes", [&](auto &summaries, auto &) { summaries.deliver(summaryWith("closed", "Jan 6 close")); },
            {"status", "summary"}, {}},
        {"two indices are left", [&](auto &, auto &indices) { indices.publish(list.mid(0, 2)); }, {"fill"}, {"-2"}},
    };
    for (const Case &row : cases) {
        MarketSummaryStream summaries;
        MarketIndexListStream indices;
        // Both streams hold their data before the market is attached, and the recorders are
        // connected only after setup. What setup itself announces is therefore not counted.
        summaries.deliver(open);
        indices.publish(list);
        DeskBarsMarket market;
        market.setSummaries(&summaries);
        market.setIndices(&indices);
        market.setStripWidth(1000);
        ASSERT_EQ(market.chips().size(), 4) << row.what;
        QStringList told;
        for (const auto &[name, signal] : std::initializer_list<std::pair<QString, void (DeskBarsMarket::*)()>> {
                 {"status", &DeskBarsMarket::statusChanged}, {"summary", &DeskBarsMarket::summaryChanged},
                 {"nepse", &DeskBarsMarket::nepseChanged}, {"asOf", &DeskBarsMarket::asOfChanged},
                 {"fill", &DeskBarsMarket::fillChanged}}) {
            // The name is copied into the slot, since the list it comes from is a temporary that
            // ends with the loop.
            QObject::connect(&market, signal, &market, [&told, name] { told.append(name); });
        }
        QAbstractItemModel &model = *market.chipModel();
        const QHash<int, QByteArray> roleNames = model.roleNames();
        QStringList chips;
        // One signal may cover several rows, so it is written out as one entry per row. Role names
        // keep the order in which the model sends them, which makes that order part of the
        // expected text.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
            [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                QStringList names;
                for (int role : roles)
                    names.append(QString::fromLatin1(roleNames.value(role)));
                for (int at = from.row(); at <= to.row(); ++at)
                    chips.append(QStringLiteral("%1: %2").arg(at).arg(names.join(QLatin1Char(' '))));
            });
        QObject::connect(
            &model, &QAbstractItemModel::rowsRemoved, &model, [&](const QModelIndex &, int first, int last) {
                chips.append(QStringLiteral("-%1").arg(last - first + 1));
            });
        // No case expects "reset", so a model that rebuilt itself instead of changing single rows
        // would fail here.
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [&] { chips.append("reset"); });
        row.update(summaries, indices);
        EXPECT_EQ(told, row.told) << row.what;
        EXPECT_EQ(chips, row.chips) << row.what;
    }
}
