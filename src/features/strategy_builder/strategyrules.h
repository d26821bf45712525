#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The scanner families a rule can use, in picker order.
enum class RuleKind { rsi, macd, bollinger, movingAverage, pivot, fundamental };

inline constexpr RuleKind allRuleKinds[] {RuleKind::rsi, RuleKind::macd, RuleKind::bollinger, RuleKind::movingAverage,
    RuleKind::pivot, RuleKind::fundamental};

// The text stored in documents ("ma" for moving averages, "pe" for fundamentals).
QString ruleKindKey(RuleKind kind);
QString ruleKindLabel(RuleKind kind);
QString ruleKindDescription(RuleKind kind);
// Exact, case-sensitive match of the stored key.
std::optional<RuleKind> ruleKindFromKey(const QString &key);

// One condition of a family: the key is the scanner's own parameter value.
struct RuleOption {
    QString key;
    QString label;
    QString shortLabel;
    bool takesValue = false;
    std::optional<double> defaultValue;
    std::optional<double> minimum;
    std::optional<double> maximum;
};

namespace RuleCatalog {
// The kind's conditions in catalogue order.
const QList<RuleOption> &forKind(RuleKind kind);
const RuleOption *optionFor(RuleKind kind, const QString &key);
// Every option of every kind: the most distinct rules one strategy can hold.
int optionCount();
} // namespace RuleCatalog

struct StrategyRule {
    RuleKind kind = RuleKind::rsi;
    QString option;
    std::optional<double> value;

    const RuleOption *spec() const { return RuleCatalog::optionFor(kind, option); }
    // "P/E below 15"; the kind's label for an option outside the catalogue.
    QString label() const;
    // "PE < 15".
    QString shortLabel() const;
    // The number a valued rule stands for: its value, else the default, else 0.
    double shownValue() const;
    // The same condition, whatever the value: a later one replaces it.
    bool sameCondition(const StrategyRule &other) const { return kind == other.kind && option == other.option; }

    QVariantMap toJson() const;
    // None for a kind or option outside the catalogue; a value only when numeric.
    static std::optional<StrategyRule> fromJson(const QVariantMap &json);

    bool operator==(const StrategyRule &) const = default;
};

size_t qHash(const StrategyRule &rule, size_t seed = 0);

// Whole numbers without decimals, others with one.
QString formatRuleValue(double value);

// The colours a strategy may take, in swatch order.
inline constexpr quint32 strategyPalette[] {0xFF00C896, 0xFFA87AFF, 0xFFFFB020, 0xFF5CB8FF, 0xFFFF5C7A};
inline constexpr quint32 strategyDefaultColor = 0xFF009E72;

struct Strategy {
    QString id;
    QString name;
    QList<StrategyRule> rules;
    std::optional<quint32> colorValue;
    std::optional<QDateTime> createdAt;

    QColor color() const { return QColor::fromRgba(colorValue.value_or(strategyDefaultColor)); }

    QVariantMap toJson() const;
    // None without id, name or a readable rule.
    static std::optional<Strategy> fromJson(const QVariantMap &json);

    bool operator==(const Strategy &) const = default;
};

// The local time as stored: no zone, milliseconds, and microseconds only when not zero.
QString storedStrategyTime(const QDateTime &time);

// A rule list as the key of its matches: equal lists (order included) share one evaluation.
class RuleSet {
public:
    RuleSet() = default;
    explicit RuleSet(QList<StrategyRule> rules) : m_rules(std::move(rules)) { }
    const QList<StrategyRule> &rules() const { return m_rules; }
    bool isEmpty() const { return m_rules.isEmpty(); }
    qsizetype size() const { return m_rules.size(); }
    bool operator==(const RuleSet &) const = default;

private:
    QList<StrategyRule> m_rules;
};

size_t qHash(const RuleSet &set, size_t seed = 0);
// The family key: one text per distinct rule list.
QString providerKey(const RuleSet &set);

} // namespace tessaron
