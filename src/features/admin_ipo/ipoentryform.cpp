/*
 * Turns an IPO pipeline record into the texts of the staff entry sheet and back. entryFields fills
 * the sheet, buildEntry checks what comes back and yields either a record or the reasons there is
 * none, and entryRow words a record for its card. Days travel as Nepal calendar texts while the
 * record holds instants, so ipoDayText and dayInstant have to stay each other's inverse. No state
 * is kept between calls: the existing record and the current time are passed in.
 */
#include "features/admin_ipo/ipoentryform.h"

#include "core/base/typednumber.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"

#include <QTime>

#include <limits>

namespace tessaron {

namespace {

// Shared by the writing and the parsing of days; a pattern changed for one side only would make
// saved days unreadable.
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

QString text(const QVariantMap &fields, const char *key)
{
    return fields.value(QLatin1String(key)).toString();
}

// The instant the sheet's day text stands for: the kept one when the day is
// the one it opened with, else the start of that Nepal day.
std::optional<QDateTime> dayInstant(const QString &day, const std::optional<QDateTime> &kept)
{
    if (day.trimmed().isEmpty())
        return std::nullopt;
    // A day text has no time of day, so without this an opening stored for 11:00 would slip to
    // 00:00 when the sheet is saved untouched.
    if (kept && ipoDayText(kept) == day)
        return kept;
    const QDate date = QDate::fromString(day.trimmed(), DayFormat);
    if (!date.isValid())
        return std::nullopt;
    // Nepal is at UTC+5:45, so its midnight becomes 18:15 UTC of the day before.
    return QDateTime(date, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds).toUTC();
}

} // namespace

QString ipoDayText(const std::optional<QDateTime> &instant)
{
    if (!instant || !instant->isValid())
        return QString();
    // The shift to Nepal time comes before the date is taken: 20:00 UTC is already 01:45 of the
    // next day there.
    return MarketTime::toNepal(*instant).date().toString(DayFormat);
}

QVariantMap entryFields(const std::optional<IpoPipelineModel> &existing, const QDateTime &now)
{
    if (!existing) {
        const QString today = ipoDayText(now);
        return {{QStringLiteral("type"), 0}, {QStringLiteral("applicationDate"), today},
            {QStringLiteral("dateOfSebon"), today}, {QStringLiteral("openingDate"), QString()},
            {QStringLiteral("closingDate"), QString()}};
    }
    const IpoPipelineModel &e = *existing;
    // A price of zero opens as a blank field, not as "0".
    auto price = [](const Decimal &value) { return value > Decimal() ? value.toString() : QString(); };
    // A whole amount gets one decimal, so 250 opens as "250.0"; one with a fraction, such as
    // 12.75, keeps its own digits.
    const QString amount = e.amount.rounded(0) == e.amount ? e.amount.toFixed(1) : e.amount.toString();
    return {{QStringLiteral("type"), int(ipotype::all().indexOf(e.type))}, {QStringLiteral("symbol"), e.symbol},
        {QStringLiteral("company"), e.company}, {QStringLiteral("sector"), e.sector},
        {QStringLiteral("units"), QString::number(e.units)}, {QStringLiteral("amount"), amount},
        {QStringLiteral("issueManager"), e.issueManager}, {QStringLiteral("issuePrice"), price(e.issuePrice)},
        {QStringLiteral("priceMax"), price(e.priceMax)},
        {QStringLiteral("applicationDate"), ipoDayText(e.applicationDate)},
        {QStringLiteral("dateOfSebon"), ipoDayText(e.dateOfSebon)},
        {QStringLiteral("openingDate"), ipoDayText(e.openingDate)},
        {QStringLiteral("closingDate"), ipoDayText(e.closingDate)}};
}

EntryOutcome buildEntry(
    const QVariantMap &fields, const std::optional<IpoPipelineModel> &existing, const QDateTime &now)
{
    EntryOutcome out;
    // As typed: a text of spaces counts as filled.
    for (const char *key : {"symbol", "company", "sector", "units", "amount", "issueManager"}) {
        if (text(fields, key).isEmpty())
            out.errors.insert(QLatin1String(key), QStringLiteral("Required"));
    }
    // Reads one numeric field. On failure it files a message under the key and returns zero, which
    // is never stored because the errors are checked before the record is handed out.
    auto number = [&](const char *key, bool whole) -> Decimal {
        const QString typed = text(fields, key);
        if (whole) {
            const std::optional<qint64> count = typednumber::readWhole(typed);
            // The record's units are an int, so a count above 2147483647 is refused here instead
            // of being cut by the cast below.
            if (count && *count <= std::numeric_limits<int>::max())
                return Decimal::fromInt(*count);
        } else if (const std::optional<Decimal> value = typednumber::read(typed)) {
            return *value;
        }
        // An empty required field already says "Required"; that message is kept over the number
        // reader's.
        if (!out.errors.contains(QLatin1String(key)))
            out.errors.insert(QLatin1String(key), typednumber::refusal(typed, whole));
        return Decimal();
    };
    // Starting from a copy of the existing record is what carries over its id and the other fields
    // the sheet lacks.
    IpoPipelineModel record = existing.value_or(IpoPipelineModel());
    // count() is in steps of 1/Scale, so the division undoes the scaling of fromInt and gives back
    // the typed count.
    record.units = int(number("units", true).count() / Decimal::Scale);
    record.amount = number("amount", false);
    record.issuePrice = number("issuePrice", false);
    record.priceMax = number("priceMax", false);
    if (!out.errors.isEmpty())
        return out;

    record.openingDate = dayInstant(text(fields, "openingDate"), existing ? existing->openingDate : std::nullopt);
    record.closingDate = dayInstant(text(fields, "closingDate"), existing ? existing->closingDate : std::nullopt);
    // Checked only when both dates are set; equal instants pass.
    if (record.openingDate && record.closingDate && *record.closingDate < *record.openingDate) {
        out.dateError = QStringLiteral("Closing date must be on or after opening date");
        return out;
    }
    if (existing) {
        // An empty date in the record looks the same whether it was cleared now or never set, so
        // the cleared ones are also listed by name.
        if (existing->openingDate && !record.openingDate)
            out.cleared.append(QStringLiteral("openingDate"));
        if (existing->closingDate && !record.closingDate)
            out.cleared.append(QStringLiteral("closingDate"));
    }
    const int type = fields.value(QStringLiteral("type")).toInt();
    // An index outside the list falls back to ipo, and a missing one reads as 0, the first type.
    record.type = type >= 0 && type < ipotype::all().size() ? ipotype::all().at(type) : IpoPipelineType::ipo;
    record.symbol = text(fields, "symbol").toUpper().trimmed();
    record.company = text(fields, "company").trimmed();
    record.sector = text(fields, "sector").trimmed();
    record.issueManager = text(fields, "issueManager").trimmed();
    record.applicationDate
        = dayInstant(text(fields, "applicationDate"), existing ? existing->applicationDate : std::nullopt);
    record.dateOfSebon = dayInstant(text(fields, "dateOfSebon"), existing ? existing->dateOfSebon : std::nullopt);
    // Set once: an edit keeps the first creation time, and only a record without one gets the
    // current time.
    if (!record.createdAt)
        record.createdAt = now;
    record.updatedAt = now;
    // The only place the record is set, so a caller can take its presence as proof that both
    // checks passed.
    out.record = record;
    return out;
}

QVariantMap entryRow(const IpoPipelineModel &record)
{
    // These are display texts with formatted figures; the sheet is filled from entryFields, whose
    // numbers can be read back.
    return {{QStringLiteral("id"), record.id}, {QStringLiteral("symbol"), record.symbol},
        {QStringLiteral("company"), record.company}, {QStringLiteral("type"), int(ipotype::all().indexOf(record.type))},
        {QStringLiteral("typeLabel"), ipotype::label(record.type)}, {QStringLiteral("sector"), record.sector},
        {QStringLiteral("units"), FigureFormat::whole(double(record.units))},
        {QStringLiteral("amount"), FigureFormat::amount(record.amount)},
        {QStringLiteral("applicationDate"), ipoDayText(record.applicationDate)},
        {QStringLiteral("dateOfSebon"), ipoDayText(record.dateOfSebon)},
        {QStringLiteral("issueManager"), record.issueManager}};
}

} // namespace tessaron
