/*
 * Builds a user's inbox afresh on each read from the constant seeds, the news digests when a
 * titles callback is set, and the notifications saved in that user's JSON file. all() merges and
 * sorts them, and page() looks the cursor up in the result to cut one page from it. append()
 * completes a notification and rewrites the file, so the next read sees it. Two appends for one
 * uid must not overlap, since each reads the whole file before replacing it.
 */
#include "standin/core/inboxstore.h"

#include "core/base/clock.h"
#include "standin/core/apiroutes.h"
#include "standin/core/standinlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <iterator>

namespace tessaron::standin {

namespace {

// The texts are read as Latin-1 in all(), so keep them to plain ASCII. The slug becomes part of
// the id and must differ from the others, the digest slugs in all() included.
struct Seed {
    const char *slug;
    const char *type;
    const char *title; // "%1" names the seed's symbol
    const char *body;
    qint64 ageMinutes;
    int symbol; // index into the listed symbols; -1: none
    const char *extraKey = nullptr; // a further data key ("docId", "feature")
    const char *extraValue = nullptr;
};

// In minutes, the unit of ageMinutes: Day is 1440, so Day + 3 * Hour is 1620 minutes, or 27 hours
// before the anchor.
constexpr qint64 Hour = 60;
constexpr qint64 Day = 24 * Hour;

// One notification of every kind the inbox tells apart, and one it does not,
// newest first over the last ten days.
constexpr Seed Seeds[] = {
    {"market-open", "market_status", "Market is open", "Trading has begun for today's session.", 10, -1},
    {"watch-alert", "watchlist_alert", "%1 crossed your alert level", "%1 moved 5.2% today, past the level you set.",
        45, 1},
    {"target", "target_alert", "%1 reached your target", "%1 traded above the target price you set.", 2 * Hour, 0},
    {"midday", "market_update", "NEPSE up 1.2% at midday", "Banks and hydropower lead the gains.", 3 * Hour, -1},
    {"policy", "news", "Central bank keeps the policy rate", "The monetary policy review leaves rates unchanged.",
        5 * Hour, -1, "source", "Market desk"},
    {"digest", "news_digest", "Your morning news digest",
        "1. Banks lead the market higher\n2. Hydropower issues draw record demand\n3. The policy rate is unchanged",
        20 * Hour, -1},
    {"dividend", "stock_detail", "%1 declared a cash dividend", "The board proposed a 12% cash dividend for %1.",
        22 * Hour, 2},
    {"closed", "market_daily_summary", "Market closed 0.8% higher", "Turnover was Rs 4.1 billion across 312 stocks.",
        Day + 1 * Hour, -1},
    {"desk-update", "nepse_news", "An update from the market desk", "What moved the market this week, and why.",
        Day + 3 * Hour, -1, "docId", "market-desk-update"},
    {"breakout", "breakout_alert", "Breakout alert: %1", "%1 closed above its resistance on rising volume.",
        Day + 5 * Hour, 3, "docId", "breakout-alert-1"},
    {"watch-moved", "watchlist", "Your watchlist moved today", "Four of your stocks closed higher.", Day + 6 * Hour,
        -1},
    {"portfolio", "portfolio", "Your portfolio gained today", "Your holdings rose 1.4% with the market.",
        Day + 8 * Hour, -1},
    {"block", "bulk_transaction", "Large block trade in %1", "A single trade of 50,000 units went through in %1.",
        Day + 10 * Hour, 4},
    {"near-breakout", "breakout_alerts", "Five stocks near a breakout", "See the resistances that may give way.",
        2 * Day + 1 * Hour, -1},
    {"pipeline", "ipo_pipeline", "Three issues join the pipeline", "Hydropower and microfinance issues are coming.",
        2 * Day + 2 * Hour, -1},
    {"support", "stocks_near_support", "Stocks near support", "Six stocks are trading close to their support.",
        2 * Day + 3 * Hour, -1},
    {"resistance", "breakable_resistance", "Resistances that may break", "Levels to watch this week.",
        2 * Day + 5 * Hour, -1},
    {"weekly-list", "weekly_watchlist", "This week's watchlist is out", "Eight stocks picked for the week ahead.",
        2 * Day + 7 * Hour, -1},
    {"ipo", "ipo_alert", "New IPO opens on Sunday", "Applications open at 10:00 and close on Thursday.", 3 * Day, -1},
    {"consolidation", "strong_consolidation", "Strong consolidations", "Stocks holding a tight range for weeks.",
        3 * Day + 1 * Hour, -1},
    {"premium", "premium", "New premium insights", "Fresh research is waiting for you.", 3 * Day + 2 * Hour, -1},
    {"breakout-stock", "breakout_stock", "Breakout stocks of the week", "Stocks that broke out on volume.",
        3 * Day + 4 * Hour, -1},
    {"setup", "weekly_trade_setup", "Your weekly trade setup", "Entries, targets and stops for the week.", 4 * Day, -1},
    {"sip", "sip_stocks", "Stocks for a monthly plan", "Steady names for systematic investing.", 4 * Day + 2 * Hour,
        -1},
    {"investment", "investment_stocks", "Long-term investment picks", "Fundamentally strong stocks at fair prices.",
        4 * Day + 5 * Hour, -1},
    {"lesson", "education_article", "Learn: reading a candlestick", "What the body and the wicks tell you.", 5 * Day,
        -1},
    {"lessons", "education_articles", "Three new lessons", "Support, resistance and volume, explained.",
        5 * Day + 3 * Hour, -1},
    {"tradeable", "tradeable_stock", "A tradeable stock for this week", "%1 sets up for a swing trade.",
        5 * Day + 6 * Hour, 5},
    {"weekly", "weekly_summary", "Your week in the market", "See how your watchlist moved this week.", 6 * Day, -1},
    {"tradable", "tradable_stock", "Tradable stock of the day", "One setup worth a look today.", 6 * Day + 1 * Hour,
        -1},
    {"tradables", "tradable_stocks", "Tradable stocks this week", "Setups worth a look this week.", 6 * Day + 4 * Hour,
        -1},
    {"tool", "broadcast", "Try the rsi_filter scanner", "Find oversold and overbought stocks in seconds.", 7 * Day, -1,
        "feature", "rsi_filter"},
    {"budget", "nepse_affecting_news", "Budget speech next week", "The budget may change capital gains tax rules.",
        8 * Day, -1},
    {"something", "app_tip", "Did you know?", "You can pin a chart to the workspace.", 9 * Day, -1},
};

// The six entries cover the symbol indexes 0 to 5 used by the seeds, and their number is the least
// setListedSymbols() accepts.
const QStringList PlaceholderSymbols = {QStringLiteral("NABIL"), QStringLiteral("NICA"), QStringLiteral("UPPER"),
    QStringLiteral("HIDCL"), QStringLiteral("NTC"), QStringLiteral("SHIVM")};

QDateTime createdAtOf(const QJsonObject &notification)
{
    return QDateTime::fromString(notification.value(QStringLiteral("createdAt")).toString(), Qt::ISODateWithMs);
}

// Newest first; equal times by id, so the order and the cursors are stable.
bool newerFirst(const QJsonObject &a, const QJsonObject &b)
{
    const QDateTime ta = createdAtOf(a), tb = createdAtOf(b);
    if (ta != tb)
        return ta > tb;
    return a.value(QStringLiteral("id")).toString() > b.value(QStringLiteral("id")).toString();
}

// An item "u1-sip" created 5000 ms after the epoch gives "5000_u1-sip". page() compares the whole
// text and never takes it apart, so an id may itself contain an underscore.
QString cursorOf(const QJsonObject &notification)
{
    return QString::number(createdAtOf(notification).toMSecsSinceEpoch()) + QLatin1Char('_')
        + notification.value(QStringLiteral("id")).toString();
}

// 5 h 45 min ahead of UTC: 5 * 3600 + 45 * 60.
constexpr int NepalOffsetSeconds = 20700;

// The first words of a title and "..." (or "…"): a headline cut short.
QString cutShort(const QString &title, bool ellipsis)
{
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Half the words, rounded down, but at least two: seven words keep three, three keep two. An
    // empty title gives the mark alone, which all() filters out.
    const QString head = words.mid(0, std::max<qsizetype>(2, words.size() / 2)).join(QLatin1Char(' '));
    return head + (ellipsis ? QStringLiteral("…") : QStringLiteral("..."));
}

QString numbered(const QStringList &headlines)
{
    QStringList lines {QStringLiteral("Today's top market news")};
    for (qsizetype i = 0; i < headlines.size(); ++i)
        lines.append(QString::number(i + 1) + (i % 2 ? QStringLiteral(") ") : QStringLiteral(". ")) + headlines[i]);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Keeps a reference to clock, which must outlive the store.
InboxStore::InboxStore(QString folder, const Clock &clock)
    : m_folder(std::move(folder)), m_clock(clock), m_symbols(PlaceholderSymbols)
{
    m_anchor = clock.now().toUTC();
    // Drops seconds and milliseconds, so 10:07:42.310 becomes 10:07:00.000. With the anchor fixed,
    // a seed's cursor stays valid from one read to the next; a later run with another anchor
    // refuses it as invalid.
    m_anchor.setTime(QTime(m_anchor.time().hour(), m_anchor.time().minute()));
}

// A list shorter than the placeholders is ignored and the symbols in use stay, so each index in
// the seeds still has an entry of its own.
void InboxStore::setListedSymbols(const QStringList &symbols)
{
    if (symbols.size() >= PlaceholderSymbols.size())
        m_symbols = symbols;
}

// The uid "u1" gives "dTE.json". The URL-safe alphabet has no "/", so a slash in a uid cannot lead
// into another folder.
QString InboxStore::fileOf(const QString &uid) const
{
    // The uid's bytes in a form safe for any file system.
    return m_folder + QLatin1Char('/')
        + QString::fromLatin1(uid.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        + QStringLiteral(".json");
}

// An absent, unreadable or damaged file reads as an empty array, so the seeds still show. append()
// tells the absent file from the others by checking that it exists.
QJsonArray InboxStore::added(const QString &uid) const
{
    QFile file(fileOf(uid));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStandin).noquote() << "Cannot read an inbox; its additions are left out:" << file.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(lcStandin).noquote() << "A damaged inbox file was left out:" << QFileInfo(file).fileName();
        return {};
    }
    return document.array();
}

QJsonArray InboxStore::all(const QString &uid) const
{
    std::vector<QJsonObject> items;
    for (const Seed &seed : Seeds) {
        if (m_newsTitles && QLatin1String(seed.type) == QLatin1String("news_digest"))
            continue; // told from the day's news below
        // The modulo keeps the index inside m_symbols whatever a seed holds. It needs a list that
        // is not empty, which setListedSymbols() ensures by its minimum size.
        const QString symbol = seed.symbol >= 0 ? m_symbols.at(seed.symbol % m_symbols.size()) : QString();
        QJsonObject data;
        if (!symbol.isEmpty())
            data.insert(QStringLiteral("symbol"), symbol);
        if (seed.extraKey)
            data.insert(QLatin1String(seed.extraKey), QLatin1String(seed.extraValue));
        // The id rests on uid and slug alone, so it stays the same across runs. An age of 45 with
        // the anchor at 10:07 gives 09:22, and the item is unread on every call.
        items.push_back({{QStringLiteral("id"), uid + QLatin1Char('-') + QLatin1String(seed.slug)},
            {QStringLiteral("title"), QString::fromLatin1(seed.title).replace(QStringLiteral("%1"), symbol)},
            {QStringLiteral("body"), QString::fromLatin1(seed.body).replace(QStringLiteral("%1"), symbol)},
            {QStringLiteral("type"), QLatin1String(seed.type)}, {QStringLiteral("data"), data},
            {QStringLiteral("topic"), QJsonValue::Null}, {QStringLiteral("userId"), uid},
            {QStringLiteral("readAt"), QJsonValue::Null},
            {QStringLiteral("createdAt"), m_anchor.addSecs(-seed.ageMinutes * 60).toString(Qt::ISODateWithMs)}});
    }
    if (m_newsTitles) {
        // Nepal's today: the digests fall on its date when they can, but never
        // after the newest seed (the market's opening note, ten minutes old), so
        // just after midnight they are still the evening's before.
        const QDateTime nepalNow = m_anchor.addSecs(NepalOffsetSeconds);
        // nepalNow is a UTC value moved forward so that it reads as Nepal's clock; midnight is
        // moved back to the true instant. With the anchor at 20:00 UTC, nepalNow reads 01:45 of
        // the next day and midnight is 18:15 UTC.
        const QDateTime midnight = QDateTime(nepalNow.date(), QTime(0, 0), Qt::UTC).addSecs(-NepalOffsetSeconds);
        const auto titlesAt
            = [this](const QDateTime &instant) { return m_newsTitles(instant.addSecs(NepalOffsetSeconds).date()); };
        const auto at
            = [](const QStringList &titles, qsizetype i) { return i < titles.size() ? titles[i] : QString(); };
        struct Digest {
            const char *slug;
            QDateTime createdAt;
            QStringList headlines;
        };
        // Twenty minutes ago, but at least two minutes past midnight, then capped at twelve
        // minutes ago. In Nepal time, 14:00 gives 13:40 and 00:16 gives 00:02, while at 00:05 the
        // cap wins and gives 23:53 of the day before.
        const QDateTime evening
            = std::min(std::max(midnight.addSecs(120), m_anchor.addSecs(-20 * 60)), m_anchor.addSecs(-12 * 60));
        // Three hours ago within similar bounds: 14:00 gives 11:00, 01:00 gives 00:01 and 00:05
        // gives 23:52. Each of the three terms lies at least a minute before its evening
        // counterpart, so the morning digest always sorts below the evening one.
        const QDateTime morning
            = std::min(std::max(midnight.addSecs(60), m_anchor.addSecs(-3 * 3600)), m_anchor.addSecs(-13 * 60));
        // Yesterday's, and more than a day old, so the last day holds the two of today.
        const QDateTime yesterday = std::max(midnight.addDays(-1), m_anchor.addSecs(-25 * 3600));
        // Read only after the times are clamped: at 00:05 both of today's digests have slipped to
        // the day before, and all three then draw on that one day's titles.
        const QStringList eveningTitles = titlesAt(evening), morningTitles = titlesAt(morning),
                          yesterdayTitles = titlesAt(yesterday);
        // On a day with two titles the evening digest keeps titles 0 and 1 and the fixed headline,
        // and the morning one keeps title 1 alone, because at() gives an empty string past the
        // end.
        const Digest digests[] = {
            {"digest-evening", evening,
                {at(eveningTitles, 0), at(eveningTitles, 1), cutShort(at(eveningTitles, 2), false),
                    QStringLiteral("Brokers expect a calm week ahead")}},
            {"digest-morning", morning,
                {at(morningTitles, 1), at(morningTitles, 3), cutShort(at(morningTitles, 4), true)}},
            {"digest-yesterday", yesterday, {at(yesterdayTitles, 0), at(yesterdayTitles, 1), at(yesterdayTitles, 2)}},
        };
        for (const Digest &digest : digests) {
            QStringList headlines;
            for (const QString &headline : digest.headlines) {
                // A bare mark is what cutShort() makes of a missing title. Dropping it before
                // numbered() runs keeps the numbers without gaps.
                if (!headline.isEmpty() && headline != QLatin1String("...") && headline != QStringLiteral("…"))
                    headlines.append(headline);
            }
            items.push_back({{QStringLiteral("id"), uid + QLatin1Char('-') + QLatin1String(digest.slug)},
                {QStringLiteral("title"), QStringLiteral("Your market news digest")},
                {QStringLiteral("body"), numbered(headlines)}, {QStringLiteral("type"), QStringLiteral("news_digest")},
                {QStringLiteral("data"), QJsonObject()}, {QStringLiteral("topic"), QJsonValue::Null},
                {QStringLiteral("userId"), uid}, {QStringLiteral("readAt"), QJsonValue::Null},
                {QStringLiteral("createdAt"), digest.createdAt.toString(Qt::ISODateWithMs)}});
        }
    }
    for (const QJsonValue &value : added(uid)) {
        if (value.isObject())
            items.push_back(value.toObject());
    }
    // An added item may bring its own createdAt, so the whole list is sorted. Items equal in time
    // and id keep the order above: seeds, digests, then additions.
    std::stable_sort(items.begin(), items.end(), newerFirst);
    QJsonArray sorted;
    for (const QJsonObject &item : items)
        sorted.append(item);
    return sorted;
}

// limit must be at least 1, as the next cursor is taken from the last item returned. With 70 items
// and a limit of 30, the pages cover indexes 0 to 29, 30 to 59 and 60 to 69, and the last has no
// next cursor.
InboxStore::Page InboxStore::page(const QString &uid, int limit, const std::optional<QString> &cursor) const
{
    const QJsonArray items = all(uid);
    qsizetype first = 0;
    if (cursor) {
        const auto at = std::find_if(
            items.begin(), items.end(), [&](const QJsonValue &value) { return cursorOf(value.toObject()) == *cursor; });
        if (at == items.end())
            throw ApiError(400, QStringLiteral("invalid cursor"));
        first = std::distance(items.begin(), at) + 1;
    }
    Page page;
    const qsizetype end = std::min<qsizetype>(first + limit, items.size());
    for (qsizetype i = first; i < end; ++i)
        page.items.append(items.at(i));
    if (end < items.size())
        page.nextCursor = cursorOf(items.at(end - 1).toObject());
    return page;
}

QJsonObject InboxStore::append(const QString &uid, QJsonObject notification)
{
    if (!notification.contains(QStringLiteral("id")))
        notification.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!notification.contains(QStringLiteral("createdAt")))
        notification.insert(QStringLiteral("createdAt"), m_clock.now().toUTC().toString(Qt::ISODateWithMs));
    // Unlike the fields around it, "data" is also replaced when it is present but not an object,
    // so readers can count on an object.
    if (!notification.value(QStringLiteral("data")).isObject())
        notification.insert(QStringLiteral("data"), QJsonObject {});
    for (const char *key : {"topic", "readAt"}) {
        if (!notification.contains(QLatin1String(key)))
            notification.insert(QLatin1String(key), QJsonValue::Null);
    }
    // Set in every case, so a "userId" passed in gives way to the inbox's owner.
    notification.insert(QStringLiteral("userId"), uid);

    QJsonArray items = added(uid);
    // added() returned nothing though the file is there, so it could not be read or parsed, or
    // held no items; a file written below holds at least one.
    if (items.isEmpty() && QFile::exists(fileOf(uid))) {
        // Kept aside rather than overwritten, so what it held can still be read.
        const QString aside
            = fileOf(uid) + QStringLiteral(".damaged-") + QString::number(m_clock.now().toMSecsSinceEpoch());
        if (!QFile::rename(fileOf(uid), aside)) {
            qCWarning(lcStandin).noquote() << "Cannot move a damaged inbox aside; the notification is dropped";
            return {};
        }
    }
    items.append(notification);
    if (!QDir().mkpath(m_folder)) {
        qCWarning(lcStandin).noquote() << "Cannot create the inbox folder" << m_folder;
        return {};
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Writes to a temporary file that commit() renames over the real one, so a failure on the way
    // leaves the earlier inbox whole.
    QSaveFile file(fileOf(uid));
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStandin).noquote() << "Cannot write an inbox:" << file.errorString();
        return {};
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(items).toJson(QJsonDocument::Compact));
    // Also false when the write above failed, since QSaveFile remembers the error; so this one
    // check covers both.
    if (!file.commit()) {
        qCWarning(lcStandin).noquote() << "Cannot write an inbox:" << file.errorString();
        return {};
    }
    return notification;
}

InboxSink InboxStore::sink()
{
    // Holds a plain pointer to the store, which must outlive each copy of the sink. The result of
    // append() is dropped, so a failure shows only in the log.
    return [this](const QString &uid, const QJsonObject &notification) { append(uid, notification); };
}

} // namespace tessaron::standin
