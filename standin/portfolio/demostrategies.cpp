/*
 * Builds two sample strategies as plain JSON documents and writes them below one user's path in
 * the document store. demoStrategies dates them back from the time it is given; seedDemoStrategies
 * turns each into a typed write and commits it alone, passing over ids the store already holds.
 */
#include "standin/portfolio/demostrategies.h"

#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"

#include <QJsonArray>

namespace tessaron::standin {

namespace {

QJsonObject rule(const char *kind, const char *option)
{
    return {{QStringLiteral("kind"), QLatin1String(kind)}, {QStringLiteral("option"), QLatin1String(option)}};
}

QString nepalWallTime(const QDateTime &time)
{
    // The offset comes to 20700 seconds, so 06:00 UTC becomes 11:45. The pattern has no zone part,
    // so a reader of the text must know the offset.
    return time.toOffsetFromUtc(5 * 3600 + 45 * 60).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

DemoStrategy strategy(const char *id, const char *name, QJsonArray rules, qint64 color, const QDateTime &created)
{
    return {QLatin1String(id),
        {{QStringLiteral("name"), QLatin1String(name)}, {QStringLiteral("rules"), rules},
            {QStringLiteral("color"), color}, {QStringLiteral("createdAt"), nepalWallTime(created)}}};
}

} // namespace

QList<DemoStrategy> demoStrategies(const QDateTime &now)
{
    QJsonObject peBelow = rule("pe", "pe_below");
    peBelow.insert(QStringLiteral("value"), 25);
    return {strategy("demo-strategy-momentum", "Momentum with trend",
                {rule("rsi", "bullish_zone"), rule("macd", "bullish")}, 0xFF00C896, now.addSecs(-3600)),
        strategy("demo-strategy-value", "Value on the rise", {peBelow, rule("ma", "bullish_9_20")}, 0xFF5CB8FF,
            now.addDays(-3))};
}

bool seedDemoStrategies(
    DocumentStore &store, const QString &databaseRoot, const QString &uid, const QList<DemoStrategy> &strategies)
{
    for (const DemoStrategy &strategy : strategies) {
        QString error;
        const auto resource
            = ResourcePath::fromRelative(QStringLiteral("users/%1/strategies/%2").arg(uid, strategy.id), &error);
        if (!resource)
            return false;
        // A document that exists is left as it is, so a run after a failed one adds just what is
        // still missing.
        if (store.document(*resource))
            continue;
        WriteOp op;
        op.path = *resource;
        op.fields = ValueCodec::fieldsFromPlain(strategy.fields);
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
