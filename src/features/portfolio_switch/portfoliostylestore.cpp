/*
 * Keeps the portfolio style as one string in a metadata box and turns it into the route to open.
 * Reads are synchronous and fall back to "fresh"; the write is a coroutine that opens the box
 * first when needed. A std::exception from the store is logged and becomes "fresh" or false.
 */
#include "features/portfolio_switch/portfoliostylestore.h"

#include "core/base/applogger.h"
#include "core/routers/plainroutes.h"
#include "core/storage/boxstore.h"

namespace tessaron {

namespace {
const QString MetadataBox = QStringLiteral("cache_metadata");
const QString StyleKey = QStringLiteral("portfolio_style");
} // namespace

QString portfolioStyle(const BoxStore &store)
{
    QString style;
    try {
        // A closed box is not opened here, as this function cannot await: the answer is then
        // "fresh" even if "classic" is stored.
        if (store.isBoxOpen(MetadataBox)) {
            const auto value = store.get(MetadataBox, StyleKey);
            if (value && value->isString())
                style = value->toString();
        }
    } catch (const std::exception &error) {
        AppLogger::w(
            QStringLiteral("PortfolioStyleStore: could not read the portfolio style"), QString::fromUtf8(error.what()));
    }
    return style == QLatin1String("classic") ? style : QStringLiteral("fresh");
}

QString currentPortfolioPath(const BoxStore &store)
{
    return portfolioStyle(store) == QLatin1String("classic") ? PortfolioRoute::path() : PortfolioV3Route::path();
}

// `style` is taken by value so the coroutine owns it across the awaits; `store` is a reference and
// must outlive the task.
QCoro::Task<bool> setPortfolioStyle(BoxStore &store, QString style)
{
    try {
        // A named list: GCC 12 mishandles braced temporaries inside co_await.
        const QStringList boxes {MetadataBox};
        const bool open = store.isBoxOpen(MetadataBox) || co_await store.open(boxes);
        if (!open)
            co_return false;
        co_return co_await store.put(MetadataBox, StyleKey, style);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("PortfolioStyleStore: could not store the portfolio style"),
            QString::fromUtf8(error.what()));
    }
    co_return false;
}

} // namespace tessaron
