/*
 * Backs the strategy rules with two static tables, one of texts per kind and one of options per
 * kind, both indexed by the enum's integer value. Labels, option lookups and JSON reading go
 * through these tables, so a rule read from JSON is kept only if its kind and option are found
 * there. Strategy reads and writes its rules through StrategyRule's own JSON methods. The hash
 * functions and providerKey() follow the same fields that equality compares, so equal rule lists
 * get equal hashes and equal keys.
 */
#include "features/strategy_builder/strategyrules.h"

#include "core/time/markettime.h"

#include <QHash>
#include <QJsonDocument>
#include <QVariantList>

#include <cmath>

namespace tessaron {

namespace {

struct KindText {
    const char *key, *label, *description;
};
// Rows stand in RuleKind order because textOf() uses the enum value as the index: movingAverage is
// 3 and finds "ma". Reordering the enum or this table alone would give kinds each other's texts.
// The keys are written into stored documents, so changing one makes older rules of that kind
// unreadable.
const KindText kindTexts[] = {
    {"rsi", "RSI", "Momentum, 0 to 100"},
    {"macd", "MACD", "Trend crossover"},
    {"bollinger", "Bollinger Band", "Price against the bands"},
    {"ma", "EMA / SMA", "Price against a moving average"},
    {"pivot", "Pivot Point", "Support and resistance"},
    {"pe", "Fundamentals", "Valuation filter"},
};

const KindText &textOf(RuleKind kind)
{
    return kindTexts[int(kind)];
}

RuleOption plain(const char *key, const char *label, const char *shortLabel)
{
    return {QLatin1String(key), QLatin1String(label), QLatin1String(shortLabel), false, {}, {}, {}};
}

// The range 1 to 500 is the same for each valued option. It is carried as data: neither
// shownValue() nor fromJson() applies it.
RuleOption valued(const char *key, const char *label, const char *shortLabel, double byDefault)
{
    return {QLatin1String(key), QLatin1String(label), QLatin1String(shortLabel), true, byDefault, 1.0, 500.0};
}

// Lists stand in RuleKind order too. They are built once, on the first call, and optionFor() hands
// out pointers into them, so they must stay unchanged afterwards. Option keys are unique within a
// kind, not across kinds: "oversold" belongs to both RSI and Bollinger, so a lookup needs the kind
// as well.
const QList<RuleOption> &catalogue(RuleKind kind)
{
    static const QList<RuleOption> options[] = {
        {plain("oversold", "RSI oversold", "RSI oversold"), plain("overbought", "RSI overbought", "RSI overbought"),
            plain("bullish_zone", "RSI in the bullish zone", "RSI bullish"),
            plain("bearish_zone", "RSI in the bearish zone", "RSI bearish")},
        {plain("bullish", "MACD above its signal line", "MACD bull"),
            plain("bearish", "MACD below its signal line", "MACD bear"),
            plain("bullish_crossover", "MACD crossed up today", "MACD cross"),
            plain("histogram_expanding", "MACD histogram expanding", "Hist rising")},
        {plain("breakout", "Closed above the upper band", "Above upper"),
            plain("oversold", "Closed below the lower band", "Below lower"),
            plain("squeeze", "Bands are squeezing", "Squeeze"),
            plain("bullish", "Riding the upper half", "Upper half")},
        {plain("bullish_9_20", "EMA 9 above EMA 20", "EMA 9>20"),
            plain("bullish_9_30", "EMA 9 above EMA 30", "EMA 9>30"),
            plain("golden_cross", "Golden cross", "Golden cross"), plain("death_cross", "Death cross", "Death cross")},
        {plain("breakout", "Broken above a resistance level", "Breakout"),
            plain("breakdown", "Broken below a support level", "Breakdown"),
            plain("near", "Sitting on a pivot level", "At pivot")},
        {valued("pe_below", "P/E below", "PE <", 20), valued("pe_above", "P/E above", "PE >", 30)},
    };
    return options[int(kind)];
}

// A value set on an option that takes none is left out of the text. For pe_below with value 15 the
// long form is "P/E below 15" and the short one "PE < 15"; with no value the default gives "PE <
// 20".
QString composed(const StrategyRule &rule, bool shortForm)
{
    const RuleOption *option = rule.spec();
    if (!option)
        return ruleKindLabel(rule.kind);
    const QString &text = shortForm ? option->shortLabel : option->label;
    if (!option->takesValue)
        return text;
    return text + QLatin1Char(' ') + formatRuleValue(rule.shownValue());
}

} // namespace

QString ruleKindKey(RuleKind kind)
{
    return QLatin1String(textOf(kind).key);
}

QString ruleKindLabel(RuleKind kind)
{
    return QLatin1String(textOf(kind).label);
}

QString ruleKindDescription(RuleKind kind)
{
    return QLatin1String(textOf(kind).description);
}

std::optional<RuleKind> ruleKindFromKey(const QString &key)
{
    for (RuleKind kind : allRuleKinds) {
        if (key == QLatin1String(textOf(kind).key))
            return kind;
    }
    return std::nullopt;
}

const QList<RuleOption> &RuleCatalog::forKind(RuleKind kind)
{
    return catalogue(kind);
}

// The pointer stays valid for the life of the program, as it leads into the static catalogue. Null
// means the key is not an option of this kind.
const RuleOption *RuleCatalog::optionFor(RuleKind kind, const QString &key)
{
    for (const RuleOption &option : catalogue(kind)) {
        if (option.key == key)
            return &option;
    }
    return nullptr;
}

int RuleCatalog::optionCount()
{
    // With the present catalogue this adds 4 + 4 + 4 + 4 + 3 + 2 = 21.
    int count = 0;
    for (RuleKind kind : allRuleKinds)
        count += int(catalogue(kind).size());
    return count;
}

QString formatRuleValue(double value)
{
    // Wholeness is tested before rounding: 15 gives "15" and 15.5 gives "15.5", but 14.96 gives
    // "15.0".
    const bool whole = std::isfinite(value) && value == std::floor(value);
    return QString::number(value, 'f', whole ? 0 : 1);
}

double StrategyRule::shownValue() const
{
    // A set value wins even when it is 0; the default is used just for an unset one.
    if (value)
        return *value;
    const RuleOption *option = spec();
    return option && option->defaultValue ? *option->defaultValue : 0.0;
}

QString StrategyRule::label() const
{
    return composed(*this, false);
}

QString StrategyRule::shortLabel() const
{
    return composed(*this, true);
}

QVariantMap StrategyRule::toJson() const
{
    QVariantMap json {{QStringLiteral("kind"), ruleKindKey(kind)}, {QStringLiteral("option"), option}};
    // An unset value is left out rather than written as the default, so a rule read back is still
    // unset and follows the catalogue's default.
    if (value)
        json.insert(QStringLiteral("value"), *value);
    return json;
}

std::optional<StrategyRule> StrategyRule::fromJson(const QVariantMap &json)
{
    const std::optional<RuleKind> kind = ruleKindFromKey(json.value(QStringLiteral("kind")).toString());
    const QVariant option = json.value(QStringLiteral("option"));
    if (!kind || !option.isValid() || option.isNull())
        return std::nullopt;
    StrategyRule rule {*kind, option.toString(), {}};
    // The option is checked against its own kind: "oversold" passes for "rsi" and is refused for
    // "ma".
    if (!rule.spec())
        return std::nullopt;
    // Only a number counts: a text "15" is no value.
    const QVariant value = json.value(QStringLiteral("value"));
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>()
        || type == QMetaType::fromType<int>() || type == QMetaType::fromType<qint64>()
        || type == QMetaType::fromType<uint>() || type == QMetaType::fromType<quint64>())
        rule.value = value.toDouble();
    return rule;
}

size_t qHash(const StrategyRule &rule, size_t seed)
{
    // has_value() is hashed beside the number because an unset value and a set 0 are unequal rules
    // that would otherwise share a hash.
    return qHashMulti(seed, int(rule.kind), rule.option, rule.value.has_value(), rule.value.value_or(0.0));
}

QString storedStrategyTime(const QDateTime &time)
{
    // The text carries no zone, so it always has to be written in Nepal time. Its fixed width,
    // largest unit first, makes text order the same as time order, which StrategyStore::load()
    // relies on when it sorts.
    return MarketTime::toNepal(time).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QVariantMap Strategy::toJson() const
{
    QVariantList list;
    for (const StrategyRule &rule : rules)
        list.append(rule.toJson());
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("rules"), list}};
    if (colorValue)
        json.insert(QStringLiteral("color"), qint64(*colorValue));
    if (createdAt)
        json.insert(QStringLiteral("createdAt"), storedStrategyTime(*createdAt));
    return json;
}

std::optional<Strategy> Strategy::fromJson(const QVariantMap &json)
{
    const QVariant id = json.value(QStringLiteral("id"));
    const QVariant name = json.value(QStringLiteral("name"));
    if (!id.isValid() || id.isNull() || !name.isValid() || name.isNull())
        return std::nullopt;
    Strategy strategy;
    strategy.id = id.toString();
    strategy.name = name.toString();
    const QVariant rules = json.value(QStringLiteral("rules"));
    if (rules.metaType() == QMetaType::fromType<QVariantList>()) {
        // Entries are judged one by one: an unreadable rule is skipped and the others are kept in
        // order. The strategy is refused only if none is left.
        for (const QVariant &item : rules.toList()) {
            if (item.metaType() != QMetaType::fromType<QVariantMap>())
                continue;
            if (std::optional<StrategyRule> rule = StrategyRule::fromJson(item.toMap()))
                strategy.rules.append(*rule);
        }
    }
    if (strategy.rules.isEmpty())
        return std::nullopt;
    const QVariant color = json.value(QStringLiteral("color"));
    bool numeric = false;
    const double colorNumber = color.toDouble(&numeric);
    if (numeric && color.metaType() != QMetaType::fromType<QString>() && std::isfinite(colorNumber))
        strategy.colorValue = quint32(qint64(std::trunc(colorNumber)));
    if (const std::optional<QDateTime> created = MarketTime::parse(json.value(QStringLiteral("createdAt")).toString()))
        strategy.createdAt = *created;
    return strategy;
}

size_t qHash(const RuleSet &set, size_t seed)
{
    // The hash depends on order, in line with operator==, where the same rules in another order
    // make a different set.
    return qHashRange(set.rules().begin(), set.rules().end(), seed);
}

QString providerKey(const RuleSet &set)
{
    QVariantList list;
    for (const StrategyRule &rule : set.rules())
        list.append(rule.toJson());
    // Map keys come out sorted, so equal lists give the same text, such as
    // [{"kind":"pe","option":"pe_below","value":15}]. A rule with no value and one holding the
    // default explicitly get different keys, though both show the same label.
    return QString::fromUtf8(QJsonDocument::fromVariant(list).toJson(QJsonDocument::Compact));
}

} // namespace tessaron
