/*
 * Builds a fixed set of curated documents from the market's securities and brokers and writes them
 * to the document store. referenceDocuments works out plain JSON, with times as UTC texts counted
 * from the Nepal date of `now`, and lists beside it which keys are times and which keys a merge
 * may set. seedReferenceData then turns each entry into a typed write and commits them one by one
 * in list order, stopping at the first failure.
 */
#include "standin/research/referenceseed.h"

#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/marketdata.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimeZone>

#include <cmath>

namespace tessaron::standin {

namespace {

// 20700 seconds are 5 hours 45 minutes east of UTC, a fixed offset without daylight saving.
const QTimeZone Nepal(20700);

// Midnight of a Nepal day, as the admin console stores a picked date.
QString nepalMidnight(QDate day)
{
    // The UTC text bears the date before: midnight of 10 May in Nepal is 18:15 UTC on 9 May. Code
    // that reads it back must return to Nepal time before it takes the date.
    return QDateTime(day, QTime(0, 0), Nepal).toUTC().toString(Qt::ISODate);
}

QString nepalTime(QDate day, int hour)
{
    return QDateTime(day, QTime(hour, 0), Nepal).toUTC().toString(Qt::ISODate);
}

// A small drawn picture for the article that has one, carried in its address.
QString pictureAddress()
{
    QImage image(480, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 480, 200);
    fill.setColorAt(0, QColor(0x00, 0x9E, 0x72));
    fill.setColorAt(1, QColor(0x1E, 0x3A, 0x5F));
    // A new QImage of this size has undefined pixels, so the gradient has to cover the whole
    // rectangle before the line is drawn over it.
    painter.fillRect(image.rect(), fill);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 4));
    const QPointF line[] = {{20, 160}, {100, 120}, {170, 140}, {250, 80}, {320, 100}, {400, 40}, {460, 60}};
    painter.drawPolyline(line, int(std::size(line)));
    // Painting is finished before the image is encoded; the painter would otherwise stay active on
    // it until the function returns.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// `security` is an index that wraps round the universe, `endInDays` counts from today and is
// negative for a lock that has ended, and `lockMonths` is counted back from that end to find the
// allotment.
struct Lock {
    int security;
    int endInDays;
    int lockMonths;
    const char *type;
    double lockedPart; // of all shares
};

} // namespace

QList<ReferenceDocument> referenceDocuments(const MarketData &market, const QDateTime &now)
{
    QList<ReferenceDocument> docs;
    // The day is taken in Nepal, not in UTC: at 20:00 UTC it is already 01:45 of the next day
    // there, and the dates below would otherwise be one day early.
    const QDate today = now.toTimeZone(Nepal).date();
    const auto &securities = market.universe().securities();
    // Wraps an index past the end, so a small universe still fills the lists, with stocks
    // repeated; it needs at least one security.
    auto security = [&](int i) { return securities[std::size_t(i) % securities.size()]; };

    // Ended long ago and lately, ending today, in 3, 20 and 200 days; by
    // promoters and by mutual funds.
    const Lock locks[] = {
        {0, -45, 36, "promoter", 0.51},
        {1, -3, 36, "promoter", 0.30},
        {2, 0, 12, "promoter", 0.40},
        {3, 3, 36, "promoter", 0.25},
        {4, 20, 60, "promoter", 0.49},
        {5, 200, 36, "promoter", 0.35},
        {6, -12, 6, "mutual_fund", 0.05},
        {7, 0, 6, "mutual_fund", 0.004},
        {8, 3, 12, "mutual_fund", 0.02},
        {9, 20, 6, "mutual_fund", 0.10},
        {10, 200, 12, "mutual_fund", 0.03},
    };
    int n = 0;
    for (const Lock &lock : locks) {
        const auto s = security(lock.security);
        const QDate end = today.addDays(lock.endInDays);
        // A security without a share count is given ten million shares, so that the locked part is
        // not zero; 0.004 of that is 40,000 shares.
        const qint64 total = s.listedShares > 0 ? s.listedShares : 10'000'000;
        // addMonths keeps to the length of the month: a six-month lock that ends on 31 August was
        // allotted on the last day of February.
        const QJsonObject plain {
            {"symbol", s.symbol},
            {"name", s.companyName},
            {"totalShare", total},
            {"lockedShare", qint64(std::llround(double(total) * lock.lockedPart))},
            {"allotmentDate", nepalMidnight(end.addMonths(-lock.lockMonths))},
            {"lockInEndDate", nepalMidnight(end)},
            {"type", QString::fromLatin1(lock.type)},
            {"createdAt", nepalTime(today.addDays(-60), 10)},
            {"updatedAt", nepalTime(today.addDays(-60), 10)},
            {"createdBy", "admin-seed"},
        };
        // The number is padded to two digits, seed-lock-01 to seed-lock-11, and follows the order
        // of the table, so reordering the table gives an id to another lock.
        docs.append({QStringLiteral("promoter_unlocks/seed-lock-%1").arg(++n, 2, 10, QLatin1Char('0')), plain,
            {"allotmentDate", "lockInEndDate", "createdAt", "updatedAt"}, {}});
    }

    struct Article {
        const char *title;
        const char *category;
        int order;
        bool published;
        bool picture;
        const char *content;
    };
    const Article articles[] = {
        {"What is a share?", "Basics", 1, true, true,
            "A share is a small part of a company. When you buy one you own a piece of it and share in its "
            "profits, through dividends and a rising price.\n\nPrices move with what buyers and sellers expect "
            "of the company."},
        {"How the trading day works", "Basics", 2, true, false,
            "The exchange trades from 11:00 to 15:00, Sunday to Thursday.\nOrders placed through your broker "
            "meet in the order book; trades settle two days later (T+2)."},
        {"Reading support & resistance", "Technical Analysis", 3, true, false,
            "Support is a price where buying has held a fall before; resistance one where selling has capped a "
            "rise. A close through either often starts a new move.\nUse them to place stops, not as promises."},
        {"Position sizing", "Risk Management", 4, true, false,
            "Risk a small, fixed part of your capital on each trade, say 1-2 %.\nDecide the stop first, then the "
            "number of shares: risk amount / (entry - stop)."},
        {"Draft: dividend season", "Basics", 5, false, false, "Not ready for readers yet."},
    };
    n = 0;
    for (const Article &a : articles) {
        ++n;
        // n is already raised here, so the first article dates from 27 days ago and the fifth from
        // 15 days ago, in the same order as their numbers.
        const QString created = nepalTime(today.addDays(-30 + n * 3), 9);
        docs.append({QStringLiteral("education/seed-article-%1").arg(n),
            {{"title", a.title}, {"content", a.content}, {"category", a.category},
                {"imageUrl", a.picture ? pictureAddress() : QString()}, {"order", a.order},
                {"isPublished", a.published}, {"createdAt", created}, {"updatedAt", created},
                {"createdBy", "admin-seed"}},
            {"createdAt", "updatedAt"}, {}});
    }

    struct Pick {
        int security;
        int daysAgo;
        bool active;
        const char *note;
    };
    const Pick picks[] = {
        {12, 1, true,
            "Broke out of a three-month range on twice its usual volume. Watch for a retest of the "
            "old ceiling as support."},
        {13, 4, true, "Steady accumulation by two brokers over the last fortnight; results due next week."},
        {14, 9, true, "Pulled back to its 50-day average in an uptrend <a quieter entry>."},
        {15, 12, false, "Removed: the setup failed."},
    };
    n = 0;
    for (const Pick &p : picks) {
        const QString created = nepalTime(today.addDays(-p.daysAgo), 11);
        docs.append({QStringLiteral("tradeable_stocks/seed-pick-%1").arg(++n),
            {{"symbol", security(p.security).symbol}, {"note", p.note}, {"createdAt", created},
                {"createdBy", "admin-seed"}, {"isActive", p.active}},
            {"createdAt"}, {}});
    }

    // Holding information on a few stocks, merged beside their other fields.
    for (int i = 0; i < 4; ++i) {
        const auto s = security(i);
        const qint64 total = s.listedShares > 0 ? s.listedShares : 10'000'000;
        // The promoters' part falls by five points a stock: 51, 46, 41 and 36 percent. The public
        // part is the remainder and not rounded on its own, so the two add up to the total.
        const qint64 promoter = qint64(std::llround(double(total) * (0.51 - 0.05 * i)));
        // The mask repeats the six keys of the fields; a holding field added to one must be added
        // to the other. Multiplying by 10000 before rounding and dividing by 100 after keeps two
        // decimals of a percentage.
        docs.append({QStringLiteral("stocks/") + s.symbol,
            {{"holdingListedDate", nepalMidnight(QDate(2008 + i * 3, 3 + i, 10 + i))},
                {"holdingPublicShares", total - promoter},
                {"holdingPublicSharePercent", std::round(10000.0 * double(total - promoter) / double(total)) / 100},
                {"holdingPromoterShares", promoter},
                {"holdingPromoterSharePercent", std::round(10000.0 * double(promoter) / double(total)) / 100},
                {"holdingUnlockingDate", nepalMidnight(today.addDays(20 + 90 * i))}},
            {"holdingListedDate", "holdingUnlockingDate"},
            {"holdingListedDate", "holdingPublicShares", "holdingPublicSharePercent", "holdingPromoterShares",
                "holdingPromoterSharePercent", "holdingUnlockingDate"}});
    }
    // The console's broker directory: the first eight active member firms,
    // in their member order; one without a web site or an address.
    n = 0;
    for (const BrokerFirm &firm : market.universe().brokers()) {
        // n counts the firms written, not the firms seen, so an inactive one leaves no gap in the
        // ids or in the order.
        if (!firm.active || n == 8)
            continue;
        const QString created = nepalTime(today.addDays(-90 + n), 10);
        const bool bare = n == 5;
        // The id counts from 1 and "order" from 0: seed-broker-01 has order 0. The ward stays
        // between 1 and 32 whatever the firm's id.
        docs.append({QStringLiteral("my_brokers/seed-broker-%1").arg(n + 1, 2, 10, QLatin1Char('0')),
            {{"name", firm.name}, {"brokerCode", QString::number(firm.id)},
                {"email", QStringLiteral("info@broker%1.example.com").arg(firm.id)}, {"phone", firm.phone},
                {"address", bare ? QString() : QStringLiteral("Ward %1, Kathmandu").arg(firm.id % 32 + 1)},
                {"website", bare ? QString() : QStringLiteral("broker%1.example.com").arg(firm.id)}, {"order", n},
                {"createdAt", created}},
            {"createdAt"}, {}});
        ++n;
    }
    return docs;
}

bool seedReferenceData(
    DocumentStore &store, const QString &databaseRoot, const MarketData &market, const QDateTime &now)
{
    for (const ReferenceDocument &doc : referenceDocuments(market, now)) {
        QString error;
        const auto resource = ResourcePath::fromRelative(doc.path, &error);
        if (!resource)
            return false;
        WriteOp op;
        op.path = *resource;
        op.fields = ValueCodec::fieldsFromPlain(doc.plain);
        // This replaces the text that the plain conversion put under the same key, so it has to
        // come after it.
        for (const QString &key : doc.times)
            op.fields.insert(key, ValueCodec::timestamp(doc.plain.value(key).toString()));
        // The holding fields are the entries with a mask. Each key becomes a path of a single
        // segment.
        if (!doc.mask.isEmpty()) {
            op.hasMask = true;
            for (const QString &key : doc.mask)
                op.mask.append(FieldPath(QStringList {key}));
        }
        // A failure ends the run with the earlier documents already written. The ids are fixed, so
        // the next run writes to the same paths again.
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
