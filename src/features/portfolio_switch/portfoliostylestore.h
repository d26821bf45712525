#pragma once

#include <QString>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;

// The portfolio screen the user chose, kept in the shared metadata box:
// "classic" opens the classic page, anything else (or nothing) the new one.
QString currentPortfolioPath(const BoxStore &store);

// The stored style: "classic" or "fresh" (the new screen, also when nothing
// or something unknown is stored).
QString portfolioStyle(const BoxStore &store);
// Stores the style; false when the store could not keep it.
QCoro::Task<bool> setPortfolioStyle(BoxStore &store, QString style);

} // namespace tessaron
