#pragma once

#include <QDate>

namespace tessaron::standin {

// Public holidays on which the exchange neither trades nor opens its session:
// the fixed days of the Nepali calendar, Labour Day, and Dashain and Tihar by
// their dates of each year.
bool isMarketHoliday(QDate date);

} // namespace tessaron::standin
