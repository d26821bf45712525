#include "core/base/nepalinumber.h"

#include <QLocale>

namespace tessaron {

QString formatNepaliNumber(qint64 value)
{
    // Beyond 2^53 a double loses units, which two decimals of crores never show.
    const double scaled = static_cast<double>(value);
    if (value > 9'999'999)
        return QString::number(scaled / 10'000'000.0, 'f', 2) + QStringLiteral(" Cr");
    if (value > 99'999)
        return QString::number(scaled / 100'000.0, 'f', 2) + QStringLiteral(" L");
    QLocale english(QLocale::English, QLocale::UnitedStates);
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(value);
}

} // namespace tessaron
