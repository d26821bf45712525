#pragma once

#include <QString>
#include <QtGlobal>

namespace tessaron {

// A whole number as the market pages write counts and rupees: above
// 9,999,999 in crores ("1.23 Cr"), above 99,999 in lakhs ("1.50 L"), else its
// digits grouped by threes ("54,321"). Negatives keep their sign.
QString formatNepaliNumber(qint64 value);

} // namespace tessaron
