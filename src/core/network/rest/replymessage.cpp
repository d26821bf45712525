/*
 * Finds the readable text in a failed reply's body. replyMessage picks one string and maps it
 * through the rule's codes; replyBodyText quotes objects and arrays whole and sends plain text
 * through replyMessage with no codes.
 */
#include "core/network/rest/replymessage.h"

#include "core/base/markuptext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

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
        // For {"message": null, "error": "x"} the default rule gives "x"; with messageHidesError
        // the null is picked and the result is empty.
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

QString replyBodyText(const QByteArray &body, const QJsonValue &data)
{
    if (data.isObject() || data.isArray()) {
        // The raw bytes keep the server's key order and spacing, which writing the object again
        // would lose.
        if (!body.isEmpty())
            return QString::fromUtf8(body);
        const QJsonDocument document = data.isObject() ? QJsonDocument(data.toObject()) : QJsonDocument(data.toArray());
        return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    }
    const QJsonValue text = body.isEmpty() ? data : QJsonValue(QString::fromUtf8(body));
    // Only `data` can be a number or bool, as a raw body was just made a string.
    if (text.isDouble() || text.isBool())
        return text.toVariant().toString();
    return replyMessage(text, {.codes = {}, .keepBlanks = true}).value_or(QString());
}

} // namespace tessaron
