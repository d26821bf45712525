/*
 * Derives whether a freshness pill is shown, whether it is live and its caption from the market
 * status and the "as of" text.
 */
#include "features/discovery/discofreshness.h"

#include "kits/desk/deskformat.h"

#include <QRegularExpression>

namespace tessaron {

DiscoFreshness discoMarketFreshness(const QString &marketStatus, const QString &asOf, const QDateTime &now)
{
    static const QRegularExpression clock(
        QStringLiteral("\\d{1,2}:\\d{2}\\s?(AM|PM)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression clockWithLead(
        QStringLiteral(",?\\s*\\d{1,2}:\\d{2}\\s?(AM|PM)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isoDate(QStringLiteral("\\d{4}-\\d{2}-\\d{2}"));

    const QString text = asOf.trimmed();
    if (marketStatus == QLatin1String("open")) {
        const QRegularExpressionMatch match = clock.match(text);
        // An open market shows the pill even when the text holds no clock time; the caption is
        // then empty.
        return {true, true, match.hasMatch() ? match.captured(0) : QString()};
    }
    if (text.isEmpty())
        return {};
    QString shown;
    // A text with an ISO date goes to the date formatter. Others lose their clock times: "May 3,
    // 4:00 PM ET" becomes "May 3 ET".
    if (isoDate.match(text).hasMatch())
        shown = DeskFormat::dataDate(text, now);
    else
        shown = QString(text).remove(clockWithLead).trimmed();
    return {true, false, shown};
}

} // namespace tessaron
