#include "standin/firestore/firestorerules.h"

#include "standin/firestore/structuredquery.h"

#include <QSet>

#include <algorithm>

namespace tessaron::standin {

namespace {

// Reference data everyone may read, signed in or not.
const QSet<QString> &publicCollections()
{
    static const QSet<QString> names {QStringLiteral("app_config"), QStringLiteral("premium_content"),
        QStringLiteral("ipo_pipeline"), QStringLiteral("promoter_unlocks"), QStringLiteral("tradeable_stocks"),
        QStringLiteral("education"), QStringLiteral("my_brokers"), QStringLiteral("stocks"),
        QStringLiteral("paper_leaderboard"), QStringLiteral("broker_aggregates")};
    return names;
}

// Reference data only admins change.
const QSet<QString> &adminWrittenCollections()
{
    static const QSet<QString> names {QStringLiteral("app_config"), QStringLiteral("premium_content"),
        QStringLiteral("ipo_pipeline"), QStringLiteral("promoter_unlocks"), QStringLiteral("tradeable_stocks"),
        QStringLiteral("education"), QStringLiteral("my_brokers"), QStringLiteral("stocks")};
    return names;
}

bool isUserSubmitted(const QString &collection)
{
    return collection == QLatin1String("feedback") || collection == QLatin1String("app_reviews");
}

bool isOwner(const std::optional<Caller> &caller, const QString &uid)
{
    return caller && !caller->uid.isEmpty() && caller->uid == uid;
}

bool isAdmin(const std::optional<Caller> &caller)
{
    return caller && caller->admin;
}

// A text field of a document; empty when it is missing or not a text.
QString textOf(const QJsonObject &fields, QLatin1String name)
{
    return fields.value(name).toObject().value(QLatin1String("stringValue")).toString();
}

// The sender of a submission.
QString submitterOf(const QJsonObject &fields)
{
    return textOf(fields, QLatin1String("userId"));
}

// Whether the filter pins `field` to the text `value` for every document it
// lets through: an equality on the field, alone, as one term of an AND, or
// in every branch of an OR.
bool pinsText(const QueryFilter *filter, const QString &field, const QString &value)
{
    if (!filter)
        return false;
    if (filter->kind == QueryFilter::Kind::Composite) {
        if (filter->op != QueryFilter::Op::And)
            return std::all_of(filter->filters.begin(), filter->filters.end(),
                [&](const QueryFilter &branch) { return pinsText(&branch, field, value); });
        return std::any_of(filter->filters.begin(), filter->filters.end(),
            [&](const QueryFilter &term) { return pinsText(&term, field, value); });
    }
    return filter->kind == QueryFilter::Kind::Field && filter->op == QueryFilter::Op::Equal
        && filter->field == FieldPath({field}) && filter->value == QJsonObject {{QStringLiteral("stringValue"), value}};
}

} // namespace

FirestoreRules::Decision FirestoreRules::readDecision(const std::optional<Caller> &caller, const QStringList &segments)
{
    if (segments.size() < 2)
        return Decision::Deny;
    const QString &top = segments[0];
    const QString &id = segments[1];
    if (top == QLatin1String("users")) {
        if (isOwner(caller, id))
            return Decision::Allow;
        // The admin console lists the user documents themselves, not what lies below them.
        return segments.size() == 2 && isAdmin(caller) ? Decision::Allow : Decision::Deny;
    }
    if (top == QLatin1String("device_sessions"))
        return segments.size() == 2 && isOwner(caller, id) ? Decision::Allow : Decision::Deny;
    if (publicCollections().contains(top))
        return Decision::Allow;
    if (top == QLatin1String("broadcast_notifications"))
        return isAdmin(caller) ? Decision::Allow : Decision::Deny;
    if (isUserSubmitted(top) && segments.size() == 2) {
        if (isAdmin(caller))
            return Decision::Allow;
        return caller ? Decision::PerDocument : Decision::Deny;
    }
    return Decision::Deny;
}

bool FirestoreRules::canRead(
    const std::optional<Caller> &caller, const ResourcePath &document, const QJsonObject *fields)
{
    switch (readDecision(caller, document.segments())) {
    case Decision::Allow: return true;
    case Decision::Deny: return false;
    case Decision::PerDocument: return fields && isOwner(caller, submitterOf(*fields));
    }
    return false;
}

bool FirestoreRules::canWrite(
    const std::optional<Caller> &caller, const ResourcePath &document, Write write, const QJsonObject &after)
{
    const QStringList &segments = document.segments();
    if (!caller || segments.size() < 2)
        return false;
    const QString &top = segments[0];
    const QString &id = segments[1];
    // A user's device list and device slots change only through the device-limit callables.
    if (top == QLatin1String("users"))
        return isOwner(caller, id) && !(segments.size() >= 3 && segments[2] == QLatin1String("devices"));
    if (top == QLatin1String("device_sessions"))
        return false;
    // Each trader keeps their own leaderboard row up to date.
    if (top == QLatin1String("paper_leaderboard"))
        return segments.size() == 2 && isOwner(caller, id);
    if (adminWrittenCollections().contains(top))
        return isAdmin(caller);
    // A broadcast request is sent once, by an administrator in their own name.
    if (top == QLatin1String("broadcast_notifications"))
        return segments.size() == 2 && write == Write::Create && isAdmin(caller)
            && isOwner(caller, textOf(after, QLatin1String("sentBy")));
    if (isUserSubmitted(top) && segments.size() == 2) {
        // Its sender reads a submission as their own: nobody files one in another's name, admins included.
        if (write == Write::Create)
            return isOwner(caller, submitterOf(after));
        return isAdmin(caller);
    }
    return false;
}

FirestoreRules::Decision FirestoreRules::canList(const std::optional<Caller> &caller, const ResourcePath &parent,
    const QString &collectionId, bool allDescendants, const QueryFilter *where)
{
    if (allDescendants) {
        // Only a user's own tree is readable at every depth; no rule covers a
        // collection's name wherever it appears, so a group query elsewhere
        // is refused even when the caller's own documents are all it finds.
        const QStringList &segments = parent.segments();
        const bool inOwnTree
            = segments.size() >= 2 && segments[0] == QLatin1String("users") && isOwner(caller, segments[1]);
        return inOwnTree ? Decision::Allow : Decision::Deny;
    }
    // An empty id stands for "any document of the collection": it equals no user id.
    QStringList segments = parent.segments();
    segments << collectionId << QString();
    const Decision decision = readDecision(caller, segments);
    if (decision != Decision::PerDocument)
        return decision;
    // The rule reads the sender: the query must ask for the caller's own submissions only.
    return caller && pinsText(where, QStringLiteral("userId"), caller->uid) ? Decision::Allow : Decision::Deny;
}

} // namespace tessaron::standin
