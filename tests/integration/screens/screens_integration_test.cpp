#include "app/startup/screenplan.h"

#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;

namespace {

using ScreenSamplesIntegrationTest = test::StandinTest;

// A route that needs a security opens on the sample when the runner cannot
// read the market's list: the stand-in it runs with must list it.
TEST_F(ScreenSamplesIntegrationTest, TheSampleSymbolIsASecurityTheStandinLists)
{
    const test::StandinProcess::Reply reply = standin().request("GET", QStringLiteral("/api/stocks"));
    ASSERT_EQ(reply.status, 200);
    QStringList symbols;
    for (const QJsonValue &row : reply.json().value(QStringLiteral("stocks")).toArray())
        symbols << row.toObject().value(QStringLiteral("symbol")).toString();
    ASSERT_FALSE(symbols.isEmpty());
    const QString sample = defaultScreenSamples().value(QStringLiteral("symbol"));
    EXPECT_TRUE(symbols.contains(sample))
        << sample.toStdString() << " is not among "
        << symbols.first(std::min<qsizetype>(8, symbols.size())).join(u", ").toStdString();
}

// The sector page opens on the sample sub-index: the stand-in lists it under
// that name and id, and some of its securities belong to it.
TEST_F(ScreenSamplesIntegrationTest, TheSampleSubIndexIsASectorTheStandinListsWithItsStocks)
{
    const ScreenSamples samples = defaultScreenSamples();
    const int id = samples.value(QStringLiteral("sub-index-id")).toInt();
    const QString name = samples.value(QStringLiteral("index-name"));

    const test::StandinProcess::Reply indices = standin().request("GET", QStringLiteral("/api/indices"));
    ASSERT_EQ(indices.status, 200);
    QStringList sectors;
    for (const QJsonValue &row : indices.json().value(QStringLiteral("sectors")).toArray())
        sectors << QStringLiteral("%1 %2")
                       .arg(row[QStringLiteral("id")].toInt())
                       .arg(row[QStringLiteral("index")].toString());
    EXPECT_TRUE(sectors.contains(QStringLiteral("%1 %2").arg(id).arg(name))) << sectors.join(u", ").toStdString();

    const test::StandinProcess::Reply stocks = standin().request("GET", QStringLiteral("/api/stocks"));
    ASSERT_EQ(stocks.status, 200);
    const QJsonArray rows = stocks.json().value(QStringLiteral("stocks")).toArray();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
        [id](const QJsonValue &row) { return row[QStringLiteral("subIndexId")].toInt() == id; }));
}

} // namespace
