#include "market/depository/meroshare.h"

#include <QJsonObject>
#include <QTimeZone>

namespace tessaron {

bool MeroShareDp::matches(const QString &query) const
{
    const QString q = query.trimmed().toLower();
    if (q.isEmpty() || code.contains(q))
        return true;
    const QString lower = name.toLower();
    if (lower.startsWith(q))
        return true;
    // Words are runs of a to z and 0 to 9.
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const bool inWord
            = i < lower.size() && ((lower[i] >= u'a' && lower[i] <= u'z') || (lower[i] >= u'0' && lower[i] <= u'9'));
        if (inWord && start < 0)
            start = i;
        if (!inWord && start >= 0) {
            if (QStringView(lower).mid(start, i - start).startsWith(q))
                return true;
            start = -1;
        }
    }
    return false;
}

QString toString(MeroShareErrorKind kind)
{
    switch (kind) {
    case MeroShareErrorKind::wafBlocked: return QStringLiteral("MeroShareErrorKind.wafBlocked");
    case MeroShareErrorKind::badCredentials: return QStringLiteral("MeroShareErrorKind.badCredentials");
    case MeroShareErrorKind::accountBlocked: return QStringLiteral("MeroShareErrorKind.accountBlocked");
    case MeroShareErrorKind::unknownDp: return QStringLiteral("MeroShareErrorKind.unknownDp");
    case MeroShareErrorKind::network: return QStringLiteral("MeroShareErrorKind.network");
    case MeroShareErrorKind::unknown: break;
    }
    return QStringLiteral("MeroShareErrorKind.unknown");
}

MeroShareException::MeroShareException(MeroShareErrorKind kind, QString message, std::optional<QString> detail)
    : m_kind(kind), m_message(std::move(message)), m_detail(std::move(detail)), m_what(toString().toUtf8())
{
}

QString MeroShareException::toString() const
{
    QString text
        = QStringLiteral("MeroShareException(") + tessaron::toString(m_kind) + QStringLiteral("): ") + m_message;
    if (m_detail)
        text += QStringLiteral(" | ") + *m_detail;
    return text;
}

namespace MeroShareWire {

Decimal toDecimal(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (value.isDouble())
        return Decimal::fromDouble(value.toDouble()).value_or(Decimal());
    QString text = value.isString() ? value.toString() : value.toVariant().toString();
    text.remove(u',');
    text = text.trimmed();
    if (text.isEmpty() || text == u"-")
        return {};
    return Decimal::fromString(text).value_or(Decimal());
}

QDateTime parseDate(const QJsonValue &value, const QDateTime &now)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return now;
    QDate day;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (moment.isValid()) {
        // A zone or offset names a moment, whose day is read in UTC.
        day = moment.timeSpec() == Qt::LocalTime ? moment.date() : moment.toUTC().date();
    } else {
        day = QDate::fromString(text, Qt::ISODate);
    }
    if (!day.isValid())
        return now;
    return nepalMidnight(day);
}

bool looksLikeWafBlock(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QString lower = text.toLower();
    return lower.contains(QLatin1String("request rejected"))
        || (lower.contains(QLatin1String("support id")) && lower.contains(QLatin1String("<html")));
}

QString isoDate(const QDateTime &time)
{
    QString text = time.toUTC().toString(Qt::ISODate);
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        text.truncate(dot);
    if (text.endsWith(u'Z'))
        text.chop(1);
    return text + QStringLiteral(".000Z");
}

MeroShareTransactionRow transactionRowOf(const QJsonObject &json, const QDateTime &now)
{
    MeroShareTransactionRow row;
    row.script = json.value(u"script").toVariant().toString();
    row.scriptDesc = json.value(u"scriptDesc").toVariant().toString();
    row.transactionDate = parseDate(json.value(u"transactionDate"), now);
    const Decimal quantity = toDecimal(json.value(u"tranactionQty"));
    row.quantity = quantity.isNegative() ? Decimal() - quantity : quantity;
    const QJsonValue credit = json.value(u"creditQty");
    const QString creditText
        = (credit.isUndefined() || credit.isNull()) ? QStringLiteral("-") : credit.toVariant().toString().trimmed();
    row.isCredit = creditText != u"-" && Decimal() < toDecimal(credit);
    row.historyDesc = json.value(u"historyDesc").toVariant().toString();
    return row;
}

MeroSharePortfolioRow portfolioRowOf(const QJsonObject &json)
{
    return {json.value(u"script").toVariant().toString(), toDecimal(json.value(u"currentBalance"))};
}

} // namespace MeroShareWire

} // namespace tessaron
