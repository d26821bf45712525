/*
 * Holds the rules of a news item: which publisher a text stands for, how its age is worded, and
 * where a notification about it opens. One table, sourceRows, carries each publisher's wire text,
 * label and colour, and the newssource functions all read from it except the filter list. The
 * model's labels build on those functions, and the push path goes from routeFromRaw() to
 * NewsDeepLinkTarget::resolve(). Nothing here reads the clock; callers pass the current time in.
 */
#include "features/news/newsmodel.h"

#include "core/base/markuptext.h"
#include "core/time/markettime.h"

#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace tessaron {

namespace {

struct SourceRow {
    NewsSource source;
    const char *wire;
    const char *label;
    QRgb color;
};

// A new publisher needs a row here as well as its enum value. The unknown row must stay last,
// because rowOf() falls back to the last one. Labels may hold any UTF-8 text; colours are opaque,
// with the alpha in the top byte.
const SourceRow sourceRows[] = {
    {NewsSource::nepse, "nepse", "NEPSE", 0xFF2563EB},
    {NewsSource::nepalipaisa, "nepalipaisa", "NepaliPaisa", 0xFF009E72},
    {NewsSource::merolagani, "merolagani", "Merolagani", 0xFFEDAA4F},
    {NewsSource::sharesansar, "sharesansar", "ShareSansar", 0xFFF88122},
    {NewsSource::arthasansar, "arthasansar", "Arthasansar", 0xFF8B5CF6},
    {NewsSource::kchakhabar, "kchakhabar", "KcHaKhabar", 0xFFEF4444},
    {NewsSource::bajarkochirfar, "bajarkochirfar", "बजारको चिरफार", 0xFF0891B2},
    {NewsSource::unknown, "", "News", 0xFF6366F1},
};

const SourceRow &rowOf(NewsSource source)
{
    for (const SourceRow &row : sourceRows) {
        if (row.source == source)
            return row;
    }
    return sourceRows[std::size(sourceRows) - 1];
}

// Halves away from zero.
qint64 rounded(double value)
{
    return qint64(std::round(value));
}

QJsonValue optionalJson(const std::optional<QString> &value)
{
    // The key stays in the object with a null value, so an absent field can be told from an empty
    // text.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString optionalDebug(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

} // namespace

namespace newssource {

QString wire(NewsSource source)
{
    return QString::fromUtf8(rowOf(source).wire);
}

QString label(NewsSource source)
{
    return QString::fromUtf8(rowOf(source).label);
}

QColor color(NewsSource source)
{
    return QColor::fromRgba(rowOf(source).color);
}

NewsSource fromRaw(const std::optional<QString> &raw)
{
    if (!raw || raw->isEmpty())
        return NewsSource::unknown;
    const QString lower = raw->toLower();
    for (const SourceRow &row : sourceRows) {
        // Only the incoming text is lowered, so a wire text with a capital in the table would
        // never match.
        if (row.source != NewsSource::unknown && lower == QLatin1String(row.wire))
            return row.source;
    }
    return NewsSource::unknown;
}

QString labelFor(NewsSource kind, const std::optional<QString> &raw)
{
    if (kind != NewsSource::unknown)
        return label(kind);
    if (!raw || raw->isEmpty())
        return QStringLiteral("News");
    // For example, "myPAPER daily" becomes "Mypaper daily".
    return raw->left(1).toUpper() + raw->mid(1).toLower();
}

QList<NewsSource> filterChoices()
{
    // Written out by hand in display order. kchakhabar has a row and can be watched, but it is not
    // offered here.
    return {NewsSource::nepse, NewsSource::nepalipaisa, NewsSource::bajarkochirfar, NewsSource::merolagani,
        NewsSource::sharesansar, NewsSource::arthasansar};
}

std::optional<NewsSource> fromWire(const QString &text)
{
    for (const SourceRow &row : sourceRows) {
        // Skipping unknown matters because its wire text is empty: otherwise an empty text would
        // return a source instead of nullopt. Unlike fromRaw(), this compares the case too.
        if (row.source != NewsSource::unknown && text == QLatin1String(row.wire))
            return row.source;
    }
    return std::nullopt;
}

} // namespace newssource

QString NewsModel::relativeTime(const QDateTime &now) const
{
    if (publishedAt > now)
        return QStringLiteral("just now");
    // Kept as fractions, so the limits below apply to the exact age and rounding happens only in
    // the text. Each test relies on the ones above it having failed, so their order must stay.
    const double s = double(publishedAt.msecsTo(now)) / 1000.0;
    const double m = s / 60, h = m / 60, d = h / 24, y = d / 365;
    if (s < 45)
        return QStringLiteral("now");
    if (s < 90)
        return QStringLiteral("1m");
    // 100 seconds is 1.67 minutes and gives "2m"; 44 minutes 40 seconds rounds up to "45m", just
    // under the limit.
    if (m < 45)
        return QString::number(rounded(m)) + QLatin1Char('m');
    if (m < 90)
        return QStringLiteral("~1h");
    // Starts at 90 minutes, where 1.5 rounds to 2, so "1h" never appears beside "~1h".
    if (h < 24)
        return QString::number(rounded(h)) + QLatin1Char('h');
    if (h < 48)
        return QStringLiteral("~1d");
    if (d < 30)
        return QString::number(rounded(d)) + QLatin1Char('d');
    if (d < 60)
        return QStringLiteral("~1mo");
    // Months count as 30 days: 60 days give "2mo" and 364 days give "12mo".
    if (d < 365)
        return QString::number(rounded(d / 30)) + QStringLiteral("mo");
    if (y < 2)
        return QStringLiteral("~1y");
    return QString::number(rounded(y)) + QLatin1Char('y');
}

QString NewsModel::detailTimeLabel(const QDateTime &now) const
{
    if (hasApproximateTime())
        return relativeTime(now);
    // The C locale keeps month names and AM/PM in English whatever the system's language. 15:05 in
    // Nepal reads "03:05 PM".
    return QLocale::c().toString(MarketTime::toNepal(publishedAt), QStringLiteral("MMM dd, yyyy • hh:mm AP"));
}

QJsonObject NewsModel::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("description"), description},
        {QStringLiteral("publishedAt"), publishedAt.toString(Qt::ISODateWithMs)},
        {QStringLiteral("symbol"), optionalJson(symbol)}, {QStringLiteral("url"), optionalJson(url)},
        {QStringLiteral("imageUrl"), optionalJson(imageUrl)}, {QStringLiteral("source"), optionalJson(source)},
        {QStringLiteral("author"), optionalJson(author)}, {QStringLiteral("content"), optionalJson(content)}};
}

QString NewsModel::debugText() const
{
    return QStringLiteral("NewsModel(id: %1, title: %2, description: %3, publishedAt: %4, symbol: %5, url: %6, "
                          "imageUrl: %7, source: %8, author: %9, content: %10)")
        .arg(id, title, description, publishedAt.toString(Qt::ISODateWithMs), optionalDebug(symbol), optionalDebug(url),
            optionalDebug(imageUrl), optionalDebug(source), optionalDebug(author))
        .arg(optionalDebug(content));
}

namespace newsdeeplink {

NewsDeepLinkRoute routeFromRaw(const std::optional<QString> &raw)
{
    // Case counts: "WebView" or a missing route means the detail sheet.
    return raw && *raw == QLatin1String("webview") ? NewsDeepLinkRoute::webview : NewsDeepLinkRoute::detail;
}

} // namespace newsdeeplink

NewsDeepLinkTarget NewsDeepLinkTarget::resolve(const QString &body, const QString &id,
    const std::optional<QDateTime> &publishedAt, NewsDeepLinkRoute route, const std::optional<QString> &source,
    const std::optional<QString> &symbol, const QString &title, const std::optional<QString> &url, const QDateTime &now)
{
    NewsModel news;
    news.id = id;
    news.title = title.isEmpty() ? QStringLiteral("News") : title;
    news.description = body;
    news.publishedAt = publishedAt ? *publishedAt : now.toUTC();
    news.symbol = symbol;
    news.url = url;
    news.source = source;
    // A blank link rules out the web reader but is still stored in the item unchanged.
    const bool link = url && !url->trimmed().isEmpty();
    return {news, link && route == NewsDeepLinkRoute::webview};
}

QString NewsModel::bodyText() const
{
    // Worked out on each call; the description itself keeps its markup.
    return plainTextOf(description);
}

} // namespace tessaron

#include "moc_newsmodel.cpp"
