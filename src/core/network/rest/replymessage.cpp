#include "core/network/rest/replymessage.h"

#include "core/base/markuptext.h"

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
    } else if (rule.textBody && plainTextOf(body.toString()) == body.toString()) {
        // A gateway's error page is markup, not a sentence; the caller's own
        // sentence for the status reads better than its tags.
        said = body;
    }
    if (!said.isString() || said.toString().trimmed().isEmpty())
        return std::nullopt;
    return rule.sentence(said.toString());
}

} // namespace tessaron
