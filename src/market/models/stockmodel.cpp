/*
 * Reads, writes, prints, compares and hashes a stock record from a single table of its fields.
 * visitStockFields calls a visitor with each listed field's name, kind and reference, and the
 * visitor picks its action from the field's type at compile time. fromJson fills a fresh record
 * this way, while toJson, appendJson, toString, equality and qHash walk the same table over const
 * records. Since they share that table, a field absent from it would be missing from all of these
 * at once.
 */
#include "market/models/stockmodel.h"

#include "market/models/jsonreaderror.h"
#include "market/models/modeljson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace tessaron {

using namespace modeljson;

namespace {

// How a text field is to be read. Only fromJson looks at it; the other visitors leave the
// parameter unnamed.
enum class Kind { Plain, Required, DateText };

// Every field once, in the order of its JSON form and its text form.
// With two models, each call gives the same field of both.
template <typename Visitor, typename... Model> void visitStockFields(Visitor &&v, Model &...m)
{
    // The trailing pack expands to one argument per model: v("symbol", kind, a.symbol) for one,
    // v("symbol", kind, a.symbol, b.symbol) for two. The names double as JSON keys, and appendJson
    // writes them without escaping, so they must stay plain ASCII without quotes or backslashes.
    v("symbol", Kind::Required, m.symbol...);
    v("change", Kind::Plain, m.change...);
    v("changePercent", Kind::Plain, m.changePercent...);
    v("companyEmail", Kind::Plain, m.companyEmail...);
    v("companyName", Kind::Plain, m.companyName...);
    v("createdAt", Kind::DateText, m.createdAt...);
    v("highPrice", Kind::Plain, m.highPrice...);
    v("id", Kind::Plain, m.id...);
    v("instrumentType", Kind::Plain, m.instrumentType...);
    v("lowPrice", Kind::Plain, m.lowPrice...);
    v("ltp", Kind::Plain, m.ltp...);
    v("marketDepth", Kind::Plain, m.marketDepth...);
    v("totalBuyQty", Kind::Plain, m.totalBuyQty...);
    v("totalSellQty", Kind::Plain, m.totalSellQty...);
    v("openPrice", Kind::Plain, m.openPrice...);
    v("previousClose", Kind::Plain, m.previousClose...);
    v("regulatoryBody", Kind::Plain, m.regulatoryBody...);
    v("sectorName", Kind::Plain, m.sectorName...);
    v("sectorId", Kind::Plain, m.sectorId...);
    v("subIndexId", Kind::Plain, m.subIndexId...);
    v("securityName", Kind::Plain, m.securityName...);
    v("status", Kind::Plain, m.status...);
    v("totalTradeQuantity", Kind::Plain, m.totalTradeQuantity...);
    v("totalTradeValue", Kind::Plain, m.totalTradeValue...);
    v("updatedAt", Kind::DateText, m.updatedAt...);
    v("website", Kind::Plain, m.website...);
    v("closePrice", Kind::Plain, m.closePrice...);
    v("totalTrades", Kind::Plain, m.totalTrades...);
    v("fiftyTwoWeekHigh", Kind::Plain, m.fiftyTwoWeekHigh...);
    v("fiftyTwoWeekLow", Kind::Plain, m.fiftyTwoWeekLow...);
    v("businessDate", Kind::Plain, m.businessDate...);
    v("eps", Kind::Plain, m.eps...);
    v("epsFiscalYear", Kind::Plain, m.epsFiscalYear...);
    v("epsQuarter", Kind::Plain, m.epsQuarter...);
    v("peRatio", Kind::Plain, m.peRatio...);
    v("bookValue", Kind::Plain, m.bookValue...);
    v("pbv", Kind::Plain, m.pbv...);
    v("oneYearYield", Kind::Plain, m.oneYearYield...);
    v("dividendPercent", Kind::Plain, m.dividendPercent...);
    v("dividendFiscalYear", Kind::Plain, m.dividendFiscalYear...);
    v("avg120Day", Kind::Plain, m.avg120Day...);
    v("avg180Day", Kind::Plain, m.avg180Day...);
    v("sharesOutstanding", Kind::Plain, m.sharesOutstanding...);
    v("listedSharesMerolagani", Kind::Plain, m.listedSharesMerolagani...);
    v("paidupValueMerolagani", Kind::Plain, m.paidupValueMerolagani...);
    v("totalPaidupValueMerolagani", Kind::Plain, m.totalPaidupValueMerolagani...);
    v("marketCapMerolagani", Kind::Plain, m.marketCapMerolagani...);
    v("financialDataUpdatedAt", Kind::DateText, m.financialDataUpdatedAt...);
    v("holdingListedDate", Kind::DateText, m.holdingListedDate...);
    v("holdingPublicShares", Kind::Plain, m.holdingPublicShares...);
    v("holdingPublicSharePercent", Kind::Plain, m.holdingPublicSharePercent...);
    v("holdingPromoterShares", Kind::Plain, m.holdingPromoterShares...);
    v("holdingPromoterSharePercent", Kind::Plain, m.holdingPromoterSharePercent...);
    v("holdingUnlockingDate", Kind::DateText, m.holdingUnlockingDate...);
}

MarketDepth readDepth(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A missing or null depth is an ordinary case and gives a default one; any other value that is
    // not an object is an error.
    if (value.isNull() || value.isUndefined())
        return {};
    if (!value.isObject())
        throw JsonReadError(key, QStringLiteral("expected an object"));
    try {
        return MarketDepth::fromJson(value.toObject());
    } catch (const JsonReadError &error) {
        // The depth's own error knows only the keys inside it, so the outer key is added through
        // within() before it goes on.
        throw error.within(key);
    }
}

[[gnu::always_inline]] inline bool sameText(const QString &a, const QString &b)
{
    // Equal data pointers prove equal text only when the lengths match too, as each QString
    // carries its own size. Differing pointers prove nothing, so the content is compared then.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

StockModel StockModel::fromJson(const QJsonObject &json)
{
    StockModel stock;
    // The field's type selects the reader, and kind matters only for texts. A reader that throws
    // ends the walk, and the half-filled local record is dropped, so the caller gets a complete
    // record or the error.
    visitStockFields(
        [&json](const char *name, Kind kind, auto &field) {
            using T = std::remove_cvref_t<decltype(field)>;
            const QString key = QString::fromLatin1(name);
            if constexpr (std::is_same_v<T, QString>) {
                if (kind == Kind::Required)
                    field = requireText(json, key);
                else if (kind == Kind::DateText)
                    field = readDateText(json, key);
                else
                    field = readText(json, key);
            } else if constexpr (std::is_same_v<T, std::optional<QString>>) {
                // The explicit optional gives both branches one type. It also means a date field
                // holds a value whatever text readDateText returns, even an empty one.
                field = kind == Kind::DateText ? std::optional<QString>(readDateText(json, key))
                                               : readOptionalText(json, key);
            } else if constexpr (std::is_same_v<T, double>) {
                field = readDouble(json, key);
            } else if constexpr (std::is_same_v<T, std::optional<double>>) {
                field = readOptionalDouble(json, key);
            } else if constexpr (std::is_same_v<T, qint64>) {
                field = readInt(json, key);
            } else if constexpr (std::is_same_v<T, std::optional<qint64>>) {
                field = readOptionalInt(json, key);
            } else {
                // A field of a type without a branch above stops the build here.
                static_assert(std::is_same_v<T, MarketDepth>);
                field = readDepth(json, key);
            }
        },
        stock);
    return stock;
}

QJsonObject StockModel::toJson() const
{
    // QJsonObject keeps its keys sorted, so the order of the visit is lost here, whereas
    // appendJson writes the fields in table order.
    QJsonObject json;
    visitStockFields(
        [&json](const char *name, Kind, const auto &field) {
            using T = std::remove_cvref_t<decltype(field)>;
            // The optionals need the qualified modeljson::toJson below, because inside this class
            // the plain name finds the member function first.
            const QString key = QString::fromLatin1(name);
            if constexpr (std::is_same_v<T, MarketDepth>)
                json.insert(key, field.toJson());
            else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, double> || std::is_same_v<T, qint64>)
                json.insert(key, field);
            else
                json.insert(key, modeljson::toJson(field));
        },
        *this);
    return json;
}

namespace {

// A text as JSON. Plain ASCII, nearly every text of a stock, is written as
// it is; anything else as the document writer writes it.
void appendText(QByteArray &out, const QString &text)
{
    // Remembered so that a text found unsuitable halfway can be taken back out without touching
    // what the caller had already appended.
    const qsizetype start = out.size();
    out.append('"');
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // For A"B the opening quote and the A are already out when the inner quote is met. They
        // are cut off, the writer gives ["A\"B"], and dropping its first and last byte, the
        // brackets, leaves "A\"B".
        if (u < 0x20 || u >= 0x7f || u == '"' || u == '\\') {
            out.truncate(start);
            const QByteArray written = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
            out.append(written.constData() + 1, written.size() - 2);
            return;
        }
        // Only 0x20 to 0x7e gets here, so the unit fits in one byte and is the same in UTF-8.
        out.append(char(u));
    }
    out.append('"');
}

// A number in its shortest form that reads back as itself, as the document
// writer writes it; non-finite ones as null.
void appendNumber(QByteArray &out, double value)
{
    // JSON has no notation for infinities or NaN, and to_chars would write them as words such as
    // inf.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough. to_chars adds no terminator; the length comes from the returned pointer.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
}

void appendValue(QByteArray &out, const QString &value)
{
    appendText(out, value);
}

void appendValue(QByteArray &out, double value)
{
    appendNumber(out, value);
}

void appendValue(QByteArray &out, qint64 value)
{
    out.append(QByteArray::number(value));
}

void appendValue(QByteArray &out, const MarketDepth &depth)
{
    // The empty depth is written as fixed text, which spares building a document. The literal must
    // keep matching what MarketDepth::toJson gives for two empty lists.
    if (depth.buyMarketDepthList.isEmpty() && depth.sellMarketDepthList.isEmpty())
        out.append(R"({"buyMarketDepthList":[],"sellMarketDepthList":[]})");
    else
        out.append(QJsonDocument(depth.toJson()).toJson(QJsonDocument::Compact));
}

// Has to stay below the overloads for text, double and qint64. Their arguments bring in no lookup
// of this namespace when the template is instantiated, so only overloads declared above it are
// found.
template <typename T> void appendValue(QByteArray &out, const std::optional<T> &value)
{
    if (value)
        appendValue(out, *value);
    else
        out.append("null");
}

} // namespace

void StockModel::appendJson(QByteArray &out) const
{
    // Starts as the opening brace and turns into a comma after the first field, giving
    // {"symbol":"ABC","change":1.5 and so on, with no test for the first field and no trailing
    // comma.
    char separator = '{';
    visitStockFields(
        [&](const char *name, Kind, const auto &field) {
            out.append(separator);
            separator = ',';
            out.append('"').append(name).append("\":");
            // Overload resolution picks the form by field type; an optional unwraps to the
            // overload of its value or writes null.
            appendValue(out, field);
        },
        *this);
    out.append('}');
}

QString StockModel::toString() const
{
    QStringList parts;
    visitStockFields(
        [&parts](const char *name, Kind, const auto &field) {
            using T = std::remove_cvref_t<decltype(field)>;
            QString text;
            if constexpr (std::is_same_v<T, MarketDepth>)
                text = field.toString();
            else
                text = describe(field);
            parts.append(QString::fromLatin1(name) + QStringLiteral(": ") + text);
        },
        *this);
    return QStringLiteral("StockModel(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool StockModel::operator==(const StockModel &other) const
{
    // The numbers first: a changed row most often differs in one of them.
    // Texts read from one reply to the next are mostly the same shared
    // string, so sameness of their data is tried before their content.
    bool equal = true;
    // The visitor cannot stop the walk, but once equal is false the && skips the remaining
    // comparisons. Doubles compare by ==, so a record holding NaN is unequal even to itself.
    visitStockFields(
        [&equal](const char *, Kind, const auto &mine, const auto &theirs) {
            using T = std::remove_cvref_t<decltype(mine)>;
            if constexpr (!std::is_same_v<T,
                              QString> && !std::is_same_v<T, std::optional<QString>> && !std::is_same_v<T, MarketDepth>)
                equal = equal && mine == theirs;
        },
        *this, other);
    // Spares the text and depth comparisons once a number differs.
    if (!equal)
        return false;
    // Takes exactly the types the first pass left out, so each field is compared once. Optional
    // texts compare presence first: two absent ones are equal, and *theirs is read only when both
    // hold a value.
    visitStockFields(
        [&equal](const char *, Kind, const auto &mine, const auto &theirs) {
            using T = std::remove_cvref_t<decltype(mine)>;
            if constexpr (std::is_same_v<T, QString>)
                equal = equal && sameText(mine, theirs);
            else if constexpr (std::is_same_v<T, std::optional<QString>>)
                equal = equal && mine.has_value() == theirs.has_value() && (!mine || sameText(*mine, *theirs));
            else if constexpr (std::is_same_v<T, MarketDepth>)
                equal = equal && mine == theirs;
        },
        *this, other);
    return equal;
}

size_t qHash(const StockModel &stock, size_t seed)
{
    // Each field's hash becomes the seed of the next, so the result depends on the table's order.
    // Equal records must hash alike, which includes 0.0 and -0.0, since operator== takes them as
    // the same.
    seed = ::qHash(QStringLiteral("StockModel"), seed);
    // The using declaration is needed because the qHash for StockModel in this namespace hides the
    // global overloads, and a qint64 argument would not bring them back.
    visitStockFields(
        [&seed](const char *, Kind, const auto &field) {
            using ::qHash;
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, double>)
                seed = hashDouble(field, seed);
            else if constexpr (
                std::is_same_v<T,
                    std::optional<
                        double>> || std::is_same_v<T, std::optional<qint64>> || std::is_same_v<T, std::optional<QString>>)
                seed = hashOptional(field, seed);
            else
                seed = qHash(field, seed);
        },
        stock);
    return seed;
}

// Numbers start at 0 and optionals empty, from the initialisers in the class. With constructors
// declared, the struct is no aggregate, so a brace list cannot fill its fields by position.
StockModel::StockModel() = default;
StockModel::StockModel(const StockModel &) = default;
// noexcept lets containers such as std::vector move records instead of copying them when they
// grow.
StockModel::StockModel(StockModel &&) noexcept = default;
StockModel &StockModel::operator=(const StockModel &) = default;
StockModel &StockModel::operator=(StockModel &&) noexcept = default;
StockModel::~StockModel() = default;

} // namespace tessaron

#include "moc_stockmodel.cpp"
