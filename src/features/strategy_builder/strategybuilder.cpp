/*
 * Holds the editing state of a strategy form and of the picker that supplies its rules. The picker
 * goes from a kind to an option to a value, and hands out a rule view only when result() accepts
 * the three; the form's addRule reads such a view back and merges it. hydrate fills the form from
 * a stored strategy, build turns the form into a Strategy, and save sends that to the list. Both
 * classes report every kind of change through one changed() signal.
 */
#include "features/strategy_builder/strategybuilder.h"

#include "features/strategy_builder/strategynotifiers.h"

#include <QPointer>

namespace tessaron {

namespace {

// Rounds to a whole number, so 69.7 shows as "70"; an absent value gives empty text.
QString wholeText(std::optional<double> value)
{
    return value ? QString::number(*value, 'f', 0) : QString();
}

} // namespace

// Replaces a matching rule in place, so it keeps its position and the list doesn't gain a second
// rule for the same condition.
void mergeRule(QList<StrategyRule> &rules, const StrategyRule &rule)
{
    for (StrategyRule &existing : rules) {
        if (existing.sameCondition(rule)) {
            existing = rule;
            return;
        }
    }
    rules.append(rule);
}

StrategyBuilderForm::StrategyBuilderForm(QObject *parent) : QObject(parent) { }

void StrategyBuilderForm::setStrategyId(const QString &id)
{
    if (m_strategyId == id)
        return;
    m_strategyId = id;
    Q_EMIT changed();
}

// The cut text is compared, so typing past the limit changes nothing and emits nothing.
void StrategyBuilderForm::setName(const QString &name)
{
    const QString limited = name.left(MaxNameLength);
    if (m_name == limited)
        return;
    m_name = limited;
    Q_EMIT changed();
}

// build() indexes the palette with this value directly, so an index outside it is refused here.
void StrategyBuilderForm::setColorIndex(int index)
{
    if (index < 0 || index >= int(std::size(strategyPalette)) || index == m_colorIndex)
        return;
    m_colorIndex = index;
    Q_EMIT changed();
}

QVariantList StrategyBuilderForm::ruleViews() const
{
    QVariantList views;
    for (const StrategyRule &rule : m_rules)
        views.append(ruleView(rule));
    return views;
}

QVariantList StrategyBuilderForm::palette()
{
    QVariantList colors;
    for (quint32 argb : strategyPalette)
        colors.append(QColor::fromRgba(argb));
    return colors;
}

// The list phase is followed on every call, but signalled only when the form's own phase() changes
// with it. The strategy itself is copied once: m_hydrated then keeps later list updates from
// overwriting the user's edits. If the id is not in the list yet, the flag stays unset and the
// next call looks again.
void StrategyBuilderForm::hydrate(const QList<Strategy> &strategies, LoadPhase listPhase)
{
    if (m_listPhase != listPhase) {
        const LoadPhase before = phase();
        m_listPhase = listPhase;
        if (phase() != before)
            Q_EMIT changed();
    }
    if (m_hydrated || m_strategyId.isEmpty())
        return;
    for (const Strategy &strategy : strategies) {
        if (strategy.id != m_strategyId)
            continue;
        m_hydrated = true;
        m_name = strategy.name.left(MaxNameLength);
        m_rules = strategy.rules;
        // A stored colour that is not in the palette leaves the current index as it was.
        for (int i = 0; i < int(std::size(strategyPalette)); ++i) {
            if (strategy.colorValue == strategyPalette[i])
                m_colorIndex = i;
        }
        Q_EMIT changed();
        return;
    }
}

void StrategyBuilderForm::hydrateFrom(StrategyListNotifier *list)
{
    if (list)
        hydrate(list->strategies(), list->phase());
}

void StrategyBuilderForm::addRule(const QVariant &rule)
{
    const std::optional<StrategyRule> read = ruleFromView(rule);
    if (!read)
        return;
    mergeRule(m_rules, *read);
    Q_EMIT changed();
}

void StrategyBuilderForm::removeRule(int index)
{
    if (index < 0 || index >= m_rules.size())
        return;
    m_rules.removeAt(index);
    Q_EMIT changed();
}

Strategy StrategyBuilderForm::build(const QDateTime &now) const
{
    Strategy strategy;
    // An edited strategy keeps its id. A new one gets the time in milliseconds times 1000, so 5000
    // ms gives "5000000".
    strategy.id = m_strategyId.isEmpty() ? QString::number(now.toMSecsSinceEpoch() * 1000) : m_strategyId;
    strategy.name = m_name.trimmed();
    strategy.rules = m_rules;
    strategy.colorValue = strategyPalette[m_colorIndex];
    // An edited strategy moves to the top of the newest-first list.
    strategy.createdAt = now;
    return strategy;
}

// Returns empty text on success, otherwise the message to show. The list is held by reference
// across the await, so it has to outlive the save.
QCoro::Task<QString> StrategyBuilderForm::save(StrategyListNotifier &list, QDateTime now)
{
    if (!canSave())
        co_return QStringLiteral("Could not save. Please try again.");
    m_saving = true;
    Q_EMIT changed();
    // The form can be destroyed while the save is pending. After the await, members are touched
    // only once this pointer is found set; failure is a local of the coroutine and stays valid
    // either way.
    QPointer<StrategyBuilderForm> self(this);
    QString failure;
    try {
        co_await list.save(build(now));
    } catch (const std::exception &error) {
        // The sign-in case is recognised by a marker inside the exception text; other standard
        // exceptions get the general message.
        failure = QString::fromUtf8(error.what()).contains(QLatin1String("not_signed_in"))
            ? QStringLiteral("Sign in to save a strategy.")
            : QStringLiteral("Could not save. Please try again.");
    }
    if (!self)
        co_return failure;
    if (!failure.isEmpty()) {
        m_saving = false; // a success leaves the page busy until it closes
        Q_EMIT changed();
    }
    co_return failure;
}

QCoro::QmlTask StrategyBuilderForm::saveTo(StrategyListNotifier *list)
{
    if (!list) {
        // The lambda captures nothing, so its coroutine doesn't depend on the temporary closure.
        return []() -> QCoro::Task<QString> { co_return QStringLiteral("Could not save. Please try again."); }();
    }
    return save(*list, QDateTime::currentDateTimeUtc());
}

RulePickerModel::RulePickerModel(QObject *parent) : QObject(parent) { }

// Switching to the desk keeps a kind that was already chosen; only an empty picker gets the
// preset.
void RulePickerModel::setDesk(bool desk)
{
    if (m_desk == desk)
        return;
    m_desk = desk;
    // The desk dialog opens on the first scanner and its first condition.
    if (m_desk && !m_kind)
        selectKind(ruleKindKey(RuleKind::rsi));
    Q_EMIT changed();
}

QVariantList RulePickerModel::kinds()
{
    QVariantList out;
    for (RuleKind kind : allRuleKinds)
        out.append(QVariantMap {{QStringLiteral("key"), ruleKindKey(kind)}, {QStringLiteral("index"), int(kind)},
            {QStringLiteral("label"), ruleKindLabel(kind)},
            {QStringLiteral("description"), ruleKindDescription(kind)}});
    return out;
}

QVariantList RulePickerModel::options() const
{
    QVariantList out;
    if (!m_kind)
        return out;
    for (const RuleOption &option : RuleCatalog::forKind(*m_kind))
        out.append(QVariantMap {{QStringLiteral("key"), option.key}, {QStringLiteral("label"), option.label},
            {QStringLiteral("takesValue"), option.takesValue}});
    return out;
}

// Null until both a kind and an option are chosen, or when the catalog doesn't know the pair;
// callers test for it.
const RuleOption *RulePickerModel::spec() const
{
    return m_kind && !m_option.isEmpty() ? RuleCatalog::optionFor(*m_kind, m_option) : nullptr;
}

bool RulePickerModel::takesValue() const
{
    const RuleOption *option = spec();
    return option && option->takesValue;
}

void RulePickerModel::setValueText(const QString &text)
{
    if (m_valueText == text)
        return;
    m_valueText = text;
    Q_EMIT changed();
}

QString RulePickerModel::hint() const
{
    const RuleOption *option = spec();
    return option ? wholeText(option->defaultValue) : QString();
}

// With both limits set the hint is the range, such as "1 to 99"; with one or none it is the
// default value.
QString RulePickerModel::deskHint() const
{
    const RuleOption *option = spec();
    if (!option)
        return {};
    if (option->minimum && option->maximum)
        return wholeText(option->minimum) + QStringLiteral(" to ") + wholeText(option->maximum);
    return wholeText(option->defaultValue);
}

QString RulePickerModel::bounds() const
{
    const RuleOption *option = spec();
    if (!option || !option->minimum || !option->maximum)
        return {};
    return QStringLiteral("Between ") + wholeText(option->minimum) + QStringLiteral(" and ")
        + wholeText(option->maximum);
}

// Off the desk, blank or unreadable text gives no rule; on the desk it takes the option's default.
// Text such as "inf" parses but is not finite, so it gives no rule in either mode. An option
// without a value ignores the text altogether.
std::optional<StrategyRule> RulePickerModel::result() const
{
    const RuleOption *option = spec();
    if (!option)
        return std::nullopt;
    if (!option->takesValue)
        return StrategyRule {*m_kind, option->key, {}};
    bool ok = false;
    const QString text = m_valueText.trimmed();
    std::optional<double> value;
    if (const double typed = text.toDouble(&ok); ok && std::isfinite(typed))
        value = typed;
    else if (m_desk && (text.isEmpty() || !ok))
        value = option->defaultValue; // the desk field falls back to the default
    // Limits are inclusive and a missing one is open. Values outside are refused, not clamped:
    // with limits 0 and 100, "120" gives no rule. The default passes through the same check.
    if (!value || (option->minimum && *value < *option->minimum) || (option->maximum && *value > *option->maximum))
        return std::nullopt;
    return StrategyRule {*m_kind, option->key, *value};
}

QVariantMap RulePickerModel::resultView() const
{
    const std::optional<StrategyRule> rule = result();
    return rule ? ruleView(*rule) : QVariantMap();
}

// An unknown key leaves the selection alone. A known one replaces the option and the typed value
// with the kind's first option and its default, since the old ones belong to another kind.
void RulePickerModel::selectKind(const QString &key)
{
    const std::optional<RuleKind> kind = ruleKindFromKey(key);
    if (!kind)
        return;
    m_kind = kind;
    const QList<RuleOption> &options = RuleCatalog::forKind(*kind);
    m_option = options.isEmpty() ? QString() : options.first().key;
    m_valueText = options.isEmpty() ? QString() : wholeText(options.first().defaultValue);
    Q_EMIT changed();
}

// The option must belong to the current kind. A value already typed is kept across options; only a
// blank one is filled with the new default.
void RulePickerModel::selectOption(const QString &key)
{
    if (!m_kind || !RuleCatalog::optionFor(*m_kind, key))
        return;
    m_option = key;
    const RuleOption *option = spec();
    if (option->takesValue && m_valueText.trimmed().isEmpty())
        m_valueText = wholeText(option->defaultValue);
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_strategybuilder.cpp"
