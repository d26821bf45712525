#pragma once

#include "market/models/atrread.h"
#include "market/models/mapview.h"
#include "market/models/summarysignal.h"
#include "market/models/weekposition.h"
#include "market/utils/jsonreaders.h"

#include <QList>

#include <utility>

namespace tessaron {

// The summary verdict of the signal document ("technicalSummary").
class TechnicalSummary : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariantList signalList READ qmlSignalList CONSTANT)
    Q_PROPERTY(QString bias READ bias CONSTANT)
    Q_PROPERTY(QString biasLabel READ biasLabel CONSTANT)
    Q_PROPERTY(qint64 score READ score CONSTANT)
    Q_PROPERTY(qint64 contributingCount READ contributingCount CONSTANT)
    Q_PROPERTY(QVariantList components READ qmlComponents CONSTANT)
    Q_PROPERTY(int bullCount READ bullCount CONSTANT)
    Q_PROPERTY(int bearCount READ bearCount CONSTANT)
    Q_PROPERTY(double bullWeight READ bullWeight CONSTANT)
    Q_PROPERTY(double bearWeight READ bearWeight CONSTANT)
    Q_PROPERTY(QVariant weekPosition READ qmlWeekPosition CONSTANT)
    Q_PROPERTY(QVariant atr READ qmlAtr CONSTANT)
public:
    TechnicalSummary() = default;
    // The components in the map's own order, which is sorted.
    explicit TechnicalSummary(QJsonObject map);
    // `components`: the members of the map's "components" in the reply's order.
    TechnicalSummary(QJsonObject map, const OrderedMembers &components);

    // The "signals" list (Qt reserves the word signals).
    QList<SummarySignal> signalList() const { return sections<SummarySignal>(QStringLiteral("signals")); }
    QString bias() const { return text(QStringLiteral("bias")); }
    QString biasLabel() const { return text(QStringLiteral("biasLabel")); }
    // 50, the neutral mark, when the server sent none.
    qint64 score() const { return wholeOr(QStringLiteral("score"), 50); }
    qint64 contributingCount() const { return wholeOr(QStringLiteral("contributingCount"), 0); }
    // Component name to lean, in the reply's order; entries whose value is
    // not a text are dropped.
    const QList<std::pair<QString, QString>> &components() const { return m_components; }
    // The lean of one component; none when it has none.
    std::optional<QString> component(const QString &name) const;
    // Leans compare exactly: "Bullish" counts in neither total.
    int bullCount() const { return countOf(QStringLiteral("bullish")); }
    int bearCount() const { return countOf(QStringLiteral("bearish")); }
    double bullWeight() const { return weightOf(QStringLiteral("bullish")); }
    double bearWeight() const { return weightOf(QStringLiteral("bearish")); }
    std::optional<WeekPosition> weekPosition() const { return section<WeekPosition>(QStringLiteral("weekPosition")); }
    std::optional<AtrRead> atr() const { return section<AtrRead>(QStringLiteral("atr")); }

private:
    int countOf(const QString &lean) const;
    double weightOf(const QString &lean) const;
    QVariantList qmlSignalList() const { return variantsOf(signalList()); }
    // [{name, value}] in the components' order.
    QVariantList qmlComponents() const;
    QVariant qmlWeekPosition() const { return variantOf(weekPosition()); }
    QVariant qmlAtr() const { return variantOf(atr()); }

    QList<std::pair<QString, QString>> m_components;
};

} // namespace tessaron
