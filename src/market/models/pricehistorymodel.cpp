/*
 * Reads, writes, prints and hashes one trading day of a security. A single visitor lists the
 * fields, and fromJson, toJson, toString and qHash all walk it, so they cannot drift apart.
 * fromApi stands outside it, because REST rows use other keys and looser value kinds.
 */
#include "market/models/pricehistorymodel.h"

#include "core/time/figureformat.h"
#include "market/models/jsonreaderror.h"
#include "market/models/lenientjson.h"
#include "market/models/modeljson.h"

#include <QStringList>

#include <cmath>
#include <type_traits>

namespace tessaron {

using namespace modeljson;

namespace {

// Model deduces to a const or a plain type, so one list serves both reading and filling. Its order
// is the order of toString and of the hash. A new field must be a QString, a double or an integer,
// the kinds fromJson tells apart.
template <typename Model, typename Visitor> void visitPriceHistoryFields(Model &m, Visitor &&v)
{
    v("symbol", m.symbol);
    v("date", m.date);
    v("open", m.open);
    v("high", m.high);
    v("low", m.low);
    v("close", m.close);
    v("volume", m.volume);
    v("turnover", m.turnover);
    v("transactions", m.transactions);
    v("averageTradedPrice", m.averageTradedPrice);
    v("change", m.change);
    v("changePercent", m.changePercent);
}

} // namespace

PriceHistoryModel PriceHistoryModel::fromJson(const QJsonObject &json)
{
    PriceHistoryModel row;
    try {
        visitPriceHistoryFields(row, [&json](const char *name, auto &field) {
            using T = std::remove_cvref_t<decltype(field)>;
            const QString key = QString::fromLatin1(name);
            // The choice is made at compile time, as each reader's result must fit the type of the
            // field visited.
            if constexpr (std::is_same_v<T, QString>)
                field = readText(json, key);
            else if constexpr (std::is_same_v<T, double>)
                field = readDouble(json, key);
            else
                field = readInt(json, key);
        });
    } catch (const JsonReadError &e) {
        // Adds the model's name to the error, which until then knows only the key.
        throw e.within(QStringLiteral("PriceHistoryModel"));
    }
    return row;
}

PriceHistoryModel PriceHistoryModel::fromApi(const QJsonObject &row)
{
    using namespace lenientjson;
    PriceHistoryModel m;
    m.symbol = text(row.value(QLatin1String("symbol"))).toUpper();
    m.date = text(row.value(QLatin1String("date")));
    m.open = decimal(row.value(QLatin1String("open")));
    m.high = decimal(row.value(QLatin1String("high")));
    m.low = decimal(row.value(QLatin1String("low")));
    m.close = decimal(row.value(QLatin1String("close")));
    m.turnover = decimal(row.value(QLatin1String("turnover")));
    m.volume = integer(row.value(QLatin1String("volume")));
    m.transactions = integer(row.value(QLatin1String("transactions")));
    const double previousClose = decimal(row.value(QLatin1String("previousClose")));
    // Without a positive previous close the change is 0, not the whole close. With closes of 200
    // and then 205 it is 5.
    m.change = previousClose > 0 ? m.close - previousClose : 0.0;
    QJsonValue percent = row.value(QLatin1String("percentChange"));
    // The second key is tried only when the first is missing or null; a percentChange of 0 stands.
    if (percent.isNull() || percent.isUndefined())
        percent = row.value(QLatin1String("changePercent"));
    m.changePercent = decimal(percent);
    return m;
}

// QJsonObject keeps its keys sorted, so the visitor's order does not show here.
QJsonObject PriceHistoryModel::toJson() const
{
    QJsonObject json;
    visitPriceHistoryFields(
        *this, [&json](const char *name, const auto &field) { json.insert(QString::fromLatin1(name), field); });
    return json;
}

QString PriceHistoryModel::toString() const
{
    QStringList parts;
    visitPriceHistoryFields(*this, [&parts](const char *name, const auto &field) {
        parts.append(QString::fromLatin1(name) + QStringLiteral(": ") + describe(field));
    });
    return QStringLiteral("PriceHistoryModel(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString PriceHistoryModel::formattedTurnover() const
{
    return FigureFormat::compact(turnover);
}

QString PriceHistoryModel::formattedChangePercent() const
{
    // An unchanged day reads "+0.00%", drawn as a gain.
    return FigureFormat::plusFromZero(changePercent) + QLatin1Char('%');
}

QString PriceHistoryModel::formattedVolume() const
{
    // The history table counts shares in full below a lakh: 99,999 reads "99,999".
    return volume < 100'000 ? FigureFormat::whole(double(volume)) : FigureFormat::compact(double(volume));
}

// Each field's hash seeds the next. The :: is needed because this namespace's own qHash hides the
// global ones.
size_t qHash(const PriceHistoryModel &row, size_t seed)
{
    seed = ::qHash(QStringLiteral("PriceHistoryModel"), seed);
    visitPriceHistoryFields(row, [&seed](const char *, const auto &field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, double>)
            seed = hashDouble(field, seed);
        else
            seed = ::qHash(field, seed);
    });
    return seed;
}

} // namespace tessaron

#include "moc_pricehistorymodel.cpp"
