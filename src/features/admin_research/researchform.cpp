/*
 * Moves values between an editor sheet's map and a record's members, and describes the fields of
 * that sheet. The readers share one problems map: each adds a message under its field's key and
 * returns normally, so a single pass can gather the faults of several fields. ResearchEditorOf
 * writes the record only if that map is still empty afterwards.
 */
#include "features/admin_research/researchform.h"

#include "core/time/markettime.h"
#include "features/admin_research/researchinput.h"

#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace tessaron::researchform {

QString invalidNumber()
{
    return QStringLiteral("Enter a valid number");
}

void readNumber(double &target, const QVariantMap &values, const QString &key, QVariantMap &problems)
{
    const QString text = values.value(key).toString();
    // An empty or missing text is no problem here: it reads as 0, so clearing the field stores 0.
    if (const std::optional<double> value = researchinput::readNumber(text))
        target = *value;
    else
        problems.insert(key, invalidNumber());
}

void fillNumber(QVariantMap &values, const QString &key, double value, bool editing)
{
    // A new item's field starts empty rather than at "0.0"; when editing, 120 shows as "120.0".
    values.insert(key, editing ? researchinput::numberText(value) : QString());
}

QVariantMap field(
    const QString &key, const QString &label, const QString &type, int lines, const QString &section, bool half)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}, {QStringLiteral("type"), type},
        {QStringLiteral("lines"), lines}, {QStringLiteral("section"), section}, {QStringLiteral("half"), half}};
}

void readRequiredNumber(double &target, const QVariantMap &values, const QString &key, const QString &required,
    const QString &invalid, QVariantMap &problems)
{
    const QString text = values.value(key).toString();
    if (text.isEmpty()) {
        problems.insert(key, required);
        return;
    }
    // Blanks such as "  " pass the empty check above, so they are turned into no value here and
    // get the invalid message, not the required one.
    const std::optional<double> value = text.trimmed().isEmpty() ? std::nullopt : researchinput::readNumber(text);
    if (value)
        target = *value;
    else
        problems.insert(key, invalid);
}

void readRequiredText(
    QString &target, const QVariantMap &values, const QString &key, const QString &required, QVariantMap &problems)
{
    // Unlike the number readers, this overwrites target even when the text is missing.
    target = values.value(key).toString();
    if (target.isEmpty())
        problems.insert(key, required);
}

namespace {
QStringList trimmedPieces(const QStringList &pieces)
{
    QStringList out;
    for (const QString &piece : pieces) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            out.append(trimmed);
    }
    return out;
}
} // namespace

QStringList readCommaList(const QString &text)
{
    return trimmedPieces(text.split(QLatin1Char(',')));
}

QStringList readLines(const QString &text)
{
    // The pair \r\n comes first so that it matches as one break instead of two.
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n"));
    return trimmedPieces(text.split(breaks));
}

void readAddress(std::optional<QString> &target, const QVariantMap &values, const QString &key, QVariantMap &problems)
{
    const QString text = values.value(key).toString().trimmed();
    if (text.isEmpty()) {
        target.reset();
        return;
    }
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is checked too, since a scheme alone leads nowhere; "example.com/page" is refused
    // for having no scheme. A refused text leaves target unchanged, while an empty one clears it.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        problems.insert(key, QStringLiteral("Enter a web address starting with http:// or https://"));
        return;
    }
    target = text;
}

void readWeek(QDateTime &start, QDateTime &end, const QVariantMap &values, QVariantMap &problems)
{
    // Both days are written before the order is checked, so the caller must drop the record when a
    // problem is added. Comparing dates and not moments lets a week start at 18:00 and end at
    // 09:00 on the same day.
    start = values.value(QStringLiteral("weekStartDate")).toDateTime();
    end = values.value(QStringLiteral("weekEndDate")).toDateTime();
    // By the Nepal day: a last day equal to the first is a one-day week.
    if (MarketTime::toNepal(end).date() < MarketTime::toNepal(start).date())
        problems.insert(QStringLiteral("weekEndDate"), QStringLiteral("End date must be on or after start date"));
}

} // namespace tessaron::researchform
