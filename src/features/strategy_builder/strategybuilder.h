#pragma once

#include "core/state/loadphase.h"
#include "features/strategy_builder/strategyrules.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class Clock;
class StrategyListNotifier;

// A rule list edited by hand: a rule of a condition already listed replaces
// it in place (how a value changes), any other is appended.
void mergeRule(QList<StrategyRule> &rules, const StrategyRule &rule);

// The builder page's state, shared by both layouts: name, colour, rules, and
// the save that writes them under the page's id (a new one for a new strategy).
class StrategyBuilderForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString strategyId READ strategyId WRITE setStrategyId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(int colorIndex READ colorIndex WRITE setColorIndex NOTIFY changed)
    Q_PROPERTY(QVariantList rules READ ruleViews NOTIFY changed)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool hydrated READ hydrated NOTIFY changed)
    // "filled" once the form holds what it edits (a new strategy at once, an
    // edited one from a saved list that loaded), else "loading" or "failed".
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    Q_PROPERTY(QVariantList palette READ palette CONSTANT)
public:
    static constexpr int MaxNameLength = 32;

    explicit StrategyBuilderForm(QObject *parent = nullptr);

    const QString &strategyId() const { return m_strategyId; }
    void setStrategyId(const QString &id);
    const QString &name() const { return m_name; }
    void setName(const QString &name);
    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int index);
    const QList<StrategyRule> &ruleList() const { return m_rules; }
    QVariantList ruleViews() const;
    int ruleCount() const { return int(m_rules.size()); }
    bool saving() const { return m_saving; }
    // Never before the edited strategy is known: an empty form saved then
    // would write over it.
    bool canSave() const { return ready() && !m_name.trimmed().isEmpty() && !m_rules.isEmpty() && !m_saving; }
    bool hydrated() const { return m_hydrated; }
    LoadPhase phase() const { return loadPhase(ready(), m_listPhase == LoadPhase::failed, false); }
    QString phaseName() const { return loadPhaseName(phase()); }
    static QVariantList palette();

    // Fills the form once from the saved strategy of this id, when the list
    // holds it; the list's phase says whether it loaded at all.
    void hydrate(const QList<Strategy> &strategies, LoadPhase listPhase = LoadPhase::filled);
    Q_INVOKABLE void hydrateFrom(tessaron::StrategyListNotifier *list);
    // A rule view from a picker; an unreadable one changes nothing.
    Q_INVOKABLE void addRule(const QVariant &rule);
    Q_INVOKABLE void removeRule(int index);

    // The strategy a save writes now.
    Strategy build(const QDateTime &now) const;
    // Empty text on success; else the sentence to show, and the form editable again.
    QCoro::Task<QString> save(StrategyListNotifier &list, QDateTime now);
    Q_INVOKABLE QCoro::QmlTask saveTo(tessaron::StrategyListNotifier *list);

Q_SIGNALS:
    void changed();

private:
    // A new strategy, one filled from the list, or an id a loaded list lacks
    // (saved as new under that id).
    bool ready() const
    {
        return m_strategyId.isEmpty() || m_hydrated || m_listPhase == LoadPhase::empty
            || m_listPhase == LoadPhase::filled;
    }

    QString m_strategyId;
    QString m_name;
    int m_colorIndex = 0;
    QList<StrategyRule> m_rules;
    bool m_saving = false;
    bool m_hydrated = false;
    LoadPhase m_listPhase = LoadPhase::loading;
};

// The rule picker of either layout. On the phone a valued option needs a
// number typed within its bounds; on the desk (desk: true) an empty field
// stands for the option's default.
class RulePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool desk READ desk WRITE setDesk NOTIFY changed)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString option READ option NOTIFY changed)
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText NOTIFY changed)
    Q_PROPERTY(bool takesValue READ takesValue NOTIFY changed)
    // The phone field's hint (the default) and the desk's ("1 to 500").
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString deskHint READ deskHint NOTIFY changed)
    // "Between 1 and 500", empty without both bounds.
    Q_PROPERTY(QString bounds READ bounds NOTIFY changed)
    Q_PROPERTY(QVariantMap result READ resultView NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
public:
    explicit RulePickerModel(QObject *parent = nullptr);

    bool desk() const { return m_desk; }
    void setDesk(bool desk);
    static QVariantList kinds();
    QString kind() const { return m_kind ? ruleKindKey(*m_kind) : QString(); }
    const QString &option() const { return m_option; }
    QVariantList options() const;
    const QString &valueText() const { return m_valueText; }
    void setValueText(const QString &text);
    bool takesValue() const;
    QString hint() const;
    QString deskHint() const;
    QString bounds() const;

    const RuleOption *spec() const;
    std::optional<StrategyRule> result() const;
    QVariantMap resultView() const;
    bool canAdd() const { return result().has_value(); }

    Q_INVOKABLE void selectKind(const QString &key);
    Q_INVOKABLE void selectOption(const QString &key);

Q_SIGNALS:
    void changed();

private:
    bool m_desk = false;
    std::optional<RuleKind> m_kind;
    QString m_option;
    QString m_valueText;
};

} // namespace tessaron
