#pragma once

#include "backendfixture.h"

#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"

#include <QJsonObject>
#include <QJsonValue>

#include <memory>

namespace tessaron::standin::harness {

// The scan routes' tests: the market service over the backend on Sunday
// 5 Jan 2025, 12:00 Nepal time, with the session forced closed so that every
// bar is whole.
class ClosedMarketRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC));
        MarketOptions options;
        options.mode = MarketMode::Closed;
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, options);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    // The reply's JSON, failing the test unless it came with `expectedStatus`.
    QJsonObject getJson(const QString &path, int expectedStatus = 200)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, expectedStatus) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json();
    }
    MarketData &data() { return market->data(); }
    // The security a reply's row names by its "symbol".
    int securityOf(const QJsonValue &row) { return data().universe().indexOfSymbol(row[u"symbol"].toString()); }
    // Whether the market scans read the security: every listed one but the
    // debentures, which sit in no sector a scan offers.
    bool scanned(int security)
    {
        const MarketUniverse &universe = data().universe();
        return universe.sectorOf(universe.securities()[std::size_t(security)]).instrumentType
            != QLatin1String("Corporate Debenture");
    }
    int scannedCount()
    {
        int count = 0;
        for (int security = 0; security < int(data().universe().securities().size()); ++security)
            count += scanned(security) ? 1 : 0;
        return count;
    }
    // Whether the symbol is one the scans read.
    bool scannedSymbol(const QString &symbol) { return scanned(data().universe().indexOfSymbol(symbol)); }

    std::unique_ptr<MarketService> market;
};

} // namespace tessaron::standin::harness
