/*
 * Turns floor-sheet rows into FloorSheetItem values, and those into JSON, text and hashes. Rows
 * arrive either as QJsonValue or as scanned JsonScalar values; both pass through the one fill()
 * template, which leaves text handling to DocumentTexts or ScannedTexts. Stamps are read by
 * parseUsual() for the common forms or by parse() for the wider grammar, and end as a day and a
 * clock that tradedAt() joins again. The scanned path keeps a JsonTextPool and FloorSheetTextHints
 * across rows, and the two must stay paired because the hints are indexes into that pool.
 */
#include "market/models/floorsheetitem.h"

#include "market/models/lenientjson.h"
#include "market/models/modeljson.h"
#include "market/utils/jsontextpool.h"

#include <QDate>

#include <array>

namespace tessaron {

namespace {

constexpr int kDaySeconds = 86400;

// Reads `count` digits at `pos`; -1 when any is not a digit or the text ends.
int digits(QStringView text, qsizetype pos, int count)
{
    // Callers may pass a `pos` already past the end: this test turns it into -1 before any
    // character is read.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Fixed-width texts are written in place: a page holds hundreds of them.
template <typename Char> void putDigits(Char *out, int value, int width)
{
    // Filled from the right, so short values get leading zeros: 7 in width 2 gives "07". Digits
    // beyond `width` are dropped, and `value` must not be negative.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = Char(char16_t(u'0' + value % 10));
        value /= 10;
    }
}

// "HH:mm:ss" into the eight characters at `out`.
template <typename Char> void putClock(Char *out, int secondsOfDay)
{
    // Expects 0 to 86399. For 34205 the parts are 34205 / 3600 = 9, 570 % 60 = 30 and 34205 % 60 =
    // 5, giving "09:30:05".
    putDigits(out, secondsOfDay / 3600, 2);
    out[2] = Char(u':');
    putDigits(out + 3, secondsOfDay / 60 % 60, 2);
    out[5] = Char(u':');
    putDigits(out + 6, secondsOfDay % 60, 2);
}

QString dayText(const QDate &date)
{
    // Moving a day by its zone can leave the four-digit range: the day before 0001-01-01 falls in
    // year -1, the day after 9999-12-31 in year 10000. putDigits cannot write either.
    if (date.year() < 0 || date.year() > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    QString text(10, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, date.year(), 4);
    out[4] = QLatin1Char('-');
    putDigits(out + 5, date.month(), 2);
    out[7] = QLatin1Char('-');
    putDigits(out + 8, date.day(), 2);
    return text;
}

QString clockText(int secondsOfDay)
{
    // The string starts uninitialized, so putClock has to write all eight characters.
    QString text(8, Qt::Uninitialized);
    putClock(text.data(), secondsOfDay);
    return text;
}

struct Parsed {
    int year = 0;
    int month = 0;
    int day = 0;
    int seconds = 0; // of the day, as written
    // Unset means no zone was written, 0 means universal time was named. splitTimestamp treats
    // both alike, but tradedAt refuses a text with any zone, even a zero one.
    std::optional<int> offsetSeconds; // the text's own zone
};

// yyyy-MM-dd[(T| )HH:mm[:ss[(.|,)fraction]]][Z|(+|-)HH[[:]mm]]
std::optional<Parsed> parse(QStringView text)
{
    const int year = digits(text, 0, 4);
    // The length test comes before the two index reads and guards them; a year of four digits
    // alone proves only four characters.
    if (year < 0 || text.size() < 10 || (text[4]) != u'-' || (text[7]) != u'-')
        return std::nullopt;
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    // QDate also turns down days the month lacks, such as 02-30, and the year 0000.
    if (month < 0 || day < 0 || !QDate::isValid(year, month, day))
        return std::nullopt;
    Parsed parsed;
    parsed.year = year;
    parsed.month = month;
    parsed.day = day;
    qsizetype pos = 10;
    // A date alone is accepted and stands for midnight, with no zone.
    if (pos == text.size())
        return parsed;
    if ((text[pos]) != u'T' && (text[pos]) != u't' && (text[pos]) != u' ')
        return std::nullopt;
    const int hour = digits(text, pos + 1, 2);
    if (hour < 0 || pos + 3 >= text.size() || (text[pos + 3]) != u':')
        return std::nullopt;
    const int minute = digits(text, pos + 4, 2);
    if (minute < 0)
        return std::nullopt;
    int second = 0;
    // Now just past "HH:mm", at index 16. Seconds are optional, and a fraction is looked for only
    // after them.
    pos += 6;
    if (pos < text.size() && (text[pos]) == u':') {
        second = digits(text, pos + 1, 2);
        if (second < 0)
            return std::nullopt;
        pos += 3;
        // Fraction digits are stepped over and dropped, not rounded: "10:15:30.999" reads as
        // 10:15:30. A point or comma without a digit after it fails the whole text.
        if (pos < text.size() && ((text[pos]) == u'.' || (text[pos]) == u',')) {
            ++pos;
            const qsizetype start = pos;
            while (pos < text.size() && (text[pos]) >= u'0' && (text[pos]) <= u'9')
                ++pos;
            if (pos == start)
                return std::nullopt;
        }
    }
    // A leap second such as 23:59:60 fails here, so splitTimestamp then keeps the whole text as
    // the clock.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    parsed.seconds = hour * 3600 + minute * 60 + second;
    if (pos == text.size())
        return parsed;
    if (((text[pos]) == u'Z' || (text[pos]) == u'z') && pos + 1 == text.size()) {
        parsed.offsetSeconds = 0;
        return parsed;
    }
    if ((text[pos]) != u'+' && (text[pos]) != u'-')
        return std::nullopt;
    const int sign = (text[pos]) == u'-' ? -1 : 1;
    const int offsetHours = digits(text, pos + 1, 2);
    // `pos` may now lie past the end, as with "+5". The bounds tests below and the final
    // comparison with the size cover that, so no character is read out of range.
    pos += 3;
    int offsetMinutes = 0;
    if (pos < text.size() && (text[pos]) == u':')
        ++pos;
    if (pos < text.size()) {
        offsetMinutes = digits(text, pos, 2);
        pos += 2;
    }
    if (offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59 || pos != text.size())
        return std::nullopt;
    // "+05:45" and "+0545" both give 5 * 3600 + 45 * 60 = 20700; a minus sign applies to hours and
    // minutes together.
    parsed.offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    return parsed;
}

// Two digits at `p`; -1 when either is not one.
int twoDigits(const char *p)
{
    // Characters below '0' wrap to huge unsigned values, so one comparison with 10 rejects both
    // sides of the digit range. The caller must guarantee two readable bytes.
    const unsigned tens = unsigned(p[0] - '0');
    const unsigned ones = unsigned(p[1] - '0');
    return tens < 10 && ones < 10 ? int(tens * 10 + ones) : -1;
}

bool isDay(int year, int month, int day)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table. Refusing years below 1 matches QDate,
    // which has no year 0, so both parsers accept the same days.
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    // 2000 is a leap year and 1900 is not; the bool adds one day, for February only.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= Days[month - 1] + (month == 2 && leap);
}

// The usual stamp, "yyyy-MM-ddTHH:mm:ss" alone, with "Z" or with "+HH:MM",
// read from its bytes: as parse() reads it, for these forms only.
std::optional<Parsed> parseUsual(std::string_view text)
{
    // The three lengths are the bare stamp, the one with "Z" and the one with "+HH:MM". This test
    // is what keeps the fixed positions below inside the text. An empty result means only that
    // this form does not fit; ScannedTexts::stamp then tries parse().
    if (text.size() != 19 && text.size() != 20 && text.size() != 25)
        return std::nullopt;
    const char *p = text.data();
    const int century = twoDigits(p);
    const int years = twoDigits(p + 2);
    Parsed parsed;
    parsed.year = century * 100 + years;
    parsed.month = twoDigits(p + 5);
    parsed.day = twoDigits(p + 8);
    const int hour = twoDigits(p + 11);
    const int minute = twoDigits(p + 14);
    const int second = twoDigits(p + 17);
    // The fields above are worked out before they are checked, so a -1 may be mixed into the year.
    // Testing both halves of the year first keeps such a value from being used.
    if (century < 0 || years < 0 || p[4] != '-' || p[7] != '-' || !isDay(parsed.year, parsed.month, parsed.day)
        || (p[10] != 'T' && p[10] != 't' && p[10] != ' ') || p[13] != ':' || p[16] != ':' || hour < 0 || hour > 23
        || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    parsed.seconds = hour * 3600 + minute * 60 + second;
    if (text.size() == 20) {
        if (p[19] != 'Z' && p[19] != 'z')
            return std::nullopt;
        parsed.offsetSeconds = 0;
    } else if (text.size() == 25) {
        const int offsetHours = twoDigits(p + 20);
        const int offsetMinutes = twoDigits(p + 23);
        if ((p[19] != '+' && p[19] != '-') || p[22] != ':' || offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0
            || offsetMinutes > 59)
            return std::nullopt;
        parsed.offsetSeconds = (p[19] == '-' ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    }
    return parsed;
}

} // namespace

std::optional<BrokerInfo> BrokerInfo::wrap(const QJsonValue &broker, const QJsonValue &memberNumber)
{
    BrokerInfo info;
    // An object gives a broker even when its id and name are both empty, and the member number is
    // then ignored. Any other value needs a name or a member id to count as a broker.
    // ScannedTexts::broker keeps the same rules, so change them together.
    if (broker.isObject()) {
        const QJsonObject object = broker.toObject();
        info.id = lenientjson::text(object.value(QLatin1String("id")));
        info.name = lenientjson::text(object.value(QLatin1String("name")));
        return info;
    }
    info.name = broker.isString() ? broker.toString() : QString();
    info.id = lenientjson::memberId(memberNumber);
    if (info.id.isEmpty() && info.name.isEmpty())
        return std::nullopt;
    return info;
}

SplitTimestamp FloorSheetItem::splitTimestamp(QStringView text)
{
    SplitTimestamp split;
    // Empty text leaves both parts unset, while unreadable text is kept as the clock with no day.
    // A missing day therefore tells views that no instant is known.
    if (text.isEmpty())
        return split;
    const auto parsed = parse(text);
    if (!parsed) {
        split.clock = text.toString();
        return split;
    }
    if (parsed->offsetSeconds.value_or(0) == 0) {
        // No zone, or universal time: the written day and clock stand.
        split.day = text.left(10).toString();
        split.clock = clockText(parsed->seconds);
        return split;
    }
    // Another offset is moved onto universal time.
    int seconds = parsed->seconds - *parsed->offsetSeconds;
    // Division rounding down, since C++ rounds toward zero. For 02:00:00+05:45, 7200 - 20700 =
    // -13500; (86399 + 13500) / 86400 = 1, so the shift is -1 and the seconds become 72900:
    // 20:15:00 on the day before. Offsets stay below 24 hours, so the shift is -1, 0 or 1.
    const int shift = seconds >= 0 ? seconds / kDaySeconds : -((kDaySeconds - 1 - seconds) / kDaySeconds);
    seconds -= shift * kDaySeconds;
    split.day = dayText(QDate(parsed->year, parsed->month, parsed->day).addDays(shift));
    split.clock = clockText(seconds);
    return split;
}

namespace {

// The result points into `row` and is good only as long as that object lives. A new key needs a
// case under its exact length, or it is ignored without notice.
QJsonValue *slotFor(FloorSheetRowValues &row, const QString &key)
{
    // Dispatch on the length first: most keys are told apart by it alone.
    switch (key.size()) {
    case 4: return key == QLatin1String("rate") ? &row.rate : nullptr;
    case 6:
        if (key == QLatin1String("symbol"))
            return &row.symbol;
        return key == QLatin1String("amount") ? &row.amount : nullptr;
    case 7: return key == QLatin1String("iconUrl") ? &row.iconUrl : nullptr;
    case 8: return key == QLatin1String("quantity") ? &row.quantity : nullptr;
    case 9: return key == QLatin1String("timestamp") ? &row.timestamp : nullptr;
    case 10: return key == QLatin1String("contractId") ? &row.contractId : nullptr;
    case 11:
        if (key == QLatin1String("companyName"))
            return &row.companyName;
        return key == QLatin1String("buyerBroker") ? &row.buyerBroker : nullptr;
    case 12: return key == QLatin1String("sellerBroker") ? &row.sellerBroker : nullptr;
    case 13: return key == QLatin1String("buyerMemberId") ? &row.buyerMemberId : nullptr;
    case 14: return key == QLatin1String("sellerMemberId") ? &row.sellerMemberId : nullptr;
    default: return nullptr;
    }
}

} // namespace

QJsonValue *FloorSheetRowValues::slot(const QString &key)
{
    return slotFor(*this, key);
}

FloorSheetItem FloorSheetItem::fromBackendJson(const QJsonObject &row)
{
    // One pass over the row's keys: far cheaper than a lookup per field.
    FloorSheetRowValues values;
    // Keys the row lacks leave their slot as a default QJsonValue, which is null, so missing and
    // null fields read the same.
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (QJsonValue *slot = values.slot(it.key()))
            *slot = it.value();
    }
    return fromRowValues(values);
}

namespace {

// The texts of a parsed row, as they stand.
struct DocumentTexts {
    QString text(const QJsonValue &value) const { return lenientjson::text(value); }
    void listing(
        const QJsonValue &symbol, const QJsonValue &company, const QJsonValue &icon, FloorSheetItem &item) const
    {
        item.symbol = text(symbol);
        item.companyName = text(company);
        item.iconUrl = lenientjson::optionalText(icon);
    }
    void broker(const QJsonValue &broker, const QJsonValue &memberNumber, std::optional<BrokerInfo> &into) const
    {
        into = BrokerInfo::wrap(broker, memberNumber);
    }
    SplitTimestamp stamp(const QJsonValue &stamp) const { return FloorSheetItem::splitTimestamp(text(stamp)); }
};

// The texts of a scanned row, shared through the page's pool; each reads as
// its counterpart above reads the equivalent value.
struct ScannedTexts {
    // Both are references, held only while one row is read; the caller keeps them between rows so
    // that later rows profit from earlier ones.
    JsonTextPool &pool;
    FloorSheetTextHints &hints;

    QString text(const JsonScalar &value) const
    {
        std::uint32_t place = 0;
        return text(value, place);
    }
    // The same, `place` then naming where the pool keeps it (texts and
    // numbers apart), 0 for a text it does not keep.
    QString text(const JsonScalar &value, std::uint32_t &place) const
    {
        std::uint32_t at = 0;
        if (value.kind == JsonScalar::String) {
            QString text = pool.plain(value.text, at);
            // Even places are texts and odd ones numbers: pool index 3 becomes 6 for a text and 7
            // for a number, so the two never share a hint entry.
            place = 2 * at;
            return text;
        }
        if (lenientjson::isExactWhole(value)) {
            QString text = pool.number(value.integer, at);
            place = 2 * at + 1;
            return text;
        }
        place = 0;
        return lenientjson::text(value);
    }
    // A text found first where `hint` says (see JsonTextPool::plain).
    QString hintedText(const JsonScalar &value, std::uint32_t &hint) const
    {
        // Values that are not strings leave the hint as it was.
        return value.kind == JsonScalar::String ? pool.plain(value.text, hint) : text(value);
    }
    template <typename Hint> static Hint &hintAt(std::vector<Hint> &hints, std::uint32_t place)
    {
        // New entries start at 0, meaning no hint yet. Growing the vector invalidates earlier
        // references into it, so use the returned one before calling this again on the same
        // vector.
        if (place >= hints.size())
            hints.resize(place + 1);
        return hints[place];
    }
    // The symbol, then its company and icon where they were found with it.
    void listing(
        const JsonScalar &symbol, const JsonScalar &company, const JsonScalar &icon, FloorSheetItem &item) const
    {
        std::uint32_t place = 0;
        // The symbol has to be read first: its place selects the entry that holds the company and
        // icon hints.
        item.symbol = text(symbol, place);
        FloorSheetTextHints::OfSymbol &of = hintAt(hints.ofSymbol, place);
        item.companyName = hintedText(company, of.company);
        if (icon.isPresent())
            item.iconUrl = hintedText(icon, of.icon);
    }
    // Into `into`, an empty one: a trade is built where it is kept.
    [[gnu::always_inline]] void broker(
        const ScannedBroker &broker, const JsonScalar &memberNumber, std::optional<BrokerInfo> &into) const
    {
        BrokerInfo &info = into.emplace();
        std::uint32_t place = 0;
        if (broker.isObject) {
            // The id comes before the name because its place is the key to the name hint.
            info.id = text(broker.id, place);
            info.name = hintedText(broker.name, hintAt(hints.nameOfBroker, place));
            return;
        }
        if (memberNumber.kind == JsonScalar::String || lenientjson::isExactWhole(memberNumber))
            info.id = text(memberNumber, place);
        else
            info.id = lenientjson::memberId(memberNumber);
        // When the id came from memberId, `place` is still 0, so such brokers share the first hint
        // entry.
        if (broker.plain.kind == JsonScalar::String)
            info.name = pool.plain(broker.plain.text, hintAt(hints.nameOfBroker, place));
        // Undoes the emplace above when nothing was found, as BrokerInfo::wrap returns no broker
        // then.
        if (info.id.isEmpty() && info.name.isEmpty())
            into.reset();
    }
    // The clock of a second of the day, a text the page's trades share;
    // `written` is its text when the stamp has it as such.
    QString clock(int secondsOfDay, std::string_view written = {}) const
    {
        char text[8];
        if (written.empty()) {
            // `written` views this local buffer, so the pool has to be asked before the function
            // returns. The hint vector grows to at most 86400 entries, one for each second of the
            // day.
            putClock(text, secondsOfDay);
            written = std::string_view(text, 8);
        }
        return pool.plain(written, hintAt(hints.clockAt, std::uint32_t(secondsOfDay)));
    }
    SplitTimestamp stamp(const JsonScalar &stamp) const
    {
        // The usual stamp, and another plain ASCII one, within one day: its
        // day as written and its clock are texts the page's trades share.
        if (stamp.kind == JsonScalar::String) {
            if (const auto parsed = parseUsual(stamp.text)) {
                const int seconds = parsed->seconds - parsed->offsetSeconds.value_or(0);
                // Only stamps that stay on their written day are handled here. 10:15:30+05:45
                // gives 36930 - 20700 = 16230, or 04:30:30 the same day, so the day's bytes can be
                // reused while the clock is written anew. With a zero offset the clock's bytes are
                // reused too.
                if (seconds >= 0 && seconds < kDaySeconds) {
                    const bool asWritten = seconds == parsed->seconds;
                    return {clock(seconds, asWritten ? stamp.text.substr(11, 8) : std::string_view()),
                        pool.plain(stamp.text.substr(0, 10), hints.day)};
                }
            }
        }
        constexpr size_t Longest = 40;
        if (stamp.kind == JsonScalar::String && stamp.text.size() <= Longest) {
            // Widened on the stack so that parse() can run without building a QString. Only the
            // first stamp.text.size() entries are set, and the view below covers no more than
            // those.
            std::array<char16_t, Longest> wide;
            bool ascii = true;
            for (size_t i = 0; i < stamp.text.size(); ++i) {
                const auto c = static_cast<unsigned char>(stamp.text[i]);
                ascii = ascii && c < 0x80;
                wide[i] = c;
            }
            const QStringView text(wide.data(), qsizetype(stamp.text.size()));
            const auto parsed = ascii ? parse(text) : std::nullopt;
            if (parsed) {
                // As splitTimestamp splits it; a day the zone moves is not the text's own.
                const int seconds = parsed->seconds - parsed->offsetSeconds.value_or(0);
                // The day changes, so its written bytes no longer fit; splitTimestamp works out
                // the new one.
                if (seconds < 0 || seconds >= kDaySeconds)
                    return FloorSheetItem::splitTimestamp(text);
                return {clock(seconds), pool.plain(stamp.text.substr(0, 10), hints.day)};
            }
            if (ascii)
                return FloorSheetItem::splitTimestamp(text);
        }
        // Non-strings, long texts and texts with non-ASCII bytes end here, where they are first
        // made into a QString.
        return FloorSheetItem::splitTimestamp(lenientjson::text(stamp));
    }
};

// Fills `item`, a default one, from `row`.
template <typename Row, typename Texts> void fill(FloorSheetItem &item, const Row &row, const Texts &texts)
{
    using lenientjson::decimal;
    using lenientjson::integer;
    // Both row shapes use the same member names, so one body serves them and a new field is added
    // here once. `item` must be a default one: an absent icon is not written by ScannedTexts, and
    // an old value would remain.
    item.contractId = integer(row.contractId);
    texts.listing(row.symbol, row.companyName, row.iconUrl, item);
    item.quantity = integer(row.quantity);
    item.rate = decimal(row.rate);
    item.amount = decimal(row.amount);
    texts.broker(row.buyerBroker, row.buyerMemberId, item.buyerBroker);
    texts.broker(row.sellerBroker, row.sellerMemberId, item.sellerBroker);
    SplitTimestamp stamp = texts.stamp(row.timestamp);
    item.tradeTime = std::move(stamp.clock);
    item.businessDate = std::move(stamp.day);
}

} // namespace

FloorSheetItem FloorSheetItem::fromRowValues(const FloorSheetRowValues &row)
{
    FloorSheetItem item;
    fill(item, row, DocumentTexts {});
    return item;
}

void FloorSheetItem::readScannedRow(
    const FloorSheetScannedRow &row, JsonTextPool &texts, FloorSheetTextHints &hints, FloorSheetItem &into)
{
    fill(into, row, ScannedTexts {texts, hints});
}

std::optional<QDateTime> FloorSheetItem::tradedAt() const
{
    // An unreadable stamp has a clock but no day, so it ends here.
    if (!businessDate || !tradeTime)
        return std::nullopt;
    const QString stamp = *businessDate + QLatin1Char('T') + *tradeTime;
    const auto parsed = parse(stamp);
    // The two fields are public and may hold any text. A zone in the clock is refused because the
    // day and clock already stand for universal time.
    if (!parsed || parsed->offsetSeconds)
        return std::nullopt;
    return QDateTime(QDate(parsed->year, parsed->month, parsed->day), QTime(0, 0), Qt::UTC).addSecs(parsed->seconds);
}

QJsonObject FloorSheetItem::toJson() const
{
    const auto broker
        = [](const std::optional<BrokerInfo> &b) { return b ? QJsonValue(b->toJson()) : QJsonValue(QJsonValue::Null); };
    // The stamp is written as "tradeTime" and "businessDate", while fromBackendJson reads a single
    // "timestamp", so the two row shapes are not interchangeable.
    return QJsonObject {
        {QStringLiteral("contractId"), contractId},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("companyName"), companyName},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("rate"), rate},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("buyerBroker"), broker(buyerBroker)},
        {QStringLiteral("sellerBroker"), broker(sellerBroker)},
        {QStringLiteral("tradeTime"), modeljson::toJson(tradeTime)},
        {QStringLiteral("businessDate"), modeljson::toJson(businessDate)},
        {QStringLiteral("iconUrl"), modeljson::toJson(iconUrl)},
    };
}

QString FloorSheetItem::toString() const
{
    using modeljson::describe;
    const auto broker = [](const std::optional<BrokerInfo> &b) { return b ? b->toString() : QStringLiteral("null"); };
    // Passing the values in one arg() call replaces them in a single pass; with chained calls, a
    // "%2" inside a company name would be taken for a marker.
    return QStringLiteral("FloorSheetItem(contractId: %1, symbol: %2, companyName: %3, quantity: %4, rate: %5, "
                          "amount: %6, buyerBroker: %7, sellerBroker: %8, tradeTime: %9, ")
               .arg(QString::number(contractId), symbol, companyName, QString::number(quantity), describe(rate),
                   describe(amount), broker(buyerBroker), broker(sellerBroker), describe(tradeTime))
        + QStringLiteral("businessDate: %1, iconUrl: %2)").arg(describe(businessDate), describe(iconUrl));
}

size_t qHash(const FloorSheetItem &item, size_t seed)
{
    using ::qHash;
    // Covers the same eleven fields as the defaulted operator==. A field added to the item belongs
    // here too, or items differing only in it will collide.
    seed = qHashMulti(seed, item.contractId, item.symbol, item.companyName, item.quantity);
    seed = modeljson::hashDouble(item.rate, seed);
    seed = modeljson::hashDouble(item.amount, seed);
    // An absent broker still mixes in a 0, and the seed runs through buyer then seller, so the
    // order of the two counts.
    for (const auto *broker : {&item.buyerBroker, &item.sellerBroker})
        seed = *broker ? qHash(**broker, seed) : qHash(0, seed);
    seed = modeljson::hashOptional(item.tradeTime, seed);
    seed = modeljson::hashOptional(item.businessDate, seed);
    return modeljson::hashOptional(item.iconUrl, seed);
}

} // namespace tessaron

#include "moc_floorsheetitem.cpp"
