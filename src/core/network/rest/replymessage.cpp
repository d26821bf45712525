#include "core/network/rest/replymessage.h"

#include <QJsonObject>
#include <QJsonValue>

namespace tessaron {

QString ReplyMessageRule::sentence(const QString &text) const
{
    const QString code = text.trimmed();
    return codes.value(code, keepBlanks ? text : code);
}

std::optional<QString> replyMessage(const QJsonValue &body, const ReplyMessageRule &rule)
{
    QJsonValue said;
    if (body.isObject()) {
        const QJsonObject object = body.toObject();
        const QJsonValue message = object.value(QLatin1String("message"));
        const bool hides
            = rule.messageHidesError ? !message.isUndefined() : !message.isUndefined() && !message.isNull();
        said = hides ? message : object.value(QLatin1String("error"));
    } else if (rule.textBody) {
        said = body;
    }
    if (!said.isString() || said.toString().trimmed().isEmpty())
        return std::nullopt;
    return rule.sentence(said.toString());
}

} // namespace tessaron
