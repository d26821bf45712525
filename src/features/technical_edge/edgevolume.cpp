/*
 * Works out what the volume card shows from two optional sources. card() unpacks the QML values,
 * edgeVolumeRatio() settles on one ratio, and that ratio alone feeds the text, the bar fill and
 * the sentence, while the tone also takes the spike flag.
 */
#include "features/technical_edge/edgevolume.h"

#include "market/models/pvarow.h"
#include "market/models/volumeeval.h"

#include <QJSEngine>

#include <algorithm>

namespace tessaron {

namespace {

QString volumeDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

std::optional<double> edgeVolumeRatio(const std::optional<VolumeEval> &eval, const std::optional<PvaRow> &row)
{
    if (eval && eval->ratio() > 0)
        return eval->ratio();
    if (row && row->volumeRatio() > 0)
        return row->volumeRatio();
    return std::nullopt;
}

QString edgeVolumeReading(double ratio)
{
    // The checks run from high to low on the unrounded ratio, so 1.96 reads "2.0x" yet gets the
    // slightly busier sentence.
    if (ratio >= 2)
        return QStringLiteral("Trading at ") + volumeDecimal(ratio)
            + QStringLiteral("x its usual volume. Heavy interest today.");
    if (ratio >= 1.2)
        return QStringLiteral("Trading at ") + volumeDecimal(ratio)
            + QStringLiteral("x its usual volume. Slightly busier than normal.");
    if (ratio >= 0.8)
        return QStringLiteral("Volume is about normal for this stock.");
    return QStringLiteral("Only ") + volumeDecimal(ratio)
        + QStringLiteral("x its usual volume. A quiet day, so moves carry less weight.");
}

QString edgeVolumeTone(double ratio, bool spike)
{
    if (spike)
        return QStringLiteral("spike");
    return ratio >= 1 ? QStringLiteral("busy") : QStringLiteral("muted");
}

double edgeVolumeFill(double ratio)
{
    // A ratio of 1.5 fills half the bar; 4.5 is cut to 1.0, and 0.03 is raised from 0.01 to 0.02.
    return std::clamp(ratio / 3, 0.02, 1.0);
}

EdgeVolume *EdgeVolume::create(QQmlEngine *, QJSEngine *)
{
    static EdgeVolume volume;
    // The object is static, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(&volume, QJSEngine::CppOwnership);
    return &volume;
}

QVariantMap EdgeVolume::card(const QVariant &volume, const QVariant &pva) const
{
    std::optional<VolumeEval> eval;
    if (volume.canConvert<VolumeEval>())
        eval = volume.value<VolumeEval>();
    std::optional<PvaRow> row;
    if (pva.canConvert<PvaRow>())
        row = pva.value<PvaRow>();
    const auto ratio = edgeVolumeRatio(eval, row);
    if (!ratio)
        return {{QStringLiteral("shown"), false}};
    // Comes from the evaluation alone, even when the ratio was taken from the row.
    const bool spike = eval && eval->isSpike();
    return {{QStringLiteral("shown"), true}, {QStringLiteral("ratioText"), volumeDecimal(*ratio) + QLatin1Char('x')},
        {QStringLiteral("fill"), edgeVolumeFill(*ratio)}, {QStringLiteral("tone"), edgeVolumeTone(*ratio, spike)},
        {QStringLiteral("spike"), spike}, {QStringLiteral("sentence"), edgeVolumeReading(*ratio)}};
}

} // namespace tessaron

#include "moc_edgevolume.cpp"
