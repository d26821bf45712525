#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;

// The portfolio screen the user chose: the classic page or the new one.
enum class PortfolioStyle { classic, fresh };

// Why the style sheet opens: the timed check-in, or a menu or the settings page.
enum class PortfolioStyleSheetReason { checkIn, settings };

// "classic" for the classic screen; the new screen is stored as "fresh".
QString portfolioStyleStorageValue(PortfolioStyle style);
// "classic" gives classic; any other text, and none, the new screen.
PortfolioStyle portfolioStyleFromStorage(const std::optional<QString> &text);
// The route of the style's screen: "/portfolio" or "/portfolio-v3".
QString portfolioStylePath(PortfolioStyle style);

// The style and its check-in in the shared "cache_metadata" box. None of
// these fails: without the box the style reads as the new screen, writes are
// dropped and the check-in counts as done; storage failures are warnings.
namespace PortfolioStyleStore {
bool hasBox(const BoxStore &store);
PortfolioStyle read(const BoxStore &store);
QCoro::Task<> write(BoxStore &store, PortfolioStyle style);
// When the check-in clock started; none when not stored or unreadable.
std::optional<QDateTime> checkInClock(const BoxStore &store);
QCoro::Task<> startCheckInClock(BoxStore &store, QDateTime time);
bool checkInDone(const BoxStore &store);
QCoro::Task<> markCheckInDone(BoxStore &store);
} // namespace PortfolioStyleStore

} // namespace tessaron
