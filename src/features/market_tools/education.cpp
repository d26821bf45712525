/*
 * Loads published education articles from Firestore and turns them into display cards grouped by
 * category. The notifier starts a load on construction; the repository queries and parses, and a
 * successful result replaces the articles, from which the cards are rebuilt. Parsing is all or
 * nothing, so a failed load leaves the earlier articles and cards in place.
 */
#include "features/market_tools/education.h"

#include "core/base/errortext.h"
#include "core/base/markuptext.h"
#include "core/firebase/firestore.h"
#include "core/time/markettime.h"
#include "features/market_tools/strictjson.h"

#include <QDebug>
#include <QHashFunctions>
#include <QLocale>

namespace tessaron {

using namespace strictjson;

EducationArticle EducationArticle::fromJson(const QVariantMap &json)
{
    EducationArticle a;
    a.id = text(json, QStringLiteral("id"));
    a.title = text(json, QStringLiteral("title"));
    a.content = text(json, QStringLiteral("content"));
    a.category = text(json, QStringLiteral("category"));
    // A default as the last argument makes a field optional: the image, order and published flag
    // may be absent, whereas the fields read without one have no substitute value here.
    a.imageUrl = text(json, QStringLiteral("imageUrl"), QString());
    a.createdAt = time(json, QStringLiteral("createdAt"));
    a.updatedAt = optionalTime(json, QStringLiteral("updatedAt"));
    a.order = whole(json, QStringLiteral("order"), 0);
    a.isPublished = flag(json, QStringLiteral("isPublished"), true);
    return a;
}

EducationArticle EducationArticle::fromFirestore(const QString &id, const QVariantMap &data)
{
    // The document's id is merged into the data first, because fromJson reads it like any other
    // field.
    return fromJson(withId(id, data));
}

QVariantMap EducationArticle::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("content"), content},
        {QStringLiteral("category"), category}, {QStringLiteral("imageUrl"), imageUrl},
        {QStringLiteral("createdAt"), timeJson(createdAt)}, {QStringLiteral("updatedAt"), timeJson(updatedAt)},
        {QStringLiteral("order"), order}, {QStringLiteral("isPublished"), isPublished}};
}

QString EducationArticle::toString() const
{
    return QStringLiteral("EducationArticle(id: %1, title: %2, content: %3, category: %4, imageUrl: %5, "
                          "createdAt: %6, updatedAt: %7, order: %8, isPublished: %9)")
        .arg(id, title, content, category, imageUrl, timeJson(createdAt).toString(),
            updatedAt ? timeJson(updatedAt).toString() : QStringLiteral("null"), QString::number(order),
            isPublished ? QStringLiteral("true") : QStringLiteral("false"));
}

size_t qHash(const EducationArticle &a, size_t seed)
{
    QtPrivate::QHashCombine combine;
    size_t h = seed;
    h = combine(h, a.id);
    h = combine(h, a.title);
    h = combine(h, a.content);
    h = combine(h, a.category);
    h = combine(h, a.imageUrl);
    h = combine(h, a.createdAt.toMSecsSinceEpoch());
    // A missing update time hashes as -1. A real instant could share that value, which costs only
    // a collision. Times are hashed as milliseconds, so the same instant in another time zone
    // hashes alike.
    h = combine(h, a.updatedAt ? a.updatedAt->toMSecsSinceEpoch() : qint64(-1));
    h = combine(h, a.order);
    h = combine(h, a.isPublished);
    return h;
}

namespace education {

QString dateLabel(const QDateTime &instant)
{
    // The day is taken in Nepal time, 5:45 ahead of UTC: 20:00 UTC on 1 January shows as "Jan 02".
    // The C locale keeps month names English on every device.
    return QLocale::c().toString(MarketTime::toNepal(instant).date(), QStringLiteral("MMM dd, yyyy"));
}

QList<EducationCard> cards(const QList<EducationArticle> &articles)
{
    // QHash has no dependable order, so this list remembers categories as they first appear. The
    // groups hold pointers into the caller's list, which must stay unchanged until the cards are
    // built.
    QStringList order;
    QHash<QString, QList<const EducationArticle *>> groups;
    for (const EducationArticle &article : articles) {
        // This test has to come before the append below, since operator[] creates the missing
        // entry.
        if (!groups.contains(article.category))
            order.append(article.category);
        groups[article.category].append(&article);
    }
    QList<EducationCard> out;
    out.reserve(articles.size());
    for (const QString &category : std::as_const(order)) {
        bool first = true;
        for (const EducationArticle *article : groups.value(category)) {
            // Only the first card of a group carries the heading. Articles in categories A, B, A
            // come out as A, A, B, with headings on the first and third cards.
            out.append({article->id, first ? category : QString(), plainLineOf(article->title),
                plainTextOf(article->content), article->category, article->imageUrl, dateLabel(article->createdAt)});
            first = false;
        }
    }
    return out;
}

} // namespace education

EducationRepository::EducationRepository(std::shared_ptr<Firestore> firestore) : m_firestore(std::move(firestore)) { }

EducationRepository::~EducationRepository() = default;

QCoro::Task<QList<EducationArticle>> EducationRepository::fetchArticles()
{
    QList<EducationArticle> articles;
    try {
        // Firestore leaves out documents that lack a field used for ordering, so an article
        // without "order" is not returned and the default of 0 does not come into play here.
        const QuerySnapshot snapshot = co_await m_firestore->collection(QStringLiteral("education"))
                                           .where(QStringLiteral("isPublished"), FilterOperator::Equal, true)
                                           .orderBy(QStringLiteral("order"))
                                           .orderBy(QStringLiteral("createdAt"), SortDirection::Descending)
                                           .get();
        for (const DocumentSnapshot &doc : snapshot.documents())
            articles.append(EducationArticle::fromFirestore(doc.id(), doc.data()));
    } catch (...) {
        // One unreadable article, or a refused query, fails the list: an
        // empty one would read as no articles published.
        qDebug().noquote() << "error is" << errorText(std::current_exception());
        // Rethrowing hands the error to whoever awaits the task, which lets load tell a failure
        // from an empty list.
        throw;
    }
    co_return articles;
}

EducationNotifier::EducationNotifier(EducationRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> EducationNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchArticles());
    // With no result there is nothing to apply, so the coroutine ends without touching the
    // notifier's members.
    if (!result)
        co_return;
    if (result->ok()) {
        m_articles = result->value();
        m_cards.setRows(education::cards(m_articles));
    }
    // Runs for success and failure alike, and only after the new rows are in place.
    finish(*result);
}

} // namespace tessaron

#include "moc_education.cpp"
