/*
 * Words broker data for display: the caption of its date range and the compact text of a share
 * quantity. The QML methods are thin, with the caption's rules kept in the free function for C++
 * callers.
 */
#include "features/scanner_kit/brokerkit.h"

#include "core/time/figureformat.h"

#include <QRegularExpression>

#include <cmath>

namespace tessaron {

std::optional<QString> formatBIDataDateRange(const std::optional<QString> &dataDate)
{
    if (!dataDate)
        return std::nullopt;
    const QString trimmed = dataDate->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Compiled once and anchored at the start only, so text after the second day does not prevent
    // a match and is left out of the caption.
    static const QRegularExpression range(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}) to (\\d{4}-\\d{2}-\\d{2})"));
    const QRegularExpressionMatch match = range.match(trimmed);
    if (!match.hasMatch())
        return QStringLiteral("Data: ") + *dataDate;
    if (match.captured(1) == match.captured(2))
        return QStringLiteral("Data as of ") + match.captured(1);
    return QStringLiteral("Data: ") + match.captured(1) + QStringLiteral(" to ") + match.captured(2);
}

QString BIFmt::qty(qint64 quantity)
{
    // As a double, so that the smallest 64-bit value has a magnitude too.
    return FigureFormat::compact(std::abs(double(quantity)));
}

QString BIFmt::dataDateRange(const QJSValue &dataDate)
{
    // Checked before converting, because toString() turns undefined into the word "undefined",
    // which would then be shown as a caption.
    if (!dataDate.isString())
        return {};
    return formatBIDataDateRange(dataDate.toString()).value_or(QString());
}

} // namespace tessaron

#include "moc_brokerkit.cpp"
