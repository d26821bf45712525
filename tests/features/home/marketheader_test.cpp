/*
 * Checks the index header, the index share card and the models behind the home index panel. The
 * early tests call pure functions of homemarket and indexshare with entries built in place and a
 * fixed time. The later ones connect HomeMarketModel and HomeIndexPanelModel to streams, publish a
 * series of steps and compare the signals sent. These models put their work off, so a step must be
 * followed by sendPostedEvents() before its result is checked. The steps of a series build on each
 * other, so their order matters.
 */
#include "fakeclock.h"
#include "features/home/chartdatanotifier.h"
#include "features/home/homeindexpanel.h"
#include "features/home/indexsharecard.h"
#include "features/home/marketheader.h"
#include "hometesting.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketsummarystream.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using namespace tessaron;

namespace {

// Sets the status and its message and leaves the other fields at their defaults, so a test that
// needs a turnover adds it afterwards.
MarketSummary statusSummary(const QString &status, const QString &message)
{
    MarketSummary s;
    s.marketStatus = status;
    s.marketStatusMessage = message;
    return s;
}

// 11:30 in Nepal on Sunday 5 January 2025, a trading day.
const QDateTime tradingHours = QDateTime(QDate(2025, 1, 5), QTime(11, 30), QTimeZone(20700)).toUTC();
// NaN is not equal to anything, itself included, so the tests below compare the texts made from it
// and never the number.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(HomeMarketHeader, NoIndices_Placeholders_StatusFromTheClockButNeverGreen)
{
    // An empty list of indices still gives a complete view: the value has a placeholder, the
    // changes read as 0 and the menu is empty.
    const HomeMarketHeaderView view
        = homemarket::headerView(QStringLiteral("NEPSE"), {}, {}, std::nullopt, tradingHours);
    EXPECT_FALSE(view.index);
    EXPECT_EQ(view.name, QStringLiteral("NEPSE Index"));
    EXPECT_EQ(view.valueText, QStringLiteral("--"));
    EXPECT_EQ(view.changeText, QStringLiteral("+0.00"));
    EXPECT_EQ(view.percentText, QStringLiteral("+0.00%"));
    EXPECT_EQ(view.changeTone, QStringLiteral("flat"));
    // The text and the colour have different sources here: the time of day gives the words, while
    // the open flag below needs a summary.
    EXPECT_EQ(view.statusText, QStringLiteral("Market Open"));
    EXPECT_FALSE(view.marketOpen) << "without a summary the pill stays on the loss colour";
    EXPECT_TRUE(view.menuNames.isEmpty());

    // The same hour as tradingHours, one day earlier, so the weekday alone decides. The zone is
    // given in seconds: 20700 is 5 hours 45 minutes, which makes 11:30 here 05:45 UTC.
    const QDateTime saturday = QDateTime(QDate(2025, 1, 4), QTime(11, 30), QTimeZone(20700)).toUTC();
    EXPECT_EQ(homemarket::headerView({}, {}, {}, std::nullopt, saturday).statusText, QStringLiteral("Market Closed"))
        << "a Saturday is never open";
}

TEST(HomeMarketHeader, StatusMessageVerbatim_GreenOnlyForOpen)
{
    const QList<MarketIndexModel> indices {test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"))};
    HomeMarketHeaderView view = homemarket::headerView(QStringLiteral("NEPSE"), indices, {},
        statusSummary(QStringLiteral("open"), QStringLiteral("Live now")), tradingHours);
    EXPECT_EQ(view.statusText, QStringLiteral("Live now"));
    EXPECT_TRUE(view.marketOpen);
    // The status pre-open contains the word open but is not equal to it, so the pill must not turn
    // green although the clock says trading hours.
    view = homemarket::headerView(QStringLiteral("NEPSE"), indices, {},
        statusSummary(QStringLiteral("pre-open"), QStringLiteral("Pre-open session")), tradingHours);
    EXPECT_EQ(view.statusText, QStringLiteral("Pre-open session"));
    EXPECT_FALSE(view.marketOpen);
}

TEST(HomeMarketHeader, SelectionAndMenu_SortedNepseFirstSectorsLast_KeysCompareWithoutBlanks)
{
    // Both lists are given out of order: Float stands before NEPSE and Hydropower before Banking.
    // A menu that kept the given order would fail below. The sectors have no key, so they can be
    // found by name alone.
    const QList<MarketIndexModel> indices {test::indexEntry(QStringLiteral("FLOAT"), QStringLiteral("Float Index")),
        test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"))};
    const QList<MarketIndexModel> sectors {
        test::indexEntry(QString(), QStringLiteral("Hydropower Index"), QStringLiteral("sector")),
        test::indexEntry(QString(), QStringLiteral("Banking SubIndex"), QStringLiteral("sector"))};
    const auto at
        = [&](const QString &key) { return homemarket::headerView(key, indices, sectors, std::nullopt, tradingHours); };
    // The key x matches no entry, yet the menu is complete, as it does not depend on the
    // selection. NEPSE leads, the other index follows, and the sectors come last from A to Z.
    EXPECT_EQ(at(QStringLiteral("x")).menuNames,
        (QStringList {QStringLiteral("NEPSE Index"), QStringLiteral("Float Index"), QStringLiteral("Banking SubIndex"),
            QStringLiteral("Hydropower Index")}));
    EXPECT_EQ(at(QStringLiteral("nepse index")).name, QStringLiteral("NEPSE Index"));
    // Without its blank and in capitals, the name Banking SubIndex becomes this key. It is also
    // what choiceKey() returns for the entry below, so a choice made from the menu finds its entry
    // again.
    EXPECT_EQ(at(QStringLiteral("BANKINGSUBINDEX")).name, QStringLiteral("Banking SubIndex"));
    EXPECT_EQ(at(QStringLiteral("nothing")).name, QStringLiteral("NEPSE Index")) << "no match: the first sorted";

    EXPECT_EQ(
        homemarket::choiceKey(QStringLiteral("Banking SubIndex"), indices, sectors), QStringLiteral("BANKINGSUBINDEX"))
        << "an entry without a key is chosen by its name without blanks";
    EXPECT_EQ(homemarket::choiceKey(QStringLiteral("Float Index"), indices, sectors), QStringLiteral("FLOAT"));
    // The two fallbacks differ: choiceKey() takes FLOAT, first in the list as given, while
    // headerView() above falls back to NEPSE, first after sorting.
    EXPECT_EQ(homemarket::choiceKey(QStringLiteral("Gone"), indices, sectors), QStringLiteral("FLOAT"))
        << "an unknown name takes the first entry of the unsorted lists";
    // With both lists empty there is no first entry to fall back on, so the result holds no key.
    EXPECT_FALSE(homemarket::choiceKey(QStringLiteral("Gone"), {}, {}));
}

TEST(HomeMarketHeader, Pills_TextsAndTones)
{
    struct Case {
        double change, percent;
        const char *changeText, *percentText, *changeTone, *percentTone;
    };
    // The two pills take their tones separately: a change of 3.2 with a percent of 0 gives a
    // rising pill beside a flat one. NaN counts as flat, and the null text in that row means its
    // percent text is not checked.
    const Case cases[] {
        {-12.5, -0.61, "-12.50", "-0.61%", "falling", "falling"},
        {3.2, 0.0, "+3.20", "+0.00%", "rising", "flat"},
        {0.0, NaN, "+0.00", nullptr, "flat", "flat"},
    };
    for (const Case &c : cases) {
        MarketIndexModel nepse = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"));
        // The third decimal tests the rounding: 2650.456 must read 2,650.46.
        nepse.currentValue = 2650.456;
        nepse.change = c.change;
        nepse.perChange = c.percent;
        const HomeMarketHeaderView view
            = homemarket::headerView(QStringLiteral("NEPSE"), {nepse}, {}, std::nullopt, tradingHours);
        EXPECT_EQ(view.valueText, QStringLiteral("2,650.46")) << "grouped as every other figure";
        EXPECT_EQ(view.changeText, QString::fromLatin1(c.changeText));
        // Skips the row without an expected text, as a QString made from a null pointer would be
        // empty and the comparison would mean something else.
        if (c.percentText) {
            EXPECT_EQ(view.percentText, QString::fromLatin1(c.percentText));
        }
        EXPECT_EQ(view.changeTone, QString::fromLatin1(c.changeTone)) << c.change;
        EXPECT_EQ(view.percentTone, QString::fromLatin1(c.percentTone)) << c.percent;
    }
}

// The share card's value reads as the pill does.
TEST(HomeMarketHeader, ValuePillAndShareCard_GroupedLikeEveryOtherFigure)
{
    // Rounding comes before grouping: 999.999 becomes 1000.00 and so gains a comma. From a lakh on
    // the groups have two digits, as in 1,23,456.78. A value of 0 is shown as a figure, and NaN as
    // a dash.
    const struct {
        double value;
        const char *text;
    } cases[] {
        {1445.44, "1,445.44"},
        {999.999, "1,000.00"},
        {512.3, "512.30"},
        {123456.78, "1,23,456.78"},
        {0.0, "0.00"},
        {NaN, "-"},
    };
    for (const auto &c : cases) {
        MarketIndexModel nepse = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"));
        nepse.currentValue = c.value;
        EXPECT_EQ(homemarket::headerView(QStringLiteral("NEPSE"), {nepse}, {}, std::nullopt, tradingHours).valueText,
            QString::fromLatin1(c.text))
            << c.value;
        // The same table runs through the header and the card, so a change of format in just one
        // of them fails here.
        EXPECT_EQ(indexshare::valueText(nepse), QString::fromLatin1(c.text)) << c.value;
    }
    // The card differs from the header when there is no index: the header shows two dashes, the
    // card 0.00.
    EXPECT_EQ(indexshare::valueText(std::nullopt), QStringLiteral("0.00")) << "no index selected reads 0";
}

// A price is returned when three things hold together: candle style, a summary whose status is
// open, and an index with a value above 0. Each check below takes away one of them and expects an
// empty result.
TEST(HomeMarketHeader, LiveTicks_OnlyInCandleStyleWhileOpenWithAValue)
{
    MarketIndexModel nepse = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"));
    nepse.currentValue = 2650;
    const MarketSummary open = statusSummary(QStringLiteral("open"), {});
    EXPECT_EQ(homemarket::liveTickPrice(true, open, nepse), 2650.0);
    EXPECT_FALSE(homemarket::liveTickPrice(false, open, nepse)) << "line style";
    EXPECT_FALSE(homemarket::liveTickPrice(true, statusSummary(QStringLiteral("closed"), {}), nepse));
    EXPECT_FALSE(homemarket::liveTickPrice(true, std::nullopt, nepse));
    // A value of 0 counts as no price, the same as having no index at all.
    nepse.currentValue = 0;
    EXPECT_FALSE(homemarket::liveTickPrice(true, open, nepse));
    EXPECT_FALSE(homemarket::liveTickPrice(true, open, std::nullopt));
}

// The turnover in the one money style, in each of its units, on the card
// and in the message alike.
TEST(IndexShare, TurnoverInTheSharedUnits)
{
    // A crore is 10,000,000, so 13429600000 is 1342.96 crore and the figure itself is grouped.
    // 99999 already rounds up to one lakh and reads the same as 100000. Below the units a whole
    // amount has no decimals and a broken one has two.
    const struct {
        double turnover;
        const char *text;
    } cases[] = {
        {12345678, "Rs 1.23 Cr"},
        {13429600000, "Rs 1,342.96 Cr"},
        {99999, "Rs 1.00 L"},
        {100000, "Rs 1.00 L"},
        {999, "Rs 999"},
        {700.5, "Rs 700.50"},
    };
    for (const auto &c : cases) {
        MarketIndexModel nepse = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"));
        nepse.turnover = c.turnover;
        const QList<QPair<QString, QString>> stats = indexshare::stats(nepse);
        // Turnover is the one figure set, and figures not above 0 are left out, so exactly one
        // pair remains. The assertion stops the test before stats[0] is read from an empty list.
        ASSERT_EQ(stats.size(), 1) << c.turnover;
        EXPECT_EQ(stats[0], (QPair<QString, QString> {QStringLiteral("TURNOVER"), QString::fromLatin1(c.text)}));
        // The message carries the same text behind a bullet, which ties its format to that of the
        // card.
        EXPECT_TRUE(indexshare::summaryText(nepse, std::nullopt, {}, {})
                        .contains(QStringLiteral("• Turnover ") + QString::fromLatin1(c.text)))
            << c.turnover;
    }
}

TEST(IndexShare, SummaryText_LineByLine)
{
    // The title line is made of the name and the type, here NEPSE and index.
    MarketIndexModel nepse = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"));
    nepse.currentValue = 2650.456;
    nepse.change = 12.3;
    nepse.perChange = 0.47;
    nepse.low = 2630;
    nepse.high = 2660;
    nepse.turnover = 4.5e9;
    const QString link = QStringLiteral("https://tessaron.example");
    // Each block needs its own data: low and high give the day range, 4.5e9 gives 450 crore, and
    // the summary gives the market line. The time L is put in as it stands. The arrow and the plus
    // sign both follow the rise of 12.3.
    EXPECT_EQ(indexshare::summaryText(nepse, statusSummary(QStringLiteral("open"), {}), QStringLiteral("L"), link),
        QStringLiteral("NEPSE index\n2,650.46  ▲ +12.30 (+0.47%)\n\n• Day range 2,630.00–2,660.00\n• Turnover Rs "
                       "450.00 Cr\n\nMarket open · as of L\n\nLive NEPSE on Tessaron 👉 https://tessaron.example"));

    // Without an index the block of figures disappears and the title falls back to NEPSE. Without
    // a summary the market reads as closed, and with an empty time the words for it are left out.
    EXPECT_EQ(indexshare::summaryText(std::nullopt, std::nullopt, {}, link),
        QStringLiteral("NEPSE index\n\nMarket closed\n\nLive NEPSE on Tessaron 👉 https://tessaron.example"));

    // A low of 0 takes away the whole day range, though the high of 2660 is still set.
    nepse.low = 0;
    nepse.fiftyTwoWeekHigh = 2900;
    nepse.change = -4;
    const QStringList lines = indexshare::summaryText(nepse, std::nullopt, {}, link).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("▼ -4.00")));
    EXPECT_EQ(lines[3], QStringLiteral("• Turnover Rs 450.00 Cr")) << "no day range without a low";
    EXPECT_EQ(lines[4], QStringLiteral("• 52-wk high 2,900.00"));

    // The type is given with a capital letter and must appear in small letters behind the name.
    MarketIndexModel banking
        = test::indexEntry(QString(), QStringLiteral("Banking SubIndex"), QStringLiteral("Sector"));
    EXPECT_TRUE(indexshare::summaryText(banking, std::nullopt, {}, link)
                    .startsWith(QStringLiteral("Banking SubIndex sector\n")));
}

TEST(IndexShare, Stats_OnlyFiguresAbove0_InOrder)
{
    EXPECT_TRUE(indexshare::stats(std::nullopt).isEmpty());
    MarketIndexModel nepse = test::indexEntry(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"));
    // Two of the figures are unusable: NaN fails the comparison with 0 and -1 lies below it. The
    // list must close up around them, with the open, the turnover and the 52-week high left in
    // that order.
    nepse.open = 2600;
    nepse.high = NaN;
    nepse.low = -1;
    nepse.turnover = 12345678;
    nepse.fiftyTwoWeekHigh = 2900.5;
    const QList<QPair<QString, QString>> expected {{QStringLiteral("OPEN"), QStringLiteral("2,600.00")},
        {QStringLiteral("TURNOVER"), QStringLiteral("Rs 1.23 Cr")},
        {QStringLiteral("52W HIGH"), QStringLiteral("2,900.50")}};
    EXPECT_EQ(indexshare::stats(nepse), expected);

    EXPECT_EQ(
        indexshare::signature(QStringLiteral("NEPSE"), QStringLiteral("1W"), nepse), QStringLiteral("NEPSE|1W|NEPSE"));
}

namespace {

// Takes the name first and the key second, the other way round from indexEntry(), so the two
// cannot be swapped for each other without turning the arguments. Both are strings and the
// compiler would not notice.
MarketIndexModel headline(const QString &name, const QString &key, double value)
{
    MarketIndexModel index;
    index.index = name;
    index.key = key;
    index.type = QStringLiteral("index");
    index.currentValue = value;
    return index;
}

// One live tick's inputs, one at a time, and how many times the model has
// told its bindings so far: only a change of what it shows counts.
struct TickStep {
    const char *what;
    // Receives the indices, the sectors and the summary, in this order, so a step can publish to
    // one stream or to several before the model gets its turn.
    std::function<void(MarketIndexListStream &, MarketIndexListStream &, MarketSummaryStream &)> apply;
    int market; // HomeMarketModel::changed so far
};

} // namespace

// The model must stay silent when an input brings nothing new, and must send one signal for a turn
// in which several inputs arrive. The expected number is a running total, so two equal numbers in
// a row mean that the second step sent nothing.
TEST(HomeIndexModels, RepeatedInputsOfATick_TellTheBindingsOnlyOfChanges)
{
    // The streams are declared before the model that gets plain pointers to them. Locals are
    // destroyed in reverse order, so the streams outlive it.
    MarketIndexListStream indices;
    MarketIndexListStream sectors;
    MarketSummaryStream summary;
    HomeMarketModel market;
    market.setIndices(&indices);
    market.setSectors(&sectors);
    market.setSummary(&summary);
    // The spy starts after the streams are set, so a signal sent inside the setters is not part of
    // the count.
    QSignalSpy marketChanged(&market, &HomeMarketModel::changed);
    // These three lists have the same name and key and differ in the value alone: 2700, 2712.5 and
    // 2720.
    const QList<MarketIndexModel> first {headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"), 2700)};
    const QList<MarketIndexModel> moved {headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"), 2712.5)};
    const QList<MarketIndexModel> later {headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"), 2720)};
    MarketIndexModel banking = headline(QStringLiteral("Banking"), QStringLiteral("BANKING"), 1400);
    banking.type = QStringLiteral("sector");
    MarketIndexModel hydro = headline(QStringLiteral("Hydro"), QStringLiteral("HYDRO"), 300);
    hydro.type = QStringLiteral("sector");
    const MarketSummary open = statusSummary(QStringLiteral("open"), QStringLiteral("Market is open"));
    const std::vector<TickStep> steps {
        {"the first list", [&](auto &i, auto &, auto &) { i.publish(first); }, 1},
        {"the same list again", [&](auto &i, auto &, auto &) { i.publish(first); }, 1},
        {"a new value", [&](auto &i, auto &, auto &) { i.publish(moved); }, 2},
        {"the sectors", [&](auto &, auto &s, auto &) { s.publish({banking}); }, 3},
        {"the same sectors", [&](auto &, auto &s, auto &) { s.publish({banking}); }, 3},
        {"a summary", [&](auto &, auto &, auto &m) { m.deliver(open); }, 4},
        {"the same summary", [&](auto &, auto &, auto &m) { m.deliver(open); }, 4},
        {"a whole tick in one turn, each input twice, a sector joining",
            [&](auto &i, auto &s, auto &m) {
                // The first three inputs are replaced by the last three before the model works
                // anything out. It never shows the empty sectors or the closed market, but goes
                // straight to 2720 with Hydro added, which is a single signal: 4 becomes 5.
                i.publish(first);
                s.publish({});
                m.deliver(statusSummary(QStringLiteral("close"), QStringLiteral("Market is closed")));
                i.publish(later);
                s.publish({banking, hydro});
                m.deliver(open);
            },
            5},
    };
    for (const TickStep &step : steps) {
        const int marketBefore = int(marketChanged.size());
        step.apply(indices, sectors, summary);
        // The model works a tick out after its last input, before the frame.
        EXPECT_EQ(marketChanged.size(), marketBefore) << step.what << ", not yet";
        // Delivers the posted events here and now, without a running event loop. The put-off
        // update runs inside this call, and without it the total would not move.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(marketChanged.size(), step.market) << step.what;
    }
    EXPECT_EQ(market.name(), QStringLiteral("NEPSE"));
    // The expected text comes from the pure function with the last inputs, so the model must agree
    // with headerView(). The current time passed here has no effect on the value text.
    EXPECT_EQ(market.valueText(),
        homemarket::headerView(QStringLiteral("NEPSE"), later, {banking, hydro}, open, QDateTime::currentDateTimeUtc())
            .valueText);
    // NEPSE and the two sectors of the last step.
    EXPECT_EQ(market.menuNames().size(), 3);
}

namespace {

// Answers every fetch at once with the same day's series.
class DaySeries final : public ChartDataService {
public:
    // The base class wants a box store, so it gets one in memory. The override below never touches
    // it.
    DaySeries() : ChartDataService(std::make_shared<test::MetadataBoxes>()) { }

    QCoro::Task<ChartDataResponse> fetchChartData(QString, QString, QString) override
    {
        // There is nothing to wait for, so the series is complete as soon as the task runs. The
        // last point is (1, 2695), whose height a live value later replaces.
        co_return ChartDataResponse {{QPointF(0, 2690), QPointF(1, 2695)}, {1000, 2000}};
    }
};

} // namespace

// The panel splits its changes into six signals so that a binding is told of its own part alone.
// Each step names exactly the signals it may cause.
TEST(HomeIndexModels, TheIndexPanelTellsEachPartOnlyWhenItMoves)
{
    auto indices = std::make_shared<MarketIndexListStream>();
    MarketIndexListStream sectors;
    auto summary = std::make_shared<MarketSummaryStream>();
    // The chart gets the same summary and index list as the panel. One published list can
    // therefore affect the panel both directly and through the chart's series, and must still be
    // told once. The sectors go to the panel alone.
    ChartDataNotifier chart(
        std::make_shared<DaySeries>(), summary, indices, std::make_shared<test::FakeClock>(), [] {});
    HomeIndexPanelModel panel;
    panel.setChart(&chart);
    panel.setIndices(indices.get());
    panel.setSectors(&sectors);
    panel.setSummary(summary.get());
    // Collects the names of the signals in the order they arrive. Comparing the whole string finds
    // a missing part, an extra part, a repeated part and a changed order alike.
    QString told;
    const auto tell = [&](const char *part) { told += told.isEmpty() ? part : QStringLiteral(" ") + part; };
    QObject::connect(&panel, &HomeIndexPanelModel::optionsChanged, [&] { tell("options"); });
    QObject::connect(&panel, &HomeIndexPanelModel::selectionChanged, [&] { tell("selection"); });
    QObject::connect(&panel, &HomeIndexPanelModel::indexChanged, [&] { tell("index"); });
    QObject::connect(&panel, &HomeIndexPanelModel::statsChanged, [&] { tell("stats"); });
    QObject::connect(&panel, &HomeIndexPanelModel::lineToneChanged, [&] { tell("tone"); });
    QObject::connect(&panel, &HomeIndexPanelModel::spotsChanged, [&] { tell("spots"); });
    // The open is always 2690, so among the stats the high is the one figure that moves with these
    // arguments. The value can then change without touching the stats.
    const auto nepse = [](double value, double change, double high) {
        MarketIndexModel index = headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"), value);
        index.change = change;
        index.open = 2690;
        index.high = high;
        return index;
    };
    MarketIndexModel banking = headline(QStringLiteral("Banking"), QStringLiteral("BANKING"), 1400);
    banking.type = QStringLiteral("sector");
    MarketSummary open = statusSummary(QStringLiteral("open"), QStringLiteral("Market is open"));
    MarketSummary traded = open;
    // NEPSE has no turnover of its own here, so the market's total takes its place in the stats,
    // and delivering it tells the stats alone.
    traded.totalTurnover = 1.5e9;
    // Each step starts from the state left by the one before. From 2700 to 2698 with the high
    // still at 2700, the index and the spots move but the stats do not. When the change goes from
    // 15 to -5 the tone is told as well. Choosing another index tells everything but the options,
    // because the list to choose from stays the same.
    const struct {
        const char *what;
        std::function<void()> apply;
        const char *told; // the parts told, in the order told
    } steps[] = {
        {"the market opens: the day's series", [&] { summary->deliver(open); }, "tone spots"},
        {"the first list", [&] { indices->publish({nepse(2700, 10, 2700)}); }, "options selection index stats spots"},
        {"the same list again", [&] { indices->publish({nepse(2700, 10, 2700)}); }, ""},
        {"a new value, the day's high unchanged", [&] { indices->publish({nepse(2698, 8, 2700)}); }, "index spots"},
        {"a new high", [&] { indices->publish({nepse(2705, 15, 2705)}); }, "index stats spots"},
        {"the change turns", [&] { indices->publish({nepse(2690, -5, 2705)}); }, "index tone spots"},
        {"the market's turnover, NEPSE having none", [&] { summary->deliver(traded); }, "stats"},
        {"the same summary", [&] { summary->deliver(traded); }, ""},
        {"a sector joins", [&] { sectors.publish({banking}); }, "options"},
        {"the sector is chosen", [&] { chart.chooseIndex(QStringLiteral("BANKING")); },
            "selection index stats tone spots"},
        {"NEPSE again", [&] { chart.chooseIndex(QStringLiteral("NEPSE")); }, "selection index stats tone spots"},
        {"a whole tick in one turn, each input twice",
            [&] {
                // The values 2691 and -4 and the summary without turnover are replaced within the
                // same turn and must leave no trace. Against the step before, the value moved from
                // 2690 to 2692 and the change from -5 to -3, which is still a loss. So the index
                // and the spots are told, and the tone and the stats are not.
                indices->publish({nepse(2691, -4, 2705)});
                summary->deliver(open);
                indices->publish({nepse(2692, -3, 2705)});
                summary->deliver(traded);
            },
            "index spots"},
    };
    for (const auto &step : steps) {
        // Cleared for each step, so the expected text names the signals of this step and not a
        // running total.
        told.clear();
        step.apply();
        // Runs the update that the step has posted. Checked any earlier, the collected text would
        // miss it.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(told.toStdString(), step.told) << step.what;
    }
    EXPECT_EQ(panel.index().currentValue, 2692);
    // NEPSE and the Banking sector that joined on the way.
    EXPECT_EQ(panel.options().size(), 2);
    EXPECT_EQ(panel.lineTone(), QStringLiteral("loss"));
    // The live value takes over the height of the last point and keeps its place: the fetched (1,
    // 2695) becomes (1, 2692).
    EXPECT_EQ(panel.spots().last().toPointF(), QPointF(1, 2692));
}

TEST(HomeIndexModels, ThePickerFollowsEveryNewNameAndNoValueTick)
{
    MarketIndexListStream indices;
    MarketIndexListStream sectors;
    // No chart and no summary are set, as the options depend on the two lists alone.
    HomeIndexPanelModel panel;
    panel.setIndices(&indices);
    panel.setSectors(&sectors);
    // The key is the name in capitals with its blanks kept, as in HYDRO POWER INDEX. Renaming a
    // sector through this helper therefore changes its key too.
    const auto sector = [](const char *name, double value) {
        MarketIndexModel index = headline(QString::fromLatin1(name), QString::fromLatin1(name).toUpper(), value);
        index.type = QStringLiteral("sector");
        return index;
    };
    const QList<MarketIndexModel> nepse {headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"), 2700)};
    // Keeps the name, the key and the value and changes just the type, so a comparison that looked
    // at names and keys alone would miss this step. The entry stays in the sector list.
    MarketIndexModel retyped = sector("Hydro Power Index", 300);
    retyped.type = QStringLiteral("index");
    // The steps go through the ways in which an option can change: a sector joins, is renamed,
    // changes its type or leaves, or a key changes under the same name. The second step moves
    // figures alone.
    const struct {
        const char *what;
        QList<MarketIndexModel> indices;
        QList<MarketIndexModel> sectors;
    } steps[] = {
        {"first", nepse, {sector("Banking SubIndex", 1400)}},
        {"figures move", {headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE"), 2712)},
            {sector("Banking SubIndex", 1410)}},
        {"a sector joins", nepse, {sector("Banking SubIndex", 1410), sector("Hydro Power Index", 300)}},
        {"a sector is renamed", nepse, {sector("Banking SubIndex", 1410), sector("Hydropower Index", 300)}},
        {"a sector becomes an index", nepse, {sector("Banking SubIndex", 1410), retyped}},
        {"a key changes", {headline(QStringLiteral("NEPSE"), QStringLiteral("NEPSE_INDEX"), 2712)},
            {sector("Banking SubIndex", 1410)}},
        {"a sector leaves", nepse, {}},
    };
    for (const auto &step : steps) {
        // Both lists are published before the events are delivered, so the panel sees them as one
        // change.
        indices.publish(step.indices);
        sectors.publish(step.sectors);
        QCoreApplication::sendPostedEvents();
        // Compares the panel with options worked out afresh from the lists of this step. A panel
        // that held on to options from an earlier step would differ here.
        EXPECT_EQ(panel.options(), homeindexpanel::options(step.indices, step.sectors)) << step.what;
    }
}
