#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The setup behind a next-day estimate (the prediction's "setup").
class CandleSetup : public MapView {
    Q_GADGET
    Q_PROPERTY(QString pattern READ pattern CONSTANT)
    Q_PROPERTY(QString patternLabel READ patternLabel CONSTANT)
    Q_PROPERTY(QString emaSide READ emaSide CONSTANT)
    Q_PROPERTY(QVariant emaPeriod READ qmlEmaPeriod CONSTANT)
    Q_PROPERTY(QString phrase READ phrase CONSTANT)
public:
    using MapView::MapView;

    QString pattern() const { return text(QStringLiteral("pattern")); }
    QString patternLabel() const;
    QString emaSide() const { return text(QStringLiteral("emaSide")); }
    std::optional<qint64> emaPeriod() const { return whole(QStringLiteral("emaPeriod")); }
    // "Hammer, above EMA 20": the pattern and the EMA side, whichever are known.
    QString phrase() const;

private:
    QVariant qmlEmaPeriod() const { return variantOf(emaPeriod()); }
};

} // namespace tessaron
