/*
 * Reads the volume figures from the "evaluation" object nested in the section. All getters go
 * through evaluation(), which finds that object again on each call, and a number that cannot be
 * read becomes 0.0.
 */
#include "market/models/volumeeval.h"

#include "market/utils/jsonreaders.h"

namespace tessaron {

QJsonValue VolumeEval::evaluation(const QString &key) const
{
    return asMap(at(QStringLiteral("evaluation"))).value(key);
}

double VolumeEval::volume() const
{
    return asDouble(evaluation(QStringLiteral("volume"))).value_or(0.0);
}

double VolumeEval::avgVolume() const
{
    return asDouble(evaluation(QStringLiteral("avgVolume"))).value_or(0.0);
}

double VolumeEval::ratio() const
{
    return asDouble(evaluation(QStringLiteral("ratio"))).value_or(0.0);
}

QString VolumeEval::direction() const
{
    return asString(evaluation(QStringLiteral("direction")));
}

bool VolumeEval::isSpike() const
{
    const QJsonValue value = evaluation(QStringLiteral("isSpike"));
    // Only a JSON true counts; a 1 or the text "true" gives false.
    return value.isBool() && value.toBool();
}

} // namespace tessaron

#include "moc_volumeeval.cpp"
