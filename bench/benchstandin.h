#pragma once

#include "core/base/clock.h"
#include "standin/core/backend.h"
#include "standin/market/marketservice.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace tessaron {

// A stand-in backend and its market in a folder of their own, for a bench of
// the stand-in's answers. Without a market, `error` says why it did not open.
struct BenchStandIn {
    QTemporaryDir dir;
    SystemClock clock;
    std::unique_ptr<standin::Backend> backend;
    std::unique_ptr<standin::MarketService> market;
    QString error;

    explicit BenchStandIn(standin::MarketMode mode)
    {
        standin::BackendOptions options;
        options.dataDir = dir.path() + QStringLiteral("/data");
        options.projectId = QStringLiteral("demo-project");
        backend = std::make_unique<standin::Backend>(options, clock);
        if (!backend->open(&error))
            return;
        standin::MarketOptions marketOptions;
        marketOptions.mode = mode;
        market = std::make_unique<standin::MarketService>(backend->server(), backend->market(), clock, marketOptions);
    }
};

} // namespace tessaron
