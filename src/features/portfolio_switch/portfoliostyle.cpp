/*
 * Keeps the chosen screen and the check-in's clock and done mark under three keys of one box, and
 * maps a style to its stored text and its route. Reads go through boxValue() and writes through
 * putValue(); both ask hasBox() first and turn exceptions into warnings. The readers then check
 * the JSON type, so a value of another kind counts as not stored.
 */
#include "features/portfolio_switch/portfoliostyle.h"

#include "core/base/applogger.h"
#include "core/routers/plainroutes.h"
#include "core/storage/boxstore.h"
#include "core/time/markettime.h"

#include <QJsonValue>

namespace tessaron {

namespace {
const QString StyleBox = QStringLiteral("cache_metadata");
const QString StyleValueKey = QStringLiteral("portfolio_style");
const QString CheckInClockKey = QStringLiteral("portfolio_style_checkin_clock");
const QString CheckInDoneKey = QStringLiteral("portfolio_style_checkin_done");

// Gives nothing for a closed box as well as for a failed read; a caller that must tell a missing
// box apart asks hasBox() itself, as checkInDone() does.
std::optional<QJsonValue> boxValue(const BoxStore &store, const QString &key)
{
    if (!PortfolioStyleStore::hasBox(store))
        return std::nullopt;
    try {
        return store.get(StyleBox, key);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("PortfolioStyleStore: ") + StyleBox + QStringLiteral(" unavailable: ")
            + QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}

// Stores one value; a refused or failed write is the warning `failure`.
QCoro::Task<> putValue(BoxStore &store, QString key, QJsonValue value, QString failure)
{
    // Key, value and message are taken by value because this coroutine may still wait after the
    // caller's temporaries are gone. The store is a reference and must outlive the write.
    if (!PortfolioStyleStore::hasBox(store))
        co_return;
    try {
        const bool stored = co_await store.put(StyleBox, key, value);
        if (!stored)
            AppLogger::w(failure + QStringLiteral("the store did not keep it"));
    } catch (const std::exception &error) {
        AppLogger::w(failure + QString::fromUtf8(error.what()));
    }
}
} // namespace

QString portfolioStyleStorageValue(PortfolioStyle style)
{
    return style == PortfolioStyle::classic ? QStringLiteral("classic") : QStringLiteral("fresh");
}

PortfolioStyle portfolioStyleFromStorage(const std::optional<QString> &text)
{
    // The match is exact and case-sensitive: "Classic" gives fresh.
    return text && *text == QLatin1String("classic") ? PortfolioStyle::classic : PortfolioStyle::fresh;
}

QString portfolioStylePath(PortfolioStyle style)
{
    return style == PortfolioStyle::classic ? PortfolioRoute::path() : PortfolioV3Route::path();
}

namespace PortfolioStyleStore {

bool hasBox(const BoxStore &store)
{
    // A store that throws here is treated as one whose box is closed.
    try {
        return store.isBoxOpen(StyleBox);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("PortfolioStyleStore: ") + StyleBox + QStringLiteral(" unavailable: ")
            + QString::fromUtf8(error.what()));
    }
    return false;
}

PortfolioStyle read(const BoxStore &store)
{
    const auto value = boxValue(store, StyleValueKey);
    // Only a JSON string is passed on; a number or a missing value becomes none, and so fresh.
    return portfolioStyleFromStorage(value && value->isString() ? std::optional(value->toString()) : std::nullopt);
}

QCoro::Task<> write(BoxStore &store, PortfolioStyle style)
{
    return putValue(
        store, StyleValueKey, portfolioStyleStorageValue(style), QStringLiteral("PortfolioStyleStore.write failed: "));
}

std::optional<QDateTime> checkInClock(const BoxStore &store)
{
    const auto value = boxValue(store, CheckInClockKey);
    if (!value || !value->isString())
        return std::nullopt;
    const QDateTime clock = QDateTime::fromString(value->toString(), Qt::ISODateWithMs);
    // Text that does not parse counts as no clock, which makes the check-in's schedule() start a
    // new one.
    return clock.isValid() ? std::optional(clock) : std::nullopt;
}

QCoro::Task<> startCheckInClock(BoxStore &store, QDateTime time)
{
    // Nepal wall time with its offset, so the text reads as the user's clock.
    return putValue(store, CheckInClockKey, MarketTime::toNepal(time).toString(Qt::ISODateWithMs),
        QStringLiteral("PortfolioStyleStore.startCheckInClock failed: "));
}

bool checkInDone(const BoxStore &store)
{
    if (!hasBox(store))
        return true; // nowhere to keep a clock: never show it
    const auto value = boxValue(store, CheckInDoneKey);
    // With the box open, anything but a stored true leaves the question open.
    return value && value->isBool() && value->toBool();
}

QCoro::Task<> markCheckInDone(BoxStore &store)
{
    return putValue(store, CheckInDoneKey, true, QStringLiteral("PortfolioStyleStore.markCheckInDone failed: "));
}

} // namespace PortfolioStyleStore

} // namespace tessaron
