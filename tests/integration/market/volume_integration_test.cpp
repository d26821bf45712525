#include "core/di/providercontainer.h"
#include "core/errors/appexception.h"
#include "core/network/rest/coreproviders.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/volume_scanner/volumealert.h"
#include "features/volume_scanner/volumemodels.h"
#include "features/volume_scanner/volumerepository.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace tessaron;

// The volume scanner and its alert rule through the application's
// repositories, against a seeded stand-in with its market closed, so every bar
// is final and the scans cannot drift from the bars read after them.
namespace {

struct VolumeBar {
    QDate date;
    double close = 0;
    double volume = 0;
};

// One application side: its own container and the ID token its REST client sends.
struct VolumeClient {
    // The token holder is built by its member initializer before this body runs, and the container
    // is given that same object. An empty token makes a client that is not signed in.
    explicit VolumeClient(const QString &token)
    {
        tokens->token = token;
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
        // The type is given outright because "tokens" points to SignedInTokens, while the provider
        // is overridden with an IdTokenSource.
        container.overrideWithValue<IdTokenSource>(idTokenSourceProvider, tokens);
    }
    VolumeSpikeAlertRepository &alerts() { return *container.read(volumeSpikeAlertRepositoryProvider); }

    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    ProviderContainer container;
};

class VolumeIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options = seededOptions();
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    // Declared on the base fixture so that the pinned one can run the same checks; the caller says
    // whether spikes must turn up.
    void checkScans(bool spikeDay);

    static QString tokenOf(const char *email, const QString &password)
    {
        // A failed sign-in gives an empty session. It is recorded here and the token comes back
        // empty, so later failures of that client follow from this one.
        const QJsonObject session = standin().signIn(QString::fromLatin1(email), password);
        EXPECT_FALSE(session.isEmpty()) << email << " could not sign in";
        return session.value(QStringLiteral("idToken")).toString();
    }

    // Every bar of the symbol in the timeframe, oldest first.
    static QList<VolumeBar> chartBars(const QString &symbol, const QString &timeframe)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart?timeframe=%2").arg(symbol, timeframe));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<VolumeBar> bars;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            // A live bar could still change between the scan and this request, and the exact
            // comparisons made later would no longer hold.
            EXPECT_FALSE(point.value(QStringLiteral("live")).toBool()) << "no session runs";
            bars.append({QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("close")).toDouble(), point.value(QStringLiteral("volume")).toDouble()});
        }
        return bars;
    }

    // Every listed symbol, in the stand-in's order, with its sector's name.
    static QList<QPair<QString, QString>> allStocks()
    {
        const test::StandinProcess::Reply reply = standin().request("GET", QStringLiteral("/api/stocks"));
        EXPECT_EQ(reply.status, 200);
        QList<QPair<QString, QString>> stocks;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("stocks")).toArray()) {
            const QJsonObject stock = value.toObject();
            // Symbol first, sector second; the loops over this list unpack the pairs in that
            // order.
            stocks.append({stock.value(QStringLiteral("symbol")).toString(),
                stock.value(QStringLiteral("sectorName")).toString()});
        }
        return stocks;
    }
};

// Bar `at` against the mean volume of the `period` bars before it (fewer near the start).
struct ExpectedRead {
    double average = 0, ratio = 0;
    QString direction;
};

// Works out what a scan should say of one bar. The bar itself is left out of the mean: for volumes
// 100, 200, 300 and 900 with a period of 2, the last bar is set against (200 + 300) / 2 = 250 and
// reads 3.6.
ExpectedRead expectedRead(const QList<VolumeBar> &bars, qsizetype at, int period)
{
    ExpectedRead read;
    const qsizetype from = std::max<qsizetype>(0, at - period);
    double sum = 0;
    for (qsizetype i = from; i < at; ++i)
        sum += bars.at(i).volume;
    // The first bar has nothing before it, so its average and ratio stay 0 instead of dividing by
    // zero.
    const double average = at > from ? sum / double(at - from) : 0;
    // To two decimals, as the scans send them.
    read.average = std::round(average * 100) / 100;
    // Divides by the unrounded mean. After volumes 1, 1 and 2 the mean is 1.3333, and a volume of
    // 4 reads 3.00; dividing by the rounded 1.33 would give 3.01.
    read.ratio = average > 0 ? std::round(bars.at(at).volume / average * 100) / 100 : 0;
    // The first bar is compared with its own close and so reads as flat.
    const double close = bars.at(at).close, prevClose = at > 0 ? bars.at(at - 1).close : close;
    read.direction = close > prevClose ? QStringLiteral("bullish")
        : close < prevClose            ? QStringLiteral("bearish")
                                       : QStringLiteral("flat");
    return read;
}

// A rule that differs from the initial one in every field.
VolumeSpikeConfig pickedRule(const QStringList &symbols)
{
    VolumeSpikeConfig rule;
    rule.enabled = true;
    rule.multiplier = 3.5;
    rule.period = 10;
    rule.direction = QStringLiteral("bullish");
    rule.mode = VolumeSpikeMode::selected;
    rule.symbols = symbols;
    return rule;
}

} // namespace

TEST_F(VolumeIntegrationTest, AlertRule_IsKeptPerUserAndNeedsAToken)
{
    VolumeClient demo(tokenOf(test::StandinProcess::DemoEmail, test::StandinProcess::demoPassword()));
    VolumeClient admin(tokenOf(test::StandinProcess::AdminEmail, test::StandinProcess::adminPassword()));
    VolumeClient nobody {QString()};

    const auto options = test::waitCatching(demo.alerts().getOptions());
    ASSERT_TRUE(options.value);
    EXPECT_EQ(options.value->multiplierPresets, (QList<double> {2.0, 3.0, 5.0}));
    EXPECT_EQ(options.value->periodPresets, (QList<qint64> {7, 10, 20}));
    ASSERT_EQ(options.value->directions.size(), 3);

    const auto none = test::waitCatching(demo.alerts().getConfig());
    ASSERT_TRUE(none.value) << "no rule yet reads as none, not as a failure";
    // There are two layers here: the outer value says the call succeeded, the inner one whether a
    // rule exists. That is why a stored rule is reached with a double dereference further down.
    EXPECT_FALSE(*none.value);

    const QList<QPair<QString, QString>> stocks = allStocks();
    ASSERT_GE(stocks.size(), 2);
    const QStringList symbols {stocks.at(0).first, stocks.at(1).first};
    const VolumeSpikeConfig rule = pickedRule(symbols);
    EXPECT_NO_THROW(test::waitFor(demo.alerts().putConfig(rule)));
    const auto mine = test::waitCatching(demo.alerts().getConfig());
    ASSERT_TRUE(mine.value && *mine.value);
    EXPECT_EQ(**mine.value, rule);

    // The whole market: the picked symbols stay home.
    VolumeSpikeConfig wide = rule;
    wide.mode = VolumeSpikeMode::all;
    EXPECT_NO_THROW(test::waitFor(demo.alerts().putConfig(wide)));
    const auto widened = test::waitCatching(demo.alerts().getConfig());
    ASSERT_TRUE(widened.value && *widened.value);
    EXPECT_EQ((*widened.value)->mode, VolumeSpikeMode::all);
    EXPECT_TRUE((*widened.value)->symbols.isEmpty());
    // Puts the picked rule back, since the final read below expects it and not the widened one.
    EXPECT_NO_THROW(test::waitFor(demo.alerts().putConfig(rule)));

    const auto theirs = test::waitCatching(admin.alerts().getConfig());
    ASSERT_TRUE(theirs.value);
    EXPECT_FALSE(*theirs.value) << "another user sees no rule";

    // A bad rule is refused and the stored one stays.
    VolumeSpikeConfig bad = rule;
    // Only the multiplier differs from the stored rule, so the refusal can be put down to that
    // field alone.
    bad.multiplier = 50;
    EXPECT_THROW(test::waitFor(demo.alerts().putConfig(bad)), AppException);

    // Without a token: refused, not "no rule", and nothing is written.
    const auto anonymous = test::waitCatching(nobody.alerts().getConfig());
    EXPECT_FALSE(anonymous.value);
    EXPECT_TRUE(anonymous.failure);
    EXPECT_THROW(test::waitFor(nobody.alerts().deleteConfig()), AppException);
    // The routes are also called directly, without the repository, to see the status and error
    // code themselves. The options route is included, so even reading the presets needs a token.
    const struct {
        QByteArray method;
        QString path;
    } routes[] = {{"GET", QStringLiteral("/api/alerts/volume-spike")},
        {"PUT", QStringLiteral("/api/alerts/volume-spike")}, {"DELETE", QStringLiteral("/api/alerts/volume-spike")},
        {"GET", QStringLiteral("/api/alerts/volume-spike/options")}};
    for (const auto &route : routes) {
        SCOPED_TRACE((route.method + " " + route.path.toUtf8()).toStdString());
        // The body is a valid rule, so a PUT is turned away for its missing token and not for its
        // content.
        const test::StandinProcess::Reply reply = standin().request(
            route.method, route.path, QJsonDocument(pickedRule(symbols.mid(0, 1)).toBody()).toJson());
        EXPECT_EQ(reply.status, 401);
        EXPECT_EQ(reply.json().value(QStringLiteral("error")).toString(), QStringLiteral("unauthenticated"));
    }
    // One read settles three things: neither the refused multiplier, nor the anonymous delete, nor
    // the bare PUT and DELETE requests changed the stored rule.
    const auto kept = test::waitCatching(demo.alerts().getConfig());
    ASSERT_TRUE(kept.value && *kept.value);
    EXPECT_EQ(**kept.value, rule);

    EXPECT_NO_THROW(test::waitFor(demo.alerts().deleteConfig()));
    const auto gone = test::waitCatching(demo.alerts().getConfig());
    ASSERT_TRUE(gone.value);
    EXPECT_FALSE(*gone.value);
    EXPECT_NO_THROW(test::waitFor(demo.alerts().deleteConfig())) << "nothing left to delete is fine";
}

// A day the seeded market spikes somewhere in most of the scan cases below.
class PinnedVolumeIntegrationTest : public VolumeIntegrationTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options = seededOptions();
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        options.now = QDateTime(QDate(2028, 2, 29), QTime(12, 0), QTimeZone(5 * 3600 + 45 * 60));
        if (startStandin(options))
            standin().applyToEnvironment();
    }
};

// The clock is not pinned here, so whether any stock spikes depends on the day; the checks hold
// for empty lists too.
TEST_F(VolumeIntegrationTest, Scan_ListsEveryStockWhoseLastBarSpikesOverTheBarsBefore)
{
    checkScans(false);
}

// On the pinned day the same checks must also find rows in at least three of the five cases, which
// shows that the row comparisons really ran.
TEST_F(PinnedVolumeIntegrationTest, Scan_ListsEveryStockWhoseLastBarSpikesOverTheBarsBefore)
{
    checkScans(true);
}

// Every stock the scan cases list spikes, and every one that spikes is listed;
// the top row's own reading and history agree. On a spike day, most cases list someone.
void VolumeIntegrationTest::checkScans(bool spikeDay)
{
    const QList<QPair<QString, QString>> stocks = allStocks();
    ASSERT_FALSE(stocks.isEmpty());
    // Scanning needs no signed-in user, unlike the alert rule, so the token is left empty.
    VolumeClient client {QString()};
    VolumeScannerRepository &repository = *client.container.read(volumeScannerRepositoryProvider);
    // A sector as the filters offer it, its name spaced.
    const QString hydro = QStringLiteral("Hydro Power");
    const auto discovery = test::waitCatching(repository.fetchDiscovery());
    ASSERT_TRUE(discovery.value);
    // One case below filters on this sector. If the name were not offered, that case could come
    // back empty and still pass.
    ASSERT_TRUE(discovery.value->sectors.contains(hydro));

    VolumeScanQuery initial;
    // The fields are timeframe, period, threshold, direction and sector. The first case is the
    // default query; the others vary the fields, and only the last one names a sector.
    const VolumeScanQuery cases[] = {
        initial,
        {QStringLiteral("1D"), 7, 3.0, QStringLiteral("bullish"), std::nullopt},
        {QStringLiteral("1W"), 10, 1.5, QStringLiteral("all"), std::nullopt},
        {QStringLiteral("1W"), 20, 1.5, QStringLiteral("bearish"), std::nullopt},
        {QStringLiteral("1D"), 20, 2.0, QStringLiteral("all"), hydro},
    };
    // Keeps the bars by symbol and timeframe, so cases that share a timeframe request each chart
    // once. Reuse is sound because the market is closed and the bars stay the same.
    QHash<QString, QList<VolumeBar>> charts;
    int casesListingSomeone = 0;
    for (const VolumeScanQuery &query : cases) {
        SCOPED_TRACE(query.cacheKey().toStdString());
        const auto scan = test::waitCatching(repository.scan(query));
        ASSERT_TRUE(scan.value);
        ASSERT_TRUE(scan.value->date);
        QHash<QString, VolumeStockResult> listed;
        for (const VolumeStockResult &row : scan.value->results) {
            // Must come before the insert, which would silently replace an earlier row of the same
            // symbol.
            EXPECT_FALSE(listed.contains(row.symbol)) << row.symbol.toStdString() << " is listed twice";
            listed.insert(row.symbol, row);
        }
        for (qsizetype i = 1; i < scan.value->results.size(); ++i)
            EXPECT_GE(scan.value->results.at(i - 1).ratio, scan.value->results.at(i).ratio) << "biggest first";

        int spiking = 0;
        for (const auto &[symbol, sector] : stocks) {
            SCOPED_TRACE(symbol.toStdString());
            const QString key = symbol + QLatin1Char('|') + query.timeframe;
            if (!charts.contains(key))
                charts.insert(key, chartBars(symbol, query.timeframe));
            const QList<VolumeBar> &bars = charts[key];
            // With a single bar there is no earlier volume or close to compare with. Such a stock
            // is not expected in the list; if it were there, the count after the loop would
            // differ.
            if (bars.size() < 2)
                continue;
            const qsizetype last = bars.size() - 1;
            const auto [average, ratio, direction] = expectedRead(bars, last, query.period);
            const double close = bars.at(last).close, prevClose = bars.at(last - 1).close;
            // The scan covers the sectors its discovery offers (no debentures).
            const bool spikes = discovery.value->sectors.contains(sector) && average > 0 && ratio >= query.threshold
                && (query.direction == QLatin1String("all") || query.direction == direction)
                && (!query.sector || *query.sector == sector);
            const auto row = listed.constFind(symbol);
            // Compares presence with expectation in both directions: a spiking stock left out
            // fails, and so does a listed one that does not spike.
            EXPECT_EQ(row != listed.cend(), spikes) << "ratio " << ratio << ", " << direction.toStdString();
            if (row == listed.cend())
                continue;
            ++spiking;
            EXPECT_DOUBLE_EQ(row->volume, bars.at(last).volume);
            EXPECT_DOUBLE_EQ(row->avgVolume, average);
            EXPECT_DOUBLE_EQ(row->ratio, ratio);
            EXPECT_DOUBLE_EQ(row->close, close);
            EXPECT_DOUBLE_EQ(row->prevClose, prevClose);
            EXPECT_EQ(row->direction, direction);
            EXPECT_EQ(row->sector, sector);
            // Only a daily scan is held to the date of the last bar; the weekly cases leave the
            // date unchecked.
            if (query.timeframe == QLatin1String("1D")) {
                EXPECT_EQ(scan.value->date->date(), bars.at(last).date);
            }
        }
        // Catches rows the loop never met, such as a symbol missing from the stock list.
        EXPECT_EQ(spiking, scan.value->results.size());
        // A week only begun may spike nowhere: every stock was checked above.
        if (scan.value->results.isEmpty())
            continue;
        ++casesListingSomeone;

        // The top row's own reading and history tell the same, however the symbol is spelled.
        const VolumeStockResult &top = scan.value->results.first();
        SCOPED_TRACE(top.symbol.toStdString());
        const QList<VolumeBar> &bars = charts[top.symbol + QLatin1Char('|') + query.timeframe];
        // The symbol is sent in lower case with a space on each side, so ABC goes out as " abc ",
        // and the reply must still name it in its listed form.
        const auto snapshot = test::waitCatching(repository.fetchSymbol(
            QStringLiteral(" %1 ").arg(top.symbol.toLower()), query.timeframe, query.period, query.threshold));
        ASSERT_TRUE(snapshot.value);
        EXPECT_EQ(snapshot.value->symbol, top.symbol);
        EXPECT_EQ(snapshot.value->ratio, top.ratio);
        EXPECT_EQ(snapshot.value->avgVolume, top.avgVolume);
        EXPECT_EQ(snapshot.value->volume, top.volume);
        EXPECT_TRUE(snapshot.value->isSpiking);
        // The series is asked for from the third bar from the end, so three bars must exist before
        // that index is formed.
        ASSERT_GE(bars.size(), 3);
        const auto series = test::waitCatching(
            repository.fetchSeries(top.symbol, query.timeframe, query.period, bars.at(bars.size() - 3).date));
        ASSERT_TRUE(series.value);
        ASSERT_EQ(series.value->series.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            const VolumeSeriesPoint &point = series.value->series.at(i);
            // Lines the three points up with the last three bars: of 100 bars, they are 97, 98 and
            // 99. Each average still looks back over bars before the first point, as expectedRead
            // is given the whole chart.
            const qsizetype at = bars.size() - 3 + i;
            EXPECT_EQ(point.date.date(), bars.at(at).date);
            EXPECT_EQ(point.volume, bars.at(at).volume);
            ASSERT_TRUE(point.avgVolume);
            EXPECT_DOUBLE_EQ(*point.avgVolume, expectedRead(bars, at, query.period).average);
        }
    }
    if (spikeDay) {
        EXPECT_GE(casesListingSomeone, 3) << "the table lists someone";
    }
}

// Rebuilds the trend table from daily bars: each stock of an offered sector gets a reading for
// each of the last days, and it must be listed exactly when two or more of them reach the
// threshold.
TEST_F(VolumeIntegrationTest, Trend_HoldsEveryStockThatSpikedOnTwoOfTheLastDays)
{
    const QList<QPair<QString, QString>> stocks = allStocks();
    ASSERT_FALSE(stocks.isEmpty());
    VolumeClient client {QString()};
    const VolumeScanQuery query;
    const auto trend
        = test::waitCatching(client.container.read(volumeScannerRepositoryProvider)->fetchTrend(query, std::nullopt));
    ASSERT_TRUE(trend.value);
    const auto discovery = test::waitCatching(client.container.read(volumeScannerRepositoryProvider)->fetchDiscovery());
    ASSERT_TRUE(discovery.value);
    const qsizetype days = VolumeScannerRepository::trendDays;
    // Fatal, because the loops below index the reply's days up to this count.
    ASSERT_EQ(trend.value->days.size(), days);
    QHash<QString, VolumeTrendRow> listed;
    for (const VolumeTrendRow &row : trend.value->results)
        listed.insert(row.symbol, row);
    // The hash keeps one row per symbol, so a repeated symbol would leave it smaller than the
    // list.
    EXPECT_EQ(listed.size(), trend.value->results.size()) << "each stock once";

    int seenRows = 0;
    for (const auto &[symbol, sector] : stocks) {
        SCOPED_TRACE(symbol.toStdString());
        if (!discovery.value->sectors.contains(sector)) {
            EXPECT_FALSE(listed.contains(symbol)) << "the trend covers the sectors its discovery offers";
            continue;
        }
        const QList<VolumeBar> bars = chartBars(symbol, QStringLiteral("1D"));
        // One bar more than the window is needed, so that even its first day has a bar before it
        // to be measured against.
        if (bars.size() <= days)
            continue;
        const qsizetype first = bars.size() - days;
        for (qsizetype d = 0; d < days; ++d)
            EXPECT_EQ(trend.value->days.at(d).date(), bars.at(first + d).date) << "the last finished days";
        int spikes = 0;
        double total = 0;
        QList<ExpectedRead> reads;
        for (qsizetype i = first; i < bars.size(); ++i) {
            reads.append(expectedRead(bars, i, query.period));
            // Only the ratio decides a spike here; the direction is compared cell by cell further
            // down but does not filter.
            if (reads.last().ratio >= query.threshold) {
                ++spikes;
                // Adds the ratios already rounded to two decimals, so 2.13 and 3.40 make 5.53.
                // Rounding the sum once more below only removes floating-point residue.
                total += reads.last().ratio;
            }
        }
        const auto row = listed.constFind(symbol);
        EXPECT_EQ(row != listed.cend(), spikes >= 2) << spikes << " spikes";
        if (row == listed.cend())
            continue;
        ++seenRows;
        EXPECT_EQ(row->daysSeen, spikes);
        EXPECT_DOUBLE_EQ(row->totalRatio, std::round(total * 100) / 100) << "the sum of the ratios shown";
        EXPECT_EQ(row->sector, sector);
        // A listed stock has a cell for each day of the window, including the days on which it did
        // not spike, so the cells pair up with the readings by position.
        ASSERT_EQ(row->cells.size(), days);
        for (qsizetype d = 0; d < days; ++d) {
            const VolumeTrendCell &cell = row->cells.at(d);
            ASSERT_TRUE(cell.date && cell.ratio && cell.direction);
            EXPECT_EQ(cell.date->date(), bars.at(first + d).date);
            EXPECT_DOUBLE_EQ(*cell.ratio, reads.at(d).ratio);
            EXPECT_EQ(*cell.direction, reads.at(d).direction);
        }
    }
    // An empty trend would satisfy the loop above, so at least one row is required; the next check
    // then ties each row sent to a stock that was verified.
    EXPECT_GT(seenRows, 0);
    EXPECT_EQ(seenRows, trend.value->results.size());
}
