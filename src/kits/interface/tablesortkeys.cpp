/*
 * Turns formatted cell texts into doubles that sort by size; both parsers share cleanNumber, and
 * neither ever returns NaN, which would break the sort's comparison.
 */
#include "kits/interface/tablesortkeys.h"

#include <QString>
#include <limits>
#include <optional>

namespace tessaron {

namespace {

std::optional<double> cleanNumber(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (c.isDigit() || c == u'.' || c == u'-' || c == u'+')
            kept.append(c);
    }
    bool ok = false;
    const double value = kept.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

double parseNumericCell(QStringView text)
{
    const QStringView t = text.trimmed();
    // An unbounded ratio sorts beyond every number.
    if (t.startsWith(u'∞'))
        return std::numeric_limits<double>::infinity();
    // Scaling makes unlike units comparable: "12.5 Cr" becomes 125,000,000 and sorts above "850K"
    // at 850,000.
    if (t.endsWith(u"Cr"))
        return cleanNumber(t.chopped(2)).value_or(0) * 10'000'000;
    if (t.endsWith(u'L'))
        return cleanNumber(t.chopped(1)).value_or(0) * 100'000;
    if (t.endsWith(u'K'))
        return cleanNumber(t.chopped(1)).value_or(0) * 1'000;
    return cleanNumber(text).value_or(0);
}

double parsePercentageCell(QStringView text)
{
    // The value stays in percent, not as a fraction, and no K, L or Cr scaling applies.
    QString withoutPercent = text.toString();
    withoutPercent.remove(u'%');
    return cleanNumber(withoutPercent).value_or(0);
}

} // namespace tessaron
