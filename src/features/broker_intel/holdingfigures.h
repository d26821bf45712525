#pragma once

#include "features/broker_intel/brokerintelmodels.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class GadgetListModel;

namespace brokerintel {

// The headline figures over every loaded holding, searched or not.
struct HoldingSummary {
    int stocks = 0;
    qint64 kept = 0;
    // The largest share of float and its stock; the first row wins a tie.
    std::optional<double> mostOfFloat;
    QString mostOfFloatSymbol;
    // The upper middle of the known PBVs for an even count.
    std::optional<double> medianPbv;

    bool operator==(const HoldingSummary &) const = default;
};

HoldingSummary holdingSummary(const QList<AggressiveHolding> &rows);

} // namespace brokerintel

// QML face of the holdings' summary over a list of holdings:
//   SmHoldingFigures { id: figures; source: view.rows }
//   figures.summary -> {stocks, kept, mostOfFloat (or null), mostOfFloatSymbol, medianPbv (or null)}
class SmHoldingFigures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY changed)
public:
    explicit SmHoldingFigures(QObject *parent = nullptr);

    GadgetListModel *source() const { return m_source; }
    void setSource(GadgetListModel *source);
    QVariantMap summary() const;

Q_SIGNALS:
    void sourceChanged();
    void changed();

private:
    void recompute();

    QPointer<GadgetListModel> m_source;
    brokerintel::HoldingSummary m_summary;
};

} // namespace tessaron
