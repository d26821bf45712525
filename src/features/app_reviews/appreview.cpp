/*
 * Reads a review from a JSON-like map, writes it back, and gives its text form and hash. Reading
 * is strict: values are checked by their stored type before use, and the first bad one ends the
 * read with a JsonReadError. Tags, feedback and the native flag may be missing or null; the other
 * fields may not. Firestore documents take the same path once their id has been put into the map.
 */
#include "features/app_reviews/appreview.h"

#include "features/trade_notes/noterecord.h"
#include "market/models/jsonreaderror.h"

#include <QHashFunctions>

#include <cmath>

namespace tessaron {

namespace {

// A missing key gives an invalid QVariant and a stored null a null one; both count as absent. An
// empty text is present.
bool isAbsentValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

QString reviewText(const QVariantMap &json, const QString &key)
{
    const QVariant value = json.value(key);
    // The type is compared because toString() would turn a number such as 42 into "42" without
    // complaint. A missing key has no type and throws as well, while an empty text passes.
    if (value.metaType().id() != QMetaType::QString)
        throw JsonReadError(key, QStringLiteral("AppReviewModel: not a text"));
    return value.toString();
}

// Checks the type, not the range: 0 or 9 is returned as it is, and ReviewStats::of gives such
// ratings a bucket of their own.
int reviewRating(const QVariantMap &json)
{
    const QString key = QStringLiteral("rating");
    const QVariant value = json.value(key);
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return int(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double rating = value.toDouble();
        // NaN and infinity have no int value, so they leave the switch and end at the throw below.
        if (!std::isfinite(rating))
            break;
        return int(std::trunc(rating)); // 4.7 counts as 4
    }
    default: break;
    }
    throw JsonReadError(key, QStringLiteral("AppReviewModel: not a number"));
}

QStringList reviewTags(const QVariantMap &json)
{
    const QString key = QStringLiteral("tags");
    const QVariant value = json.value(key);
    if (isAbsentValue(value))
        return {};
    // Both list types are accepted: toJson() puts a QStringList into its map, and fromJson() has
    // to be able to read that map again.
    if (value.metaType().id() != QMetaType::QVariantList && value.metaType().id() != QMetaType::QStringList)
        throw JsonReadError(key, QStringLiteral("AppReviewModel: not a list"));
    QStringList tags;
    for (const QVariant &tag : value.toList()) {
        // One tag of another type rejects the whole review; it is not dropped from the list.
        if (tag.metaType().id() != QMetaType::QString)
            throw JsonReadError(key, QStringLiteral("AppReviewModel: a tag is not a text"));
        tags.append(tag.toString());
    }
    return tags;
}

} // namespace

AppReviewModel AppReviewModel::fromJson(const QVariantMap &json, const QDateTime &now)
{
    AppReviewModel review;
    review.id = reviewText(json, QStringLiteral("id"));
    review.userId = reviewText(json, QStringLiteral("userId"));
    review.userEmail = reviewText(json, QStringLiteral("userEmail"));
    review.rating = reviewRating(json);
    review.tags = reviewTags(json);
    const QVariant feedback = json.value(QStringLiteral("feedback"));
    // Absent feedback stays an empty optional, while "" becomes a present, empty text. Equality
    // and qHash keep the two apart.
    if (!isAbsentValue(feedback))
        review.feedback = reviewText(json, QStringLiteral("feedback"));
    review.appVersion = reviewText(json, QStringLiteral("appVersion"));
    review.platform = reviewText(json, QStringLiteral("platform"));
    const QVariant native = json.value(QStringLiteral("isNativeReview"));
    if (!isAbsentValue(native)) {
        if (native.metaType().id() != QMetaType::Bool)
            throw JsonReadError(QStringLiteral("isNativeReview"), QStringLiteral("AppReviewModel: not a boolean"));
        review.isNativeReview = native.toBool();
    }
    // The error is raised again under "createdAt", whatever key it carried, so the caller learns
    // which review field was bad; the reason is kept.
    try {
        review.createdAt = readNoteDate(json.value(QStringLiteral("createdAt")), now);
    } catch (const JsonReadError &error) {
        throw JsonReadError(QStringLiteral("createdAt"), error.reason());
    }
    return review;
}

AppReviewModel AppReviewModel::fromFirestore(const QString &id, QVariantMap data, const QDateTime &now)
{
    // data is this function's own copy, so the insert doesn't touch the caller's map.
    data.insert(QStringLiteral("id"), id);
    return fromJson(data, now);
}

QVariantMap AppReviewModel::toJson() const
{
    // Missing feedback is written as an explicit null, so the key is still in the map;
    // isAbsentValue() recognises it on the way back.
    return {{QStringLiteral("id"), id}, {QStringLiteral("userId"), userId}, {QStringLiteral("userEmail"), userEmail},
        {QStringLiteral("rating"), rating}, {QStringLiteral("tags"), tags},
        {QStringLiteral("feedback"), feedback ? QVariant(*feedback) : QVariant::fromValue(nullptr)},
        {QStringLiteral("appVersion"), appVersion}, {QStringLiteral("platform"), platform},
        {QStringLiteral("isNativeReview"), isNativeReview}, {QStringLiteral("createdAt"), noteDateText(createdAt)}};
}

QString AppReviewModel::toString() const
{
    // Missing feedback and the feedback text "null" print alike, so this form can't stand in for a
    // comparison.
    return QStringLiteral("AppReviewModel(id: ") + id + QStringLiteral(", userId: ") + userId
        + QStringLiteral(", userEmail: ") + userEmail + QStringLiteral(", rating: ") + QString::number(rating)
        + QStringLiteral(", tags: [") + tags.join(QStringLiteral(", ")) + QStringLiteral("], feedback: ")
        + feedback.value_or(QStringLiteral("null")) + QStringLiteral(", appVersion: ") + appVersion
        + QStringLiteral(", platform: ") + platform + QStringLiteral(", isNativeReview: ")
        + (isNativeReview ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", createdAt: ")
        + noteDateText(createdAt) + QLatin1Char(')');
}

// Has to agree with operator==: reviews that compare equal must get equal hashes, so a field added
// here must also take part in the comparison. The tags are combined in list order, as their
// comparison depends on order too.
size_t qHash(const AppReviewModel &review, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, review.id);
    seed = combine(seed, review.userId);
    seed = combine(seed, review.userEmail);
    seed = combine(seed, review.rating);
    for (const QString &tag : review.tags)
        seed = combine(seed, tag);
    seed = combine(seed, review.feedback.value_or(QString()));
    // The line above hashes missing and empty feedback alike; this flag makes the difference.
    seed = combine(seed, review.feedback.has_value());
    seed = combine(seed, review.appVersion);
    seed = combine(seed, review.platform);
    seed = combine(seed, review.isNativeReview);
    // QDateTime compares by instant, so 12:00 UTC and 14:00 at UTC+2 are equal. Hashing the
    // milliseconds gives them one hash; hashing the written date or zone would not.
    return combine(seed, review.createdAt.toMSecsSinceEpoch());
}

} // namespace tessaron
