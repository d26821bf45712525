/*
 * Builds a news feed from the market's index days and company events and answers queries on it.
 * buildNewsFeed gathers the items of the window, drops those still ahead of now and sorts the rest
 * newest first; newsFeedPage and newsTitlesOf walk that list and rely on its order. Sources,
 * links, pictures and the times of company items come from a hash of the item's id, so a rebuilt
 * feed gives an item the same details and an earlier cursor still matches while its item is in the
 * window.
 */
#include "standin/news/newsfeed.h"

#include "standin/core/apiroutes.h"
#include "standin/market/companyevents.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// 5 hours 45 minutes: 5 * 3600 + 45 * 60 = 20700.
constexpr int NepalOffsetSeconds = 20700;
constexpr int FeedDays = 92;

// Publishers as they spell themselves, mixed case and one unknown; an empty
// entry leaves the source out.
const char *const Spellings[] = {"NEPSE", "ShareSansar", "merolagani", "NepaliPaisa", "arthasansar", "sharesansar",
    "Bizmandu", "bajarkochirfar", "SHARESANSAR", "Merolagani", "nepse", "", "KcHaKhabar", "nepalipaisa"};

// The wall time is read as if it were UTC and then moved back by the offset: 15:10 in Nepal
// becomes 09:25 UTC.
QDateTime utcOfNepal(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::UTC).addSecs(-NepalOffsetSeconds);
}

// The opposite shift. The day turns at 18:15 UTC, so 20:00 UTC already belongs to the next Nepal
// day.
QDate nepalDayOf(const QDateTime &instant)
{
    return instant.toUTC().addSecs(NepalOffsetSeconds).date();
}

std::optional<QString> spelling(std::uint64_t n)
{
    const char *text = Spellings[n % std::size(Spellings)];
    if (!*text)
        return std::nullopt;
    return QString::fromLatin1(text);
}

// Gives the size without a sign, since the callers put the direction into words: -1.25 becomes
// 1.25% behind "slips" or "falls".
QString signedPercent(double percent)
{
    return QString::number(std::abs(percent), 'f', 2) + QLatin1Char('%');
}

QString grouped(double value)
{
    return QLocale(QLocale::English, QLocale::India).toString(value, 'f', 2);
}

// Packs the first 8 bytes of the SHA-1 digest, highest byte first. The value has to be the same in
// every run, which qHash with its changing seed does not promise; another hash here would change
// the sources, pictures and times of existing items.
std::uint64_t hashOf(const QString &text)
{
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    std::uint64_t value = 0;
    // The cast stops a byte of 0x80 or more from being sign-extended over the higher bits where
    // char is signed.
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | std::uint8_t(digest[i]);
    return value;
}

// Most items link their article, a third have a picture, one in twenty a
// picture address the app must not load.
void decorate(FeedItem &item)
{
    // Everything below follows from the id, so it must be set before the call. With h = 41 the
    // item links its article (41 % 7 = 6), has no drawn picture (41 % 3 = 2), gets the other
    // address (41 % 20 = 1) and no author (41 % 4 = 1).
    const std::uint64_t h = hashOf(item.id);
    item.source = spelling(h % 1009);
    item.article = h % 7 != 0;
    item.picture = h % 3 == 0;
    if (!item.picture && h % 20 == 1)
        item.otherPicture = QStringLiteral("file:///etc/hostname");
    item.author = h % 4 == 0 ? QStringLiteral("Market desk") : QString();
}

void addMarketMoves(MarketService &market, const QDate &first, std::vector<FeedItem> &feed)
{
    MarketData &data = market.data();
    const std::vector<QDate> &days = data.days();
    const std::vector<IndexSeries> &indices = data.indices();
    const IndexSeries *headline = nullptr;
    for (const IndexSeries &series : indices) {
        if (series.headline) {
            headline = &series;
            break;
        }
    }
    // Without a headline series there are no sector items either, because its closes bound the
    // loop below.
    if (!headline)
        return;
    // Starts at 1 because a day is compared with the one before it. Days and closes share the
    // index d, and the loop ends with the shorter of the two.
    for (std::size_t d = 1; d < days.size() && d < headline->close.size(); ++d) {
        if (days[d] < first)
            continue;
        const QString dayKey = days[d].toString(Qt::ISODate);
        const double before = headline->close[d - 1], after = headline->close[d];
        // A previous close of zero or less counts as no change instead of dividing by it, and no
        // change is worded as a gain. From 2000 to 1970 the change is -1.5, so the title says
        // "slips 1.50%".
        const double change = before > 0 ? (after - before) / before * 100 : 0;
        FeedItem index;
        index.id = QStringLiteral("index-") + dayKey;
        index.title = QStringLiteral("NEPSE index %1 %2 to close at %3")
                          .arg(change >= 0 ? QStringLiteral("gains") : QStringLiteral("slips"), signedPercent(change),
                              grouped(after));
        index.body
            = QStringLiteral("The %1 closed at %2, %3 points %4 the previous session, on a turnover of "
                             "Rs %5.")
                  .arg(headline->name, grouped(after), grouped(std::abs(after - before)),
                      change >= 0 ? QStringLiteral("above") : QStringLiteral("below"), grouped(headline->turnover[d]));
        index.publishedAt = utcOfNepal(days[d], QTime(15, 10));
        decorate(index);
        feed.push_back(index);

        const IndexSeries *best = nullptr;
        double bestChange = 0;
        // Looks for the largest move in either direction, so -3 % beats +2 %; on a tie the earlier
        // series stays. Series that do not reach this day, or have no positive close before it,
        // are passed over.
        for (const IndexSeries &series : indices) {
            if (series.headline || d >= series.close.size() || series.close[d - 1] <= 0)
                continue;
            const double moved = (series.close[d] - series.close[d - 1]) / series.close[d - 1] * 100;
            if (!best || std::abs(moved) > std::abs(bestChange)) {
                best = &series;
                bestChange = moved;
            }
        }
        // Gives up the sector item alone; the day's index item is already in the feed.
        if (!best)
            continue;
        FeedItem sector;
        sector.id = QStringLiteral("sector-") + dayKey;
        sector.title = QStringLiteral("%1 %2 %3, the day's biggest sector move")
                           .arg(best->name, bestChange >= 0 ? QStringLiteral("rises") : QStringLiteral("falls"),
                               signedPercent(bestChange));
        sector.body = QStringLiteral("<p><b>%1</b> closed at %2.</p><p>Other sectors moved less.</p>")
                          .arg(best->name, grouped(best->close[d]));
        // Fifteen minutes after the index item, so the sector item stands above it in the
        // newest-first feed.
        sector.publishedAt = utcOfNepal(days[d], QTime(15, 25));
        decorate(sector);
        feed.push_back(sector);
    }
}

void addCompanyEvents(MarketService &market, const QDate &first, std::vector<FeedItem> &feed)
{
    const auto &securities = market.data().universe().securities();
    for (std::size_t s = 0; s < securities.size(); ++s) {
        const Security &company = securities[s];
        int n = 0;
        for (const CompanyEvent &event : companyEvents(market, int(s))) {
            // Counted before the date test, so the number in the id is the event's place among all
            // the company's events. Counting just the kept ones would renumber ids as old events
            // leave the window, and break links and cursors.
            ++n;
            if (event.date < first)
                continue;
            FeedItem item;
            item.id = QStringLiteral("%1-%2-%3").arg(company.symbol, event.date.toString(Qt::ISODate)).arg(n);
            item.title = event.headline;
            item.body = event.body;
            item.symbol = company.symbol;
            const std::uint64_t h = hashOf(item.id);
            // Spreads company items over 10:00 to 15:59 Nepal time: h = 100 gives hour 10 + 4 and
            // minute 100 / 7 = 14, so 14:14.
            item.publishedAt = utcOfNepal(event.date, QTime(10 + int(h % 6), int(h / 7 % 60)));
            decorate(item);
            feed.push_back(item);
        }
    }
}

// Joins time and id to name one place in the feed. The URL alphabet without padding can stand in a
// query string unescaped. newsFeedPage compares cursors as whole texts and does not decode them.
QString cursorOf(const FeedItem &item)
{
    const QByteArray text = QByteArray::number(item.publishedAt.toMSecsSinceEpoch()) + '_' + item.id.toUtf8();
    return QString::fromLatin1(text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Expects the upper-case symbol and lower-case source that newsFeedQuery prepares. Index and
// sector items have no symbol, so a symbol filter drops them; an item without a source fails every
// source filter.
bool passes(const FeedItem &item, const NewsFeedQuery &query)
{
    if (query.symbol && item.symbol != *query.symbol)
        return false;
    if (query.source && (!item.source || item.source->toLower() != *query.source))
        return false;
    return true;
}

// Missing values are sent as null, except the source, whose key is left out. The article and
// picture paths must agree with the routes in newsroutes.cpp, which look the item up by the same
// id.
QJsonObject itemJson(const FeedItem &item, const QUrl &base)
{
    const QString root = base.toString(QUrl::StripTrailingSlash);
    QJsonObject json {{QStringLiteral("id"), item.id}, {QStringLiteral("title"), item.title},
        {QStringLiteral("body"), item.body},
        {QStringLiteral("publishedAt"), item.publishedAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("symbol"), item.symbol.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(item.symbol)},
        {QStringLiteral("url"),
            item.article ? QJsonValue(root + QStringLiteral("/news/article/") + item.id)
                         : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("imageUrl"),
            item.picture                       ? QJsonValue(root + QStringLiteral("/news/picture/") + item.id + ".png")
                : !item.otherPicture.isEmpty() ? QJsonValue(item.otherPicture)
                                               : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("author"), item.author.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(item.author)}};
    if (item.source)
        json.insert(QStringLiteral("source"), *item.source);
    return json;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

std::vector<FeedItem> buildNewsFeed(MarketService &market, const QDateTime &now)
{
    const QDate first = nepalDayOf(now).addDays(-FeedDays);
    std::vector<FeedItem> feed;
    addMarketMoves(market, first, feed);
    addCompanyEvents(market, first, feed);
    // Items carry set times that may still lie ahead: at 15:15 in Nepal a 15:10 index item of that
    // day stays, while the 15:25 sector item waits for a later build.
    std::erase_if(feed, [&](const FeedItem &item) { return item.publishedAt > now; });
    // The id settles equal times, so the order is the same in each build. std::sort alone leaves
    // ties in no fixed order, and paging could then skip or repeat items.
    std::sort(feed.begin(), feed.end(), [](const FeedItem &a, const FeedItem &b) {
        if (a.publishedAt != b.publishedAt)
            return a.publishedAt > b.publishedAt;
        return a.id > b.id;
    });
    return feed;
}

NewsFeedQuery newsFeedQuery(const QString &limit, const std::optional<QString> &cursor,
    const std::optional<QString> &symbol, const std::optional<QString> &source, const QStringList &listed)
{
    NewsFeedQuery query;
    // A null limit stands for a parameter that was not given and keeps the default; an empty text
    // that is not null fails toInt and is refused.
    if (!limit.isNull()) {
        bool ok = false;
        query.limit = limit.toInt(&ok);
        if (!ok || query.limit < 1 || query.limit > 100)
            throw ApiError(400, QStringLiteral("invalid_limit"));
    }
    query.cursor = cursor;
    if (symbol) {
        const QString upper = symbol->trimmed().toUpper();
        if (upper.isEmpty() || !listed.contains(upper))
            throw ApiError(400, QStringLiteral("invalid_symbol"));
        query.symbol = upper;
    }
    if (source) {
        const QString lower = source->trimmed().toLower();
        if (lower.isEmpty())
            throw ApiError(400, QStringLiteral("invalid_source"));
        query.source = lower;
    }
    return query;
}

QJsonObject newsFeedPage(const std::vector<FeedItem> &feed, const NewsFeedQuery &query, const QUrl &base)
{
    std::vector<const FeedItem *> shown;
    for (const FeedItem &item : feed) {
        if (passes(item, query))
            shown.push_back(&item);
    }
    std::size_t start = 0;
    if (query.cursor) {
        // Searches the filtered list, so a cursor whose item has left the window or does not pass
        // the present filters is refused, rather than starting again at the top.
        const auto at = std::find_if(
            shown.begin(), shown.end(), [&](const FeedItem *item) { return cursorOf(*item) == *query.cursor; });
        if (at == shown.end())
            throw ApiError(400, QStringLiteral("invalid_cursor"));
        start = std::size_t(at - shown.begin()) + 1;
    }
    QJsonArray items;
    std::size_t end = std::min(shown.size(), start + std::size_t(query.limit));
    for (std::size_t i = start; i < end; ++i)
        items.append(itemJson(*shown[i], base));
    // With 45 matches and a limit of 20 the pages hold 0-19, 20-39 and 40-44. The first two give
    // the cursor of their last item; the third reaches the end and gives null.
    const QJsonValue next
        = end < shown.size() && end > start ? QJsonValue(cursorOf(*shown[end - 1])) : QJsonValue(QJsonValue::Null);
    return {{QStringLiteral("items"), items}, {QStringLiteral("nextCursor"), next}};
}

QStringList newsTitlesOf(const std::vector<FeedItem> &feed, const QDate &nepalDay)
{
    // A quiet day is topped up from the days before it, so a digest always
    // has headlines to name.
    constexpr qsizetype Fewest = 6;
    std::optional<QDate> day;
    QStringList titles;
    for (const FeedItem &item : feed) {
        const QDate itemDay = nepalDayOf(item.publishedAt);
        if (itemDay > nepalDay)
            continue;
        if (!day)
            day = itemDay;
        // Needs the feed newest first. The chosen day is taken whole, even past six titles; older
        // days just fill the gap. With 2 titles on that day, 4 older ones follow and the next item
        // ends the loop.
        if (itemDay != *day && titles.size() >= Fewest)
            break;
        titles.append(item.title);
    }
    return titles;
}

QByteArray articlePage(const FeedItem &item)
{
    // Title and date are escaped, while the body goes in as HTML because some items carry tags.
    // One arg call with all three values replaces in a single pass, so a "%2" inside a title is
    // left alone.
    const QString html = QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                                        "<meta name=\"viewport\" content=\"width=device-width\"></head>"
                                        "<body style=\"font-family:sans-serif;max-width:720px;margin:24px auto;"
                                        "padding:0 16px\"><h1>%1</h1><p><i>%2</i></p>%3</body></html>")
                             .arg(escaped(item.title), escaped(item.publishedAt.toString(Qt::ISODate)), item.body);
    return html.toUtf8();
}

QByteArray pictureOf(const FeedItem &item)
{
    // A diagonal blend of two colours of the item, with a few bars like a chart.
    const std::uint64_t h = hashOf(item.id);
    // The two hues use different parts of the hash: h = 500 gives 500 % 360 = 140 and (1 + 180) %
    // 360 = 181.
    const QColor from = QColor::fromHsv(int(h % 360), 170, 150);
    const QColor to = QColor::fromHsv(int((h / 360 + 180) % 360), 200, 60);
    QImage image(480, 270, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Runs from 0 at the top left to just under 1 at the bottom right. This pass sets
            // every pixel of the uninitialised image, so it must come before the bars.
            const double t = (double(x) / image.width() + double(y) / image.height()) / 2;
            line[x] = qRgb(int(from.red() + (to.red() - from.red()) * t),
                int(from.green() + (to.green() - from.green()) * t), int(from.blue() + (to.blue() - from.blue()) * t));
        }
    }
    MarketRandom random(h);
    for (int bar = 0; bar < 12; ++bar) {
        const int height = 30 + random.below(150);
        // The twelfth bar starts at 40 + 11 * 34 = 414 and ends before 436, inside the width of
        // 480. A wider step or more bars must keep to that, as the pixels are written without a
        // bounds check.
        const int left = 40 + bar * 34;
        for (int y = image.height() - 30 - height; y < image.height() - 30; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = left; x < left + 22; ++x)
                line[x] = qRgb(235, 240, 245);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from.
    image.save(&buffer, "PNG");
    return png;
}

} // namespace tessaron::standin
