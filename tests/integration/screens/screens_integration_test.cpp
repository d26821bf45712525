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

} // namespace
