/*
 * Turns numbers from QML into periods, and periods into picker rows and labels. Both public
 * methods use the same check; a number that fails it raises a JavaScript error and gives an empty
 * result.
 */
#include "market/notifiers/accdisttimeframes.h"

#include "market/models/accdisttimeframe.h"

#include <QJSEngine>

namespace tessaron {

namespace {
std::optional<AccDistTimeframe> timeframeOf(const QVariant &value)
{
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    const int last = static_cast<int>(AccDistTimeframe::oneYear);
    // The comparison as a double refuses fractions: 1.5 converts to the integer 2, which differs
    // from 1.5. The upper bound relies on oneYear staying the last enumerator.
    if (!isNumber || number < 0 || number > last || value.toDouble() != number)
        return std::nullopt;
    return static_cast<AccDistTimeframe>(number);
}
} // namespace

AccDistTimeframes::AccDistTimeframes(QObject *parent) : QObject(parent) { }

QVariantList AccDistTimeframes::options(const QVariantList &values) const
{
    QList<AccDistTimeframe> timeframes;
    if (values.isEmpty())
        timeframes = accdisttimeframe::apiSupported();
    for (const QVariant &value : values) {
        const auto timeframe = timeframeOf(value);
        // One bad value voids the whole call: 0 followed by 9 gives no rows, not one. throwError()
        // does not leave the C++ function, so the return is needed, also when there is no engine.
        if (!timeframe) {
            if (QJSEngine *engine = qjsEngine(this))
                engine->throwError(QStringLiteral("AccDistTimeframes.options: %1 is no period").arg(value.toString()));
            return {};
        }
        timeframes.append(*timeframe);
    }
    QVariantList options;
    for (AccDistTimeframe timeframe : timeframes) {
        options.append(QVariantMap {{QStringLiteral("value"), static_cast<int>(timeframe)},
            {QStringLiteral("label"), accdisttimeframe::label(timeframe)}});
    }
    return options;
}

QString AccDistTimeframes::label(int value) const
{
    const auto timeframe = timeframeOf(value);
    if (!timeframe) {
        if (QJSEngine *engine = qjsEngine(this))
            engine->throwError(QStringLiteral("AccDistTimeframes.label: %1 is no period").arg(value));
        return {};
    }
    return accdisttimeframe::label(*timeframe);
}

} // namespace tessaron

#include "moc_accdisttimeframes.cpp"
