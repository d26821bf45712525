#pragma once

#include <QString>

namespace tessaron {

class BoxStore;

// The portfolio screen the user chose, kept in the shared metadata box:
// "classic" opens the classic page, anything else (or nothing) the new one.
QString currentPortfolioPath(const BoxStore &store);

} // namespace tessaron
