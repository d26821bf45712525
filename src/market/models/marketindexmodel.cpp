/*
 * Reads, writes, prints and hashes an index quote by walking one shared field list.
 * visitMarketIndexFields hands a visitor each key with its member, and the four operations differ
 * only in the visitor they pass. Where the member types need different handling, the visitor
 * chooses at compile time.
 */
#include "market/models/marketindexmodel.h"

#include "market/models/modeljson.h"

#include <QStringList>

#include <type_traits>

namespace tessaron {

using namespace modeljson;

namespace {

// Every field once, in declaration order (the order of the text form).
template <typename Model, typename Visitor> void visitMarketIndexFields(Model &m, Visitor &&v)
{
    // Each name is both the JSON key and the label in the text form. After a rename, data stored
    // under the old key would silently read as the default. Model is deduced as const for the
    // writing visitors, so one list serves both directions.
    v("id", m.id);
    v("index", m.index);
    v("type", m.type);
    v("key", m.key);
    v("currentValue", m.currentValue);
    v("open", m.open);
    v("close", m.close);
    v("change", m.change);
    v("perChange", m.perChange);
    v("high", m.high);
    v("low", m.low);
    v("previousClose", m.previousClose);
    v("fiftyTwoWeekHigh", m.fiftyTwoWeekHigh);
    v("fiftyTwoWeekLow", m.fiftyTwoWeekLow);
    v("generatedTime", m.generatedTime);
    v("turnover", m.turnover);
    v("turnoverChange", m.turnoverChange);
    v("turnoverChangePercent", m.turnoverChangePercent);
    v("volume", m.volume);
    v("volumeChange", m.volumeChange);
    v("volumeChangePercent", m.volumeChangePercent);
    v("transactions", m.transactions);
    v("transactionsChange", m.transactionsChange);
    v("transactionsChangePercent", m.transactionsChangePercent);
}

} // namespace

MarketIndexModel MarketIndexModel::fromJson(const QJsonObject &json)
{
    MarketIndexModel model;
    visitMarketIndexFields(model, [&json](const char *name, auto &field) {
        using T = std::remove_cvref_t<decltype(field)>;
        // T has its reference stripped, because decltype(field) is a reference type and would
        // match neither int nor double below.
        const QString key = QString::fromLatin1(name);
        if constexpr (std::is_same_v<T, int>)
            field = static_cast<int>(readInt(json, key));
        else if constexpr (std::is_same_v<T, double>)
            field = readDouble(json, key);
        else
            field = readText(json, key);
    });
    return model;
}

QJsonObject MarketIndexModel::toJson() const
{
    // QJsonObject sorts its keys itself, so the visiting order shows only in the text form and the
    // hash.
    QJsonObject json;
    visitMarketIndexFields(
        *this, [&json](const char *name, const auto &field) { json.insert(QString::fromLatin1(name), field); });
    return json;
}

QString MarketIndexModel::toString() const
{
    QStringList parts;
    visitMarketIndexFields(*this, [&parts](const char *name, const auto &field) {
        using T = std::remove_cvref_t<decltype(field)>;
        // An int needs its own branch: it converts equally well to the qint64, double and bool
        // overloads of describe, so that call would be ambiguous.
        if constexpr (std::is_same_v<T, int>)
            parts.append(QString::fromLatin1(name) + QStringLiteral(": ") + QString::number(field));
        else
            parts.append(QString::fromLatin1(name) + QStringLiteral(": ") + describe(field));
    });
    return QStringLiteral("MarketIndexModel(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const MarketIndexModel &model, size_t seed)
{
    seed = ::qHash(QStringLiteral("MarketIndexModel"), seed);
    visitMarketIndexFields(model, [&seed](const char *, const auto &field) {
        using T = std::remove_cvref_t<decltype(field)>;
        // hashDouble folds -0.0 into 0.0, which keeps records that compare equal at equal hashes.
        if constexpr (std::is_same_v<T, double>)
            seed = hashDouble(field, seed);
        else
            seed = ::qHash(field, seed);
    });
    return seed;
}

MarketIndexModel::MarketIndexModel() = default;
MarketIndexModel::MarketIndexModel(const MarketIndexModel &) = default;
MarketIndexModel::MarketIndexModel(MarketIndexModel &&) noexcept = default;
MarketIndexModel &MarketIndexModel::operator=(const MarketIndexModel &) = default;
MarketIndexModel &MarketIndexModel::operator=(MarketIndexModel &&) noexcept = default;
MarketIndexModel::~MarketIndexModel() = default;
// A new member joins the copies and this comparison by itself, but reaches JSON, text and hash
// only through visitMarketIndexFields.
bool MarketIndexModel::operator==(const MarketIndexModel &) const = default;

} // namespace tessaron

#include "moc_marketindexmodel.cpp"
