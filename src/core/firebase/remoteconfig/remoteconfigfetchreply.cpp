#include "core/firebase/remoteconfig/remoteconfigfetchreply.h"

#include "core/firebase/firebaseexception.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron {

namespace {

FirebaseException malformed(const QString &why)
{
    return FirebaseException(QStringLiteral("firebase_remote_config"), QStringLiteral("internal"),
        QStringLiteral("Malformed fetch reply: ") + why);
}

QString entryText(const QString &key, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String: return value.toString();
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QString::number(value.toDouble(), 'g', 17);
    default: throw malformed(QStringLiteral("the value of \"%1\" is not a text").arg(key));
    }
}

} // namespace

RemoteConfigFetchReply RemoteConfigFetchReply::parse(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw malformed(QStringLiteral("not JSON"));
    if (!document.isObject())
        throw malformed(QStringLiteral("not an object"));
    const QJsonObject object = document.object();

    RemoteConfigFetchReply reply;
    const QJsonValue state = object.value(QLatin1String("state"));
    if (!state.isUndefined() && !state.isString())
        throw malformed(QStringLiteral("the state is not a text"));
    const QString stateText = state.toString();
    if (stateText == QLatin1String("NO_CHANGE"))
        reply.state = State::NoChange;
    else if (stateText == QLatin1String("NO_TEMPLATE") || stateText == QLatin1String("EMPTY_CONFIG"))
        reply.state = State::NoTemplate;

    const QJsonValue entries = object.value(QLatin1String("entries"));
    if (entries.isUndefined() || entries.isNull())
        return reply;
    if (!entries.isObject())
        throw malformed(QStringLiteral("the entries are not an object"));
    const QJsonObject map = entries.toObject();
    for (auto it = map.begin(); it != map.end(); ++it)
        reply.entries.insert(it.key(), entryText(it.key(), it.value()));
    if (reply.state == State::NoTemplate)
        reply.entries.clear();
    return reply;
}

} // namespace tessaron
