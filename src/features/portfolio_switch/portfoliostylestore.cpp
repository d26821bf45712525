#include "features/portfolio_switch/portfoliostylestore.h"

#include "core/base/applogger.h"
#include "core/routers/plainroutes.h"
#include "core/storage/boxstore.h"

namespace tessaron {

QString currentPortfolioPath(const BoxStore &store)
{
    QString style;
    try {
        if (store.isBoxOpen(QStringLiteral("cache_metadata"))) {
            const auto value = store.get(QStringLiteral("cache_metadata"), QStringLiteral("portfolio_style"));
            if (value && value->isString())
                style = value->toString();
        }
    } catch (const std::exception &error) {
        AppLogger::w(
            QStringLiteral("PortfolioStyleStore: could not read the portfolio style"), QString::fromUtf8(error.what()));
    }
    return style == QLatin1String("classic") ? PortfolioRoute::path() : PortfolioV3Route::path();
}

} // namespace tessaron
