/*
 * Reads inbox notifications and pages from JSON and writes single notifications back. A required
 * field throws when absent or of the wrong type, while an optional one treats absent and null
 * alike as no value. Errors inside a page are rethrown with the position of the entry, and the
 * caller never receives a half-read object.
 */
#include "features/desk_notifications/appnotification.h"

#include "market/models/jsonreaderror.h"

#include <QJsonArray>

namespace tessaron {

namespace {

QString requiredText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // A null is present but not a string, so it is reported as "not a text" and not as "missing".
    // An empty string passes.
    if (!value.isString())
        throw JsonReadError(key, value.isUndefined() ? QStringLiteral("missing") : QStringLiteral("not a text"));
    return value.toString();
}

std::optional<QString> optionalText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw JsonReadError(key, QStringLiteral("not a text"));
    return value.toString();
}

QDateTime instant(const QString &text, const QString &key)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // The message quotes at most 40 characters, so a long bad value cannot swell it.
    if (!time.isValid())
        throw JsonReadError(key, QStringLiteral("not an ISO-8601 time: \"%1\"").arg(text.left(40)));
    return time;
}

QJsonValue optionalJson(const std::optional<QString> &text)
{
    // Writes an explicit null where there is no value, which optionalText reads back as no value.
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

AppNotification AppNotification::fromJson(const QJsonObject &json)
{
    AppNotification n;
    n.id = requiredText(json, QStringLiteral("id"));
    n.title = requiredText(json, QStringLiteral("title"));
    n.body = requiredText(json, QStringLiteral("body"));
    n.type = requiredText(json, QStringLiteral("type"));
    const QJsonValue data = json.value(QStringLiteral("data"));
    // Absent or null leaves the object empty; any other type, such as a list, throws.
    if (data.isObject())
        n.data = data.toObject();
    else if (!data.isUndefined() && !data.isNull())
        throw JsonReadError(QStringLiteral("data"), QStringLiteral("not an object"));
    n.topic = optionalText(json, QStringLiteral("topic"));
    n.userId = optionalText(json, QStringLiteral("userId"));
    // No value leaves readAt unset. An empty text is a value, however, and fails as a malformed
    // time.
    if (const auto readAt = optionalText(json, QStringLiteral("readAt")))
        n.readAt = instant(*readAt, QStringLiteral("readAt"));
    n.createdAt = instant(requiredText(json, QStringLiteral("createdAt")), QStringLiteral("createdAt"));
    return n;
}

QJsonObject AppNotification::toJson() const
{
    // Every key is written, and times keep their milliseconds, so fromJson can read the result
    // back.
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("body"), body},
        {QStringLiteral("type"), type}, {QStringLiteral("data"), data}, {QStringLiteral("topic"), optionalJson(topic)},
        {QStringLiteral("userId"), optionalJson(userId)},
        {QStringLiteral("readAt"),
            readAt ? QJsonValue(readAt->toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("createdAt"), createdAt.toString(Qt::ISODateWithMs)}};
}

NotificationPage NotificationPage::fromJson(const QJsonObject &json)
{
    NotificationPage page;
    const QJsonValue items = json.value(QStringLiteral("items"));
    // An absent or null list gives a page without items, not an error.
    if (!items.isUndefined() && !items.isNull()) {
        if (!items.isArray())
            throw JsonReadError(QStringLiteral("items"), QStringLiteral("not a list"));
        const QJsonArray list = items.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("items[%1]").arg(i);
            if (!list.at(i).isObject())
                throw JsonReadError(where, QStringLiteral("not an object"));
            try {
                page.items.append(AppNotification::fromJson(list.at(i).toObject()));
            } catch (const JsonReadError &error) {
                // Adds the position on the way out, so a bad title in the third entry is reported
                // along with items[2].
                throw error.within(where);
            }
        }
    }
    page.nextCursor = optionalText(json, QStringLiteral("nextCursor"));
    return page;
}

} // namespace tessaron
