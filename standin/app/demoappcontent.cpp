/*
 * Writes demo content: two drawn pictures into the storage bucket, and members, feedback, reviews
 * and banners into the document store. The picture functions return a download address, which the
 * caller passes on to the feedback and banner functions, so the pictures come first. Each picture
 * and document has a fixed name and is left alone when it exists, so a repeated run fills gaps
 * without undoing edits. Document times are counted from the moment passed in, not from the
 * machine's clock. A failed document stops its function with false, and what was written before it
 * stays.
 */
#include "demoappcontent.h"

#include "standin/core/storageservice.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryFile>
#include <QUrl>

namespace tessaron::standin {

namespace {

const QString BannerImageName = QStringLiteral("promo_banners/demo-live.png");

// A 4:5 card without text (the seed runs without a font database).
QByteArray bannerPicture()
{
    QImage image(800, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 800, 1000);
    ground.setColorAt(0, QColor(0x00, 0x9E, 0x72));
    ground.setColorAt(1, QColor(0x0B, 0x3D, 0x5C));
    // A new QImage starts with undefined pixels, so the ground has to cover the whole rectangle
    // before anything else is drawn.
    painter.fillRect(image.rect(), ground);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawEllipse(QPointF(650, 160), 260, 260);
    painter.drawEllipse(QPointF(120, 860), 200, 200);
    // Bars and a rising line: a portfolio that grows.
    const double bars[] = {240, 300, 280, 380, 440, 520};
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor(255, 255, 255, 60 + i * 25));
        // The bars share the base line y = 820 and grow upwards: the first starts at y = 580 with
        // height 240, the last at y = 300 with height 520. Their opacity rises with them, from 60
        // to 185 of 255.
        painter.drawRoundedRect(QRectF(110 + i * 100, 820 - bars[i], 64, bars[i]), 14, 14);
    }
    QPainterPath line;
    line.moveTo(120, 560);
    line.cubicTo(300, 520, 380, 420, 500, 380);
    line.cubicTo(600, 350, 640, 260, 700, 220);
    painter.setPen(QPen(QColor(0xFF, 0xD5, 0x4F), 16, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xD5, 0x4F));
    // Centred on the end point of the curve, so the two must move together.
    painter.drawEllipse(QPointF(700, 220), 30, 30);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result is not checked here. A failed encoding leaves the bytes empty, which the caller
    // notices because it then writes nothing to its file.
    image.save(&buffer, "PNG");
    return bytes;
}

// A phone screen of cards and a chart, without text (as for the banner).
QByteArray feedbackPicture()
{
    QImage image(360, 720, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF6, 0xF8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 360, 64), QColor(0x00, 0x9E, 0x72));
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(Qt::white);
        // Each card is 134 high in steps of 150, which leaves a gap of 16. The fourth runs from y
        // = 534 to 668, inside the 720 of the screen.
        painter.drawRoundedRect(QRectF(16, 84 + i * 150, 328, 134), 14, 14);
        painter.setBrush(QColor(0xD9, 0xDE, 0xE4));
        painter.drawRoundedRect(QRectF(32, 100 + i * 150, 140, 14), 7, 7);
        painter.drawRoundedRect(QRectF(32, 124 + i * 150, 220, 10), 5, 5);
    }
    QPainterPath line;
    // The chart line lies within the first card, which spans y = 84 to 218, and is drawn after the
    // cards so that they do not cover it.
    line.moveTo(32, 200);
    line.cubicTo(100, 170, 160, 210, 220, 160);
    line.cubicTo(260, 130, 300, 150, 328, 120);
    painter.setPen(QPen(QColor(0xE5, 0x48, 0x4D), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 70);
    return bytes;
}

// Builds the address from the object's stored name and token, so an object that is already there
// gets the same address on each run as long as those stay the same.
QString downloadUrl(const StoredObject &object)
{
    // The tokens are one comma-separated text; the first is enough for a working address.
    const QString token = object.downloadTokens.section(QLatin1Char(','), 0, 0);
    // The object name must be a single path segment, so its '/' becomes "%2F". The three values go
    // into one arg call because chained calls would take the "%2" of that "%2F" for a placeholder.
    return QStringLiteral("https://firebasestorage.googleapis.com/v0/b/%1/o/%2?alt=media&token=%3")
        .arg(object.bucket, QString::fromLatin1(QUrl::toPercentEncoding(object.name)), token);
}

// Writes the document unless it exists; the named fields become timestamps
// of the given ISO-8601 texts.
bool createWithTimes(DocumentStore &store, const QString &databaseRoot, const QString &path, QJsonObject json,
    const QStringList &timeFields)
{
    QString error;
    const auto resource = ResourcePath::fromRelative(path, &error);
    if (!resource)
        return false;
    // An existing document counts as success and is not compared with the new fields, so changed
    // demo values reach only a store that lacks the document.
    if (store.document(*resource))
        return true;
    // Plain JSON has no timestamp type, so the times arrive as texts and are replaced by typed
    // values below. Each name in timeFields must be a key of the JSON, or an empty text would be
    // converted.
    QJsonObject fields = ValueCodec::fieldsFromPlain(json);
    for (const QString &field : timeFields)
        fields.insert(field, ValueCodec::timestamp(json.value(field).toString()));
    WriteOp op;
    op.path = *resource;
    op.fields = fields;
    return !store.commit({op}, databaseRoot).error;
}

// Gives UTC with milliseconds and a closing "Z", so the text means the same moment whatever zone
// the given time was in.
QString iso(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

bool seedDemoMembers(DocumentStore &store, const QString &databaseRoot, const QDateTime &now)
{
    static const char *const names[] {"Aarati Shrestha", "Bikash Thapa", "Chandani Gurung", "Dipesh Karki",
        "Elina Maharjan", "Gaurav Adhikari", "Hima Tamang", "Ishwor Bhandari", "Januka Rai", "Kiran Basnet",
        "Laxmi Poudel", "Manish Shakya", "Nabin Lama", "Ojaswi Khadka", "Pooja Magar", "Rabin Joshi", "Sabina Dahal",
        "Tek Bahadur Oli", "Usha Koirala", "Bishal Pandey", "Yamuna Ghimire", "Anish Sapkota", "Barsha Limbu",
        "Roshan KC", "Sujata Bista"};
    // Pairs with the names by index, so both arrays and the loop's limit of 25 must change
    // together. Index 7 is member 8, whose 7 days make the exact week.
    static const int daysAgo[] {
        0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 18, 21, 24, 27, 30, 33, 36, 40, 44, 48, 52, 56, 60};
    for (int i = 0; i < 25; ++i) {
        const int n = i + 1;
        // Padded to two digits, so the ids sort as text in the order of their numbers:
        // "demo-member-02" comes before "demo-member-10".
        const QString id = QStringLiteral("demo-member-%1").arg(n, 2, 10, QLatin1Char('0'));
        // Exactly a week for member 8; the others an hour into their day, so
        // none falls on the boundary by chance.
        const QDateTime created = now.addDays(-daysAgo[i]).addSecs(n == 8 ? 0 : -3600);
        const QString email = QStringLiteral("member%1@example.com").arg(n, 2, 10, QLatin1Char('0'));
        // The modulo rules spread the variants: members 3, 6, 9 and so on have an unverified
        // address, and 4, 8, 12 and so on have a phone number. A missing photo or phone number is
        // stored as null, not left out. The last login is ten minutes further back for each
        // member, from 10 minutes for the first to 250 for the last.
        QJsonObject json {{QStringLiteral("uid"), id}, {QStringLiteral("fullName"), QString::fromUtf8(names[i])},
            {QStringLiteral("photoUrl"), n == 5 ? QJsonValue(QStringLiteral("ftp://example.com/p.png")) : QJsonValue()},
            {QStringLiteral("isEmailVerified"), n % 3 != 0},
            {QStringLiteral("phoneNumber"),
                n % 4 == 0 ? QJsonValue(QStringLiteral("+97798000000%1").arg(n, 2, 10, QLatin1Char('0')))
                           : QJsonValue()},
            {QStringLiteral("userLevel"), QJsonValue::Null}, {QStringLiteral("updatedAt"), QJsonValue::Null},
            {QStringLiteral("createdAt"), iso(created)}, {QStringLiteral("lastLoginAt"), iso(now.addSecs(-600 * n))}};
        // Left out altogether rather than set to null, unlike the other missing values.
        if (n != 13)
            json.insert(QStringLiteral("email"), email);
        if (!createWithTimes(store, databaseRoot, QStringLiteral("users/") + id, json,
                {QStringLiteral("createdAt"), QStringLiteral("lastLoginAt")}))
            return false;
    }
    return true;
}

// The lookup comes first, so an existing picture is neither drawn nor stored again. Storage
// errors, from the lookup as well as from the store, end in the empty text.
QString seedDemoBannerImage(StorageService &storage, const QString &bucket)
{
    try {
        if (const auto existing = storage.find(bucket, BannerImageName))
            return downloadUrl(*existing);
        QTemporaryFile file(storage.incomingFolder() + QStringLiteral("/seed-XXXXXX"));
        // A write of 0 bytes is also a failure, since it means that the picture could not be
        // encoded. The flush moves buffered bytes into the file before the storage service is
        // handed it.
        if (!file.open() || file.write(bannerPicture()) <= 0 || !file.flush())
            return {};
        return downloadUrl(
            storage.put(bucket, BannerImageName, file, UploadFields {QStringLiteral("image/png"), {}, {}}));
    } catch (const StorageError &) {
        return {};
    }
}

QString seedDemoFeedbackScreenshot(StorageService &storage, const QString &bucket, const QString &uid)
{
    // seedDemoFeedback builds the same name for the imagePath of its first record, so the two must
    // stay equal.
    const QString name = QStringLiteral("feedback/") + uid + QStringLiteral("/demo-feedback-1.jpg");
    try {
        if (const auto existing = storage.find(bucket, name))
            return downloadUrl(*existing);
        QTemporaryFile file(storage.incomingFolder() + QStringLiteral("/seed-XXXXXX"));
        if (!file.open() || file.write(feedbackPicture()) <= 0 || !file.flush())
            return {};
        return downloadUrl(storage.put(bucket, name, file, UploadFields {QStringLiteral("image/jpeg"), {}, {}}));
    } catch (const StorageError &) {
        return {};
    }
}

// Stores one document per record, numbered from 1 in the order of the list. Optional values are
// left out of the document rather than stored as null, so readers meet both present and absent
// fields.
bool seedDemoFeedback(DocumentStore &store, const QString &databaseRoot, const QString &uid,
    const QString &screenshotUrl, const QDateTime &now)
{
    struct Feedback {
        const char *type;
        const char *status;
        const char *title;
        const char *message;
        int rating; // 0: none
        const char *source; // nullptr: none
        const char *screen; // nullptr: none
        QString imageUrl; // empty: none
        int hoursAgo;
    };
    // The position decides the document's id and two special cases below: the first record gets an
    // imagePath, the sixth an empty e-mail address. Reordering the list would move these to other
    // records.
    const QList<Feedback> records {
        {"feedback", "open", "Chart froze on the weekly view",
            "The candle chart stopped moving after I switched to 1W during the session.", 2, "shake", "/stock-detail",
            screenshotUrl, 3},
        {"featureRequest", "open", "Alerts for broker moves",
            "It would help to get an alert when a broker buys a large block of a stock I watch.", 0, "page", nullptr,
            {}, 20},
        {"feedback", "done", "Portfolio totals fixed", "The totals now match my statement. Thank you!", 5, "prompt",
            "/portfolio", {}, 50},
        {"featureRequest", "closed", "Dark theme for the desk", "", 3, nullptr, nullptr, {}, 96},
        {"feedback", "open", "Floor sheet slow in the morning",
            "Loading the floor sheet takes long right after the open.", 4, "page", "/floor-sheet",
            QStringLiteral("https://example.com/screenshots/floor-sheet.jpg"), 130},
        {"featureRequest", "done", "Export the watchlist", "Please let me export a watchlist to a spreadsheet.", 1,
            "page", "/watchlist", {}, 200},
    };
    int n = 0;
    for (const Feedback &record : records) {
        ++n;
        const QDateTime created = now.addSecs(-3600 * record.hoursAgo);
        // Both "done" and "closed" count as resolved. Such a record is updated and resolved half
        // an hour after its creation: the third, created 50 hours ago, was resolved 49.5 hours
        // ago.
        const bool resolved = QLatin1String(record.status) != QLatin1String("open");
        QJsonObject json {{QStringLiteral("userId"), uid},
            {QStringLiteral("userEmail"), n == 6 ? QString() : QStringLiteral("demo@tessaron.app")},
            {QStringLiteral("userName"), QStringLiteral("Demo User")},
            {QStringLiteral("type"), QLatin1String(record.type)},
            {QStringLiteral("title"), QLatin1String(record.title)},
            {QStringLiteral("message"), QLatin1String(record.message)},
            {QStringLiteral("status"), QLatin1String(record.status)}, {QStringLiteral("createdAt"), iso(created)},
            {QStringLiteral("updatedAt"), iso(resolved ? created.addSecs(1800) : created)},
            {QStringLiteral("appVersion"), QStringLiteral("0.1.0")},
            {QStringLiteral("platform"), QStringLiteral("windows")}};
        QStringList times {QStringLiteral("createdAt"), QStringLiteral("updatedAt")};
        if (resolved) {
            json.insert(QStringLiteral("resolvedAt"), iso(created.addSecs(1800)));
            // Added only together with the field, because createWithTimes converts each name in
            // this list.
            times << QStringLiteral("resolvedAt");
        }
        if (record.rating > 0)
            json.insert(QStringLiteral("rating"), record.rating);
        if (record.source)
            json.insert(QStringLiteral("source"), QLatin1String(record.source));
        if (record.screen)
            json.insert(QStringLiteral("screen"), QLatin1String(record.screen));
        // An empty screenshotUrl, as returned when the picture could not be stored, leaves the
        // first record without both imageUrl and imagePath.
        if (!record.imageUrl.isEmpty()) {
            json.insert(QStringLiteral("imageUrl"), record.imageUrl);
            // Only the first record's picture lies in the bucket; the fifth has an outside address
            // and therefore no path.
            if (n == 1)
                json.insert(QStringLiteral("imagePath"),
                    QStringLiteral("feedback/") + uid + QStringLiteral("/demo-feedback-1.jpg"));
        }
        if (!createWithTimes(store, databaseRoot, QStringLiteral("feedback/demo-feedback-%1").arg(n), json, times))
            return false;
    }
    return true;
}

// Works like seedDemoFeedback, but takes the document ids from the list, while the reviewer's id
// and address come from the position. The two agree only as long as the list stays in number
// order.
bool seedDemoReviews(DocumentStore &store, const QString &databaseRoot, const QDateTime &now)
{
    struct Review {
        const char *id;
        int rating;
        QStringList tags;
        const char *feedback; // nullptr: none
        bool native;
        int daysAgo;
    };
    const QList<Review> reviews {
        {"demo-review-1", 5, {QStringLiteral("Fast"), QStringLiteral("Accurate data")},
            "The live market and the scanners are exactly what I needed.", true, 2},
        {"demo-review-2", 5, {QStringLiteral("Easy to use")}, nullptr, true, 4},
        {"demo-review-3", 4, {QStringLiteral("Portfolio")}, "Portfolio tracking is great; please add more charts.",
            false, 6},
        {"demo-review-4", 4, {}, " ", false, 9},
        {"demo-review-5", 4, {QStringLiteral("Scanners")}, nullptr, false, 12},
        {"demo-review-6", 3, {QStringLiteral("Slow")}, "Sometimes the floor sheet takes a while to load.", false, 15},
        {"demo-review-7", 2, {QStringLiteral("Bugs")}, "The app logged me out twice this week.", false, 21},
        {"demo-review-8", 1, {}, nullptr, false, 30},
    };
    int n = 0;
    for (const Review &review : reviews) {
        ++n;
        // A review without tags still gets an empty array, so the field has the same type in each
        // document. Native reviews are marked as coming from android, the others from windows.
        QJsonObject json {{QStringLiteral("userId"), QStringLiteral("demo-reviewer-%1").arg(n)},
            {QStringLiteral("userEmail"), QStringLiteral("reviewer%1@example.com").arg(n)},
            {QStringLiteral("rating"), review.rating},
            {QStringLiteral("tags"), QJsonArray::fromStringList(review.tags)},
            {QStringLiteral("appVersion"), QStringLiteral("0.1.0")},
            {QStringLiteral("platform"), review.native ? QStringLiteral("android") : QStringLiteral("windows")},
            {QStringLiteral("isNativeReview"), review.native},
            {QStringLiteral("createdAt"), iso(now.addDays(-review.daysAgo))}};
        // Tests for a missing text, not an empty one, so the single space of the fourth review is
        // stored as it is.
        if (review.feedback)
            json.insert(QStringLiteral("feedback"), QString::fromUtf8(review.feedback));
        if (!createWithTimes(store, databaseRoot, QStringLiteral("app_reviews/") + QLatin1String(review.id), json,
                {QStringLiteral("createdAt")}))
            return false;
    }
    return true;
}

// Both banners show the same picture. An empty imageUrl is stored as it is, so the banners are
// written even when the picture could not be.
bool seedDemoBanners(DocumentStore &store, const QString &databaseRoot, const QString &imageUrl, const QDateTime &now)
{
    const QJsonObject live {{QStringLiteral("title"), QStringLiteral("Smart Portfolio is here")},
        {QStringLiteral("ctaLabel"), QStringLiteral("Open Smart Portfolio")},
        {QStringLiteral("audience"), QStringLiteral("everyone")}, {QStringLiteral("action"), QStringLiteral("feature")},
        {QStringLiteral("featureKey"), QStringLiteral("smart_portfolio")}, {QStringLiteral("imageUrl"), imageUrl},
        {QStringLiteral("frequency"), QStringLiteral("daily")}, {QStringLiteral("isActive"), true},
        {QStringLiteral("expiresAt"), iso(now.addDays(14))}, {QStringLiteral("createdAt"), iso(now.addDays(-1))},
        {QStringLiteral("updatedAt"), iso(now.addDays(-1))}};
    // Still has isActive set: only its expiresAt, one day before the given moment, marks it as
    // over. A reader that looks at isActive alone would show it.
    const QJsonObject ended {{QStringLiteral("title"), QStringLiteral("Dashain offer")},
        {QStringLiteral("ctaLabel"), QStringLiteral("")}, {QStringLiteral("audience"), QStringLiteral("everyone")},
        {QStringLiteral("action"), QStringLiteral("none")}, {QStringLiteral("featureKey"), QJsonValue::Null},
        {QStringLiteral("imageUrl"), imageUrl}, {QStringLiteral("frequency"), QStringLiteral("once")},
        {QStringLiteral("isActive"), true}, {QStringLiteral("expiresAt"), iso(now.addDays(-1))},
        {QStringLiteral("createdAt"), iso(now.addDays(-20))}, {QStringLiteral("updatedAt"), iso(now.addDays(-20))}};
    // Both objects must contain all three of these fields, since the list is used for each of
    // them.
    const QStringList times {QStringLiteral("expiresAt"), QStringLiteral("createdAt"), QStringLiteral("updatedAt")};
    const QString items = QStringLiteral("app_config/promo_banners/items/");
    // The second banner is tried only when the first is there or was written.
    return createWithTimes(store, databaseRoot, items + QStringLiteral("demo-banner-live"), live, times)
        && createWithTimes(store, databaseRoot, items + QStringLiteral("demo-banner-ended"), ended, times);
}

} // namespace tessaron::standin
