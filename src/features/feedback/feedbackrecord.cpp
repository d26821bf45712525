/*
 * Turns feedback between its in-memory form and the map kept in Firestore, and derives the
 * engagement figures a feedback carries. On the way out, toFirestore writes the required fields as
 * they are and leaves out optional ones with nothing to say. On the way in, fromFirestoreData
 * checks the type of what it finds and falls back instead of failing, so old or hand-edited
 * documents still load. The name functions are the stored vocabulary and their FromString partners
 * must accept the same spellings; the label functions are for display. Nothing here keeps state,
 * and the current time is passed in by the caller.
 */
#include "features/feedback/feedbackrecord.h"

#include "core/firebase/timestamp.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// The variant holds exactly a Timestamp, the first type readFeedbackDate looks for, so a written
// time is read back by the direct route.
QVariant stamp(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

// Covers both a field that is absent and one stored as null. updateStatus in the repository writes
// such a null to resolvedAt when a feedback is reopened.
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

QString textOf(const QVariant &value)
{
    return isNull(value) ? QString() : value.toString();
}

// Keeps an empty text as a present value, unlike trimmedText. A stored adminNote of "" reads as
// "", yet putText drops it on the next write.
std::optional<QString> optionalText(const QVariantMap &data, const char *key)
{
    const QVariant value = data.value(QLatin1String(key));
    if (isNull(value))
        return std::nullopt;
    return value.toString();
}

// Blank counts as absent: "  " gives no value, so a caller can take a present image address or
// path to have some content.
std::optional<QString> trimmedText(const QVariantMap &data, const char *key)
{
    const QString text = textOf(data.value(QLatin1String(key))).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Tries the exact stored types in turn: Timestamp, QDateTime, then ISO text. A number, a null or
// unreadable text gives `now`, so the result can't tell a missing date from a fresh one; callers
// for whom that matters must test for null first.
QDateTime readFeedbackDate(const QVariant &value, const QDateTime &now)
{
    if (value.canConvert<Timestamp>() && value.metaType() == QMetaType::fromType<Timestamp>())
        return value.value<Timestamp>().toDateTime();
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime();
    if (value.metaType() == QMetaType::fromType<QString>()) {
        const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        return parsed.isValid() ? parsed : now;
    }
    return now;
}

// Accepts whole numbers, floating ones and digits in text, then applies one range check to them
// all. 4.5 rounds to 5 and is kept, 5.5 rounds to 6 and is dropped, the text "4" gives 4, and the
// text "4.5" gives nothing because it isn't a whole number.
std::optional<int> readRating(const QVariant &value)
{
    std::optional<qint64> number;
    const int type = value.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || type == QMetaType::ULongLong) {
        number = value.toLongLong();
    } else if (type == QMetaType::Double || type == QMetaType::Float) {
        const double d = value.toDouble();
        // Infinity and NaN have no integer to round to, so they leave the rating absent.
        if (std::isfinite(d))
            number = qint64(std::llround(d));
    } else {
        bool ok = false;
        // A missing field ends up here as empty text, which fails to parse and so means no rating.
        const qint64 parsed = textOf(value).toLongLong(&ok);
        if (ok)
            number = parsed;
    }
    if (!number || *number < 1 || *number > 5)
        return std::nullopt;
    return int(*number);
}

void putText(QVariantMap &map, const char *key, const std::optional<QString> &text)
{
    if (text && !text->isEmpty())
        map.insert(QLatin1String(key), *text);
}

} // namespace

QString feedbackTypeName(UserFeedbackType type)
{
    return type == UserFeedbackType::featureRequest ? QStringLiteral("featureRequest") : QStringLiteral("feedback");
}

// These names are what documents hold and what the page query filters on. Changing one would make
// documents stored under the old name read as open.
QString feedbackStatusName(UserFeedbackStatus status)
{
    switch (status) {
    case UserFeedbackStatus::done: return QStringLiteral("done");
    case UserFeedbackStatus::closed: return QStringLiteral("closed");
    case UserFeedbackStatus::open: break;
    }
    return QStringLiteral("open");
}

QString feedbackSourceName(FeedbackSource source)
{
    switch (source) {
    case FeedbackSource::prompt: return QStringLiteral("prompt");
    case FeedbackSource::shake: return QStringLiteral("shake");
    case FeedbackSource::page: break;
    }
    return QStringLiteral("page");
}

// The match is exact and case-sensitive: "FeatureRequest" reads as plain feedback.
UserFeedbackType feedbackTypeFromString(const QString &name)
{
    return name == u"featureRequest" ? UserFeedbackType::featureRequest : UserFeedbackType::feedback;
}

UserFeedbackStatus feedbackStatusFromString(const QString &name)
{
    if (name == u"done")
        return UserFeedbackStatus::done;
    if (name == u"closed")
        return UserFeedbackStatus::closed;
    return UserFeedbackStatus::open;
}

std::optional<FeedbackSource> feedbackSourceFromString(const QString &name)
{
    // Compares against feedbackSourceName itself, so both directions share one spelling. A new
    // source must also join this list, or it would be written but read back as no source.
    for (FeedbackSource source : {FeedbackSource::page, FeedbackSource::prompt, FeedbackSource::shake}) {
        if (name == feedbackSourceName(source))
            return source;
    }
    return std::nullopt;
}

QString feedbackStatusText(UserFeedbackStatus status)
{
    return QStringLiteral("UserFeedbackStatus.") + feedbackStatusName(status);
}

QString feedbackStatusLabel(UserFeedbackStatus status)
{
    switch (status) {
    case UserFeedbackStatus::done: return QStringLiteral("Done");
    case UserFeedbackStatus::closed: return QStringLiteral("Closed");
    case UserFeedbackStatus::open: break;
    }
    return QStringLiteral("Open");
}

QString feedbackTypeLabel(UserFeedbackType type)
{
    return type == UserFeedbackType::featureRequest ? QStringLiteral("Feature Request") : QStringLiteral("Feedback");
}

QString feedbackSourceLabel(FeedbackSource source)
{
    switch (source) {
    case FeedbackSource::prompt: return QStringLiteral("Feedback prompt");
    case FeedbackSource::shake: return QStringLiteral("Shake to report");
    case FeedbackSource::page: break;
    }
    return QStringLiteral("Feedback page");
}

// A text of exactly `limit` units is unchanged; with a limit of 120, one of 121 loses its last
// unit.
QString clipFeedbackText(const QString &text, int limit)
{
    return text.size() > limit ? text.left(limit) : text;
}

QVariantMap UserFeedbackModel::toFirestore() const
{
    QVariantMap map {
        {QStringLiteral("userId"), userId},
        {QStringLiteral("userEmail"), userEmail},
        {QStringLiteral("userName"), userName},
        {QStringLiteral("type"), feedbackTypeName(type)},
        {QStringLiteral("title"), title},
        {QStringLiteral("message"), message},
        {QStringLiteral("status"), feedbackStatusName(status)},
        {QStringLiteral("createdAt"), stamp(createdAt)},
        {QStringLiteral("updatedAt"), stamp(updatedAt)},
    };
    putText(map, "adminNote", adminNote);
    // An unresolved feedback has no such key here, whereas a reopened one holds null. Reading
    // treats both the same.
    if (resolvedAt)
        map.insert(QStringLiteral("resolvedAt"), stamp(*resolvedAt));
    putText(map, "appVersion", appVersion);
    putText(map, "platform", platform);
    // An empty map is left out too, so it reads back as no engagement rather than an empty one.
    if (engagement && !engagement->isEmpty())
        map.insert(QStringLiteral("engagement"), *engagement);
    if (rating)
        map.insert(QStringLiteral("rating"), *rating);
    putText(map, "screen", screen);
    if (source)
        map.insert(QStringLiteral("source"), feedbackSourceName(*source));
    putText(map, "imageUrl", imageUrl);
    putText(map, "imagePath", imagePath);
    return map;
}

// Each field is read on its own, so one bad value doesn't spoil the rest. The caller supplies
// `now`, which lets a batch of documents share the same fallback date.
UserFeedbackModel UserFeedbackModel::fromFirestoreData(const QString &id, const QVariantMap &data, const QDateTime &now)
{
    UserFeedbackModel record;
    record.id = id;
    record.userId = textOf(data.value(QStringLiteral("userId")));
    record.userEmail = textOf(data.value(QStringLiteral("userEmail")));
    record.userName = textOf(data.value(QStringLiteral("userName")));
    record.type = feedbackTypeFromString(textOf(data.value(QStringLiteral("type"))));
    record.title = textOf(data.value(QStringLiteral("title")));
    record.message = textOf(data.value(QStringLiteral("message")));
    record.status = feedbackStatusFromString(textOf(data.value(QStringLiteral("status"))));
    record.createdAt = readFeedbackDate(data.value(QStringLiteral("createdAt")), now);
    record.updatedAt = readFeedbackDate(data.value(QStringLiteral("updatedAt")), now);
    record.adminNote = optionalText(data, "adminNote");
    const QVariant resolved = data.value(QStringLiteral("resolvedAt"));
    // The null test must come before readFeedbackDate, which turns a missing value into `now` and
    // would make every open feedback look resolved at this moment.
    if (!isNull(resolved))
        record.resolvedAt = readFeedbackDate(resolved, now);
    record.appVersion = optionalText(data, "appVersion");
    record.platform = optionalText(data, "platform");
    const QVariant engagement = data.value(QStringLiteral("engagement"));
    // Anything but a map is ignored, leaving the engagement absent rather than empty.
    if (engagement.metaType() == QMetaType::fromType<QVariantMap>())
        record.engagement = engagement.toMap();
    record.rating = readRating(data.value(QStringLiteral("rating")));
    record.screen = optionalText(data, "screen");
    record.source = feedbackSourceFromString(textOf(data.value(QStringLiteral("source"))));
    record.imageUrl = trimmedText(data, "imageUrl");
    record.imagePath = trimmedText(data, "imagePath");
    return record;
}

// Division drops the part day: 47 hours after installing is 1, and 48 hours is 2. An install time
// more than a day ahead of `now` gives a negative count.
qint64 FeedbackEngagement::daysSinceInstall(const QDateTime &now) const
{
    if (!installedAt)
        return 0;
    return installedAt->msecsTo(now) / (24LL * 3600 * 1000);
}

// The guard avoids dividing by zero before the first session. 10000 ms over 3 sessions rounds to
// 3333.
qint64 FeedbackEngagement::averageSessionMs() const
{
    if (totalSessions < 1)
        return 0;
    return qint64(std::llround(double(totalForegroundMs) / double(totalSessions)));
}

// Each part is a share of a full mark (8 days, 240000 ms, 12 taps) capped at 1, so excess in one
// can't make up for another. With 4 active days, 10 sessions, 1200000 ms and 30 taps, the shares
// are 0.5, 0.5 and 0.25; weighted, 0.225 + 0.175 + 0.05 gives a score of 45.
int FeedbackEngagement::engagementScore() const
{
    const double days = std::min(double(distinctActiveDays) / 8.0, 1.0);
    const double session = std::min(double(averageSessionMs()) / 240000.0, 1.0);
    const double perSession = totalSessions > 0 ? double(totalTaps) / double(totalSessions) : 0.0;
    const double taps = std::min(perSession / 12.0, 1.0);
    const long score = std::lround((0.45 * days + 0.35 * session + 0.2 * taps) * 100.0);
    // The caps above limit the top alone; this also holds negative counters at 0.
    return int(std::clamp(score, 0L, 100L));
}

// Times go out in seconds, rounded to the nearest: 1499 ms becomes 1 and 1500 ms becomes 2. The
// score is worked out from the raw counters, not from these rounded seconds.
QVariantMap FeedbackEngagement::toSummaryMap(const QDateTime &now) const
{
    return {
        {QStringLiteral("daysSinceInstall"), daysSinceInstall(now)},
        {QStringLiteral("distinctActiveDays"), distinctActiveDays},
        {QStringLiteral("totalSessions"), totalSessions},
        {QStringLiteral("totalForegroundSec"), qint64(std::llround(double(totalForegroundMs) / 1000.0))},
        {QStringLiteral("avgSessionSec"), qint64(std::llround(double(averageSessionMs()) / 1000.0))},
        {QStringLiteral("totalTaps"), totalTaps},
        {QStringLiteral("engagementScore"), engagementScore()},
    };
}

} // namespace tessaron
