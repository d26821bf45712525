#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class PvaRow;
class VolumeEval;

// Today's volume over the usual: the evaluation's ratio, else the
// price-volume row's; none unless one is above zero.
std::optional<double> edgeVolumeRatio(const std::optional<VolumeEval> &eval, const std::optional<PvaRow> &row);
// The sentence for a ratio; the thresholds use the exact value, the text one decimal.
QString edgeVolumeReading(double ratio);
// "spike" (amber), "busy" (green, at least the usual volume) or "muted".
QString edgeVolumeTone(double ratio, bool spike);
// The bar's fill as a share of its width: full at three times the usual, never empty.
double edgeVolumeFill(double ratio);

// QML's EdgeVolume: the volume card's figures.
class EdgeVolume : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EdgeVolume *create(QQmlEngine *, QJSEngine *);

    // { shown, ratioText, fill, tone, spike, sentence } over the document's
    // "volume" and "pva" sections.
    Q_INVOKABLE QVariantMap card(const QVariant &volume, const QVariant &pva) const;

private:
    explicit EdgeVolume(QObject *parent = nullptr) : QObject(parent) { }
};

} // namespace tessaron
