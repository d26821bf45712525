#include "standin/core/request.h"

#include <QJsonDocument>
#include <QUrl>

namespace tessaron::standin {

namespace {

QString decodeComponent(QByteArray text)
{
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

} // namespace

FormItems parseFormEncoded(const QByteArray &text)
{
    FormItems items;
    for (const QByteArray &pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            items.append({decodeComponent(pair), QString()});
        else
            items.append({decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1))});
    }
    return items;
}

QString formValue(const FormItems &items, const QString &name, const QString &fallback)
{
    for (const auto &[key, value] : items) {
        if (key == name)
            return value;
    }
    return fallback;
}

QString Request::queryValue(const QString &name, const QString &fallback) const
{
    return formValue(query, name, fallback);
}

QStringList Request::queryValues(const QString &name) const
{
    QStringList values;
    for (const auto &[key, value] : query) {
        if (key == name)
            values.append(value);
    }
    return values;
}

bool Request::hasQuery(const QString &name) const
{
    return std::any_of(query.cbegin(), query.cend(), [&](const auto &item) { return item.first == name; });
}

std::optional<QJsonObject> Request::jsonObject() const
{
    if (body.trimmed().isEmpty())
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace tessaron::standin
