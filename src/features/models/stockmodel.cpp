/*
 * Four operations on a stock (reading JSON, writing JSON, text and hash) are visitors over one
 * walk of its members, visitFields. The walk hands a visitor the key, the member and a Kind, and
 * the visitor picks its handling at compile time from the member's type. Kind is used by fromJson
 * alone; the other three ignore it. A member added to the struct but not to the walk would be
 * neither read, written, printed nor hashed by them.
 */
#include "features/models/stockmodel.h"

#include "features/models/jsonreaderror.h"
#include "features/models/modeljson.h"

#include <type_traits>

namespace tessaron {

using namespace modeljson;

namespace {

// Tells fromJson which reader a text member needs, since a date string and a plain one share a C++
// type. Numbers and MarketDepth are read without looking at it, and Required has an effect on a
// QString member but not on an optional one.
enum class Kind { Plain, Required, DateText };

// Every field once, in the order of its JSON form and its text form.
template <typename Model, typename Visitor> void visitFields(Model &m, Visitor &&v)
{
    // Model deduces as const StockModel in the three callers that read, and as plain StockModel in
    // fromJson, so `field` is writable there alone. The order matters beyond looks: qHash chains
    // through it, toString prints in it, and fromJson stops at the first member whose reader
    // throws.
    v("symbol", m.symbol, Kind::Required);
    v("change", m.change, Kind::Plain);
    v("changePercent", m.changePercent, Kind::Plain);
    v("companyEmail", m.companyEmail, Kind::Plain);
    v("companyName", m.companyName, Kind::Plain);
    v("createdAt", m.createdAt, Kind::DateText);
    v("highPrice", m.highPrice, Kind::Plain);
    v("id", m.id, Kind::Plain);
    v("instrumentType", m.instrumentType, Kind::Plain);
    v("lowPrice", m.lowPrice, Kind::Plain);
    v("ltp", m.ltp, Kind::Plain);
    v("marketDepth", m.marketDepth, Kind::Plain);
    v("totalBuyQty", m.totalBuyQty, Kind::Plain);
    v("totalSellQty", m.totalSellQty, Kind::Plain);
    v("openPrice", m.openPrice, Kind::Plain);
    v("previousClose", m.previousClose, Kind::Plain);
    v("regulatoryBody", m.regulatoryBody, Kind::Plain);
    v("sectorName", m.sectorName, Kind::Plain);
    v("sectorId", m.sectorId, Kind::Plain);
    v("subIndexId", m.subIndexId, Kind::Plain);
    v("securityName", m.securityName, Kind::Plain);
    v("status", m.status, Kind::Plain);
    v("totalTradeQuantity", m.totalTradeQuantity, Kind::Plain);
    v("totalTradeValue", m.totalTradeValue, Kind::Plain);
    v("updatedAt", m.updatedAt, Kind::DateText);
    v("website", m.website, Kind::Plain);
    v("closePrice", m.closePrice, Kind::Plain);
    v("totalTrades", m.totalTrades, Kind::Plain);
    v("fiftyTwoWeekHigh", m.fiftyTwoWeekHigh, Kind::Plain);
    v("fiftyTwoWeekLow", m.fiftyTwoWeekLow, Kind::Plain);
    v("businessDate", m.businessDate, Kind::Plain);
    v("eps", m.eps, Kind::Plain);
    v("epsFiscalYear", m.epsFiscalYear, Kind::Plain);
    v("epsQuarter", m.epsQuarter, Kind::Plain);
    v("peRatio", m.peRatio, Kind::Plain);
    v("bookValue", m.bookValue, Kind::Plain);
    v("pbv", m.pbv, Kind::Plain);
    v("oneYearYield", m.oneYearYield, Kind::Plain);
    v("dividendPercent", m.dividendPercent, Kind::Plain);
    v("dividendFiscalYear", m.dividendFiscalYear, Kind::Plain);
    v("avg120Day", m.avg120Day, Kind::Plain);
    v("avg180Day", m.avg180Day, Kind::Plain);
    v("sharesOutstanding", m.sharesOutstanding, Kind::Plain);
    v("listedSharesMerolagani", m.listedSharesMerolagani, Kind::Plain);
    v("paidupValueMerolagani", m.paidupValueMerolagani, Kind::Plain);
    v("totalPaidupValueMerolagani", m.totalPaidupValueMerolagani, Kind::Plain);
    v("marketCapMerolagani", m.marketCapMerolagani, Kind::Plain);
    v("financialDataUpdatedAt", m.financialDataUpdatedAt, Kind::DateText);
    v("holdingListedDate", m.holdingListedDate, Kind::DateText);
    v("holdingPublicShares", m.holdingPublicShares, Kind::Plain);
    v("holdingPublicSharePercent", m.holdingPublicSharePercent, Kind::Plain);
    v("holdingPromoterShares", m.holdingPromoterShares, Kind::Plain);
    v("holdingPromoterSharePercent", m.holdingPromoterSharePercent, Kind::Plain);
    v("holdingUnlockingDate", m.holdingUnlockingDate, Kind::DateText);
}

// An absent or null depth gives a default MarketDepth, while a value of another type, such as an
// array, is an error that names the key.
MarketDepth readDepth(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A missing key yields Undefined and an explicit null yields Null, so both tests are needed to
    // treat the two alike.
    if (value.isNull() || value.isUndefined())
        return {};
    // toObject() turns a non-object into an empty object, so without this test a string or number
    // here would pass as an empty depth.
    if (!value.isObject())
        throw JsonReadError(key, QStringLiteral("expected an object"));
    try {
        return MarketDepth::fromJson(value.toObject());
    } catch (const JsonReadError &error) {
        // The nested reader knows its own keys but not where the depth sits, so the outer key is
        // added on the way out.
        throw error.within(key);
    }
}

} // namespace

// Fills a local stock member by member. When a reader throws, that half-filled local is destroyed,
// so the caller gets a complete stock or an exception.
StockModel StockModel::fromJson(const QJsonObject &json)
{
    StockModel stock;
    // The lambda is instantiated once per member type. The branches must be `if constexpr`: with a
    // plain `if`, the text readers would also have to compile for a double.
    visitFields(stock, [&json](const char *name, auto &field, Kind kind) {
        using T = std::remove_cvref_t<decltype(field)>;
        const QString key = QString::fromLatin1(name);
        if constexpr (std::is_same_v<T, QString>) {
            // Kind arrives as a run-time argument, so this inner choice is a plain `if` and all
            // three readers must fit a QString.
            if (kind == Kind::Required)
                field = requireText(json, key);
            else if (kind == Kind::DateText)
                field = readDateText(json, key);
            else
                field = readText(json, key);
        } else if constexpr (std::is_same_v<T, std::optional<QString>>) {
            // The explicit wrap gives both arms of the conditional one type.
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
            // T is a template parameter, so this is checked for types that reach the last branch.
            // A new member of type bool, say, stops the build here until it gets a branch of its
            // own.
            static_assert(std::is_same_v<T, MarketDepth>);
            field = readDepth(json, key);
        }
    });
    return stock;
}

// QJsonObject keeps its keys sorted, so the order of the inserts does not show in the result.
QJsonObject StockModel::toJson() const
{
    QJsonObject json;
    visitFields(*this, [&json](const char *name, const auto &field, Kind) {
        using T = std::remove_cvref_t<decltype(field)>;
        const QString key = QString::fromLatin1(name);
        // The optionals fall to the last branch. Its `modeljson::` is needed because inside this
        // class a bare toJson finds the member function, which takes no arguments.
        if constexpr (std::is_same_v<T, MarketDepth>)
            json.insert(key, field.toJson());
        else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, double> || std::is_same_v<T, qint64>)
            json.insert(key, field);
        else
            json.insert(key, modeljson::toJson(field));
    });
    return json;
}

// Gives "StockModel(symbol: ..., change: ..., ...)", with the depth's own text nested in its
// place.
QString StockModel::toString() const
{
    QStringList parts;
    visitFields(*this, [&parts](const char *name, const auto &field, Kind) {
        using T = std::remove_cvref_t<decltype(field)>;
        QString text;
        if constexpr (std::is_same_v<T, MarketDepth>)
            text = field.toString();
        else
            text = describe(field);
        parts.append(QString::fromLatin1(name) + QStringLiteral(": ") + text);
    });
    return QStringLiteral("StockModel(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Each result is the seed of the next step, so position counts: two stocks with highPrice and
// lowPrice swapped go through different chains.
size_t qHash(const StockModel &stock, size_t seed)
{
    seed = ::qHash(QStringLiteral("StockModel"), seed);
    // The qHash being defined here hides the global overloads, and a qint64 has no
    // argument-dependent lookup to find them again; hence the using-declaration in the lambda.
    // MarketDepth's overload still comes in by its argument.
    visitFields(stock, [&seed](const char *, const auto &field, Kind) {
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
    });
    return seed;
}

} // namespace tessaron
