/*
 * Requests one page of news over REST and turns its JSON into NewsModel items and a cursor for the
 * page after it. getNews builds the query, waits for the reply and refuses a bad one; parse then
 * walks the body and hands each object entry to item, which reads the fields through the text
 * helpers. A field of the wrong type throws NewsFormatError up through parse and out of the
 * awaited task, so one bad item costs the page.
 */
#include "features/news/newsrepository.h"

#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tessaron {

namespace {

// Missing and null both give nullopt, while an empty string is a value and comes back as one; a
// number or any other type throws.
std::optional<QString> optionalText(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw NewsFormatError("News: \"" + key.toString().toStdString() + "\" is not text");
    return value.toString();
}

QString requiredText(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        throw NewsFormatError("News: \"" + key.toString().toStdString() + "\" is missing or not text");
    return value.toString();
}

QDateTime strictTime(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        throw NewsFormatError("News: \"publishedAt\" is not an ISO-8601 time");
    return time;
}

} // namespace

namespace newsreply {

NewsModel item(const QJsonObject &object)
{
    NewsModel news;
    news.id = requiredText(object, u"id");
    news.title = optionalText(object, u"title").value_or(QString());
    news.description = optionalText(object, u"body").value_or(QString());
    news.publishedAt = strictTime(requiredText(object, u"publishedAt"));
    news.symbol = optionalText(object, u"symbol");
    news.url = optionalText(object, u"url");
    news.imageUrl = optionalText(object, u"imageUrl");
    news.author = optionalText(object, u"author");
    // The default replaces only a missing or null source; an empty string from the server stays
    // empty.
    news.source = optionalText(object, u"source").value_or(QStringLiteral("NEPSE"));
    return news;
}

NewsListResult parse(const QJsonValue &body)
{
    NewsListResult result;
    if (!body.isObject())
        return result;
    const QJsonObject object = body.toObject();
    const QJsonValue items = object.value(u"items");
    if (items.isArray()) {
        const QJsonArray list = items.toArray();
        result.items.reserve(list.size());
        // Entries that are not objects are skipped, but an object that item cannot read throws and
        // drops the ones already parsed.
        for (const QJsonValue &entry : list) {
            if (entry.isObject())
                result.items.append(item(entry.toObject()));
        }
    } else if (!items.isUndefined() && !items.isNull()) {
        throw NewsFormatError("News: \"items\" is not a list");
    }
    // An empty string still counts as a cursor; missing or null leaves nextCursor unset.
    const QJsonValue cursor = object.value(u"nextCursor");
    if (cursor.isString())
        result.nextCursor = cursor.toString();
    else if (!cursor.isUndefined() && !cursor.isNull())
        throw NewsFormatError("News: \"nextCursor\" is not text");
    return result;
}

} // namespace newsreply

// The filters are taken by value so that they live in the coroutine's frame across the wait. Each
// is sent only when set, and one set to an empty string is still sent.
QCoro::Task<NewsListResult> NewsRepository::getNews(
    int limit, std::optional<QString> cursor, std::optional<QString> symbol, std::optional<QString> source)
{
    RestQuery query {{QStringLiteral("limit"), QString::number(limit)}};
    if (cursor)
        query.append({QStringLiteral("cursor"), *cursor});
    if (symbol)
        query.append({QStringLiteral("symbol"), *symbol});
    if (source)
        query.append({QStringLiteral("source"), *source});
    QCoro::Task<RestResponse> call = m_client->get(QStringLiteral("/api/news"), std::move(query));
    const RestResponse response = co_await std::move(call);
    // A refused page is a failed read: an empty one would end the feed as if
    // there were no more news.
    if (response.statusCode != 200 || !response.data.isObject())
        throw AppException::fromStatusCode(response.statusCode);
    co_return newsreply::parse(response.data);
}

} // namespace tessaron
