/*
 * Keeps a live list of education articles and writes the changes made to them. A Firestore
 * listener is the one source of the rows: saving, publishing, deleting and moving write to the
 * server, and the list follows when the next snapshot arrives. The write tasks resolve to a map
 * with ok and message, or to an empty map when there was nothing to do or the object was destroyed
 * meanwhile. After each wait they check a QPointer before they use the object again.
 */
#include "features/admin_education/educationarticles.h"

#include "core/base/errortext.h"
#include "core/base/typednumber.h"
#include "core/firebase/cloudfailure.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "features/admin/adminsettingsform.h"
#include "market/utils/jsonreaders.h"

#include <QPointer>

namespace tessaron {

namespace {

const QString Collection = QStringLiteral("education");

// The answer shape the QML side reads; an empty message with ok true means success with nothing to
// say.
QVariantMap outcome(bool ok, const QString &message)
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
}

QVariantMap failure(const std::exception_ptr &error)
{
    return outcome(false, QStringLiteral("Error: ") + errorText(error));
}

} // namespace

const QStringList &educationCategories()
{
    static const QStringList categories {QStringLiteral("Basics"), QStringLiteral("Technical Analysis"),
        QStringLiteral("Fundamental Analysis"), QStringLiteral("Trading"), QStringLiteral("Investment"),
        QStringLiteral("Risk Management"), QStringLiteral("General")};
    return categories;
}

QVariantMap educationArticleFromDocument(const DocumentSnapshot &document)
{
    const QVariant published = document.value(QStringLiteral("isPublished"));
    const QVariant category = document.value(QStringLiteral("category"));
    const QVariant title = document.value(QStringLiteral("title"));
    // The defaults cover fields that are missing or null. A title stored as an empty string stays
    // empty, and an article without isPublished counts as published.
    return {{QStringLiteral("id"), document.id()},
        {QStringLiteral("title"), title.isValid() && !title.isNull() ? asString(title) : QStringLiteral("Untitled")},
        {QStringLiteral("content"), asString(document.value(QStringLiteral("content")))},
        {QStringLiteral("category"),
            category.isValid() && !category.isNull() ? asString(category) : QStringLiteral("General")},
        {QStringLiteral("imageUrl"), asString(document.value(QStringLiteral("imageUrl")))},
        {QStringLiteral("order"), asInt(document.value(QStringLiteral("order"))).value_or(0)},
        {QStringLiteral("isPublished"), published.isValid() && !published.isNull() ? published.toBool() : true}};
}

std::optional<qint64> displayOrderFromText(const QString &text)
{
    return typednumber::readWhole(text);
}

// Works on a copy. Moving 0 to 2 in a, b, c, d first leaves b, c, d and then gives b, c, a, d.
QStringList movedArticle(QStringList ids, int from, int to)
{
    if (from < 0 || from >= ids.size())
        return ids;
    const QString moved = ids.takeAt(from);
    // Here to is the place in the list after the removal, so the clamp uses the shortened size: a
    // target of 9 among four articles becomes 3, the end.
    ids.insert(std::clamp(to, 0, int(ids.size())), moved);
    return ids;
}

// Five ids in twos give batches of 2, 2 and 1, and no ids give no batch. The size must be above
// zero, or the loop would not advance.
QList<QStringList> inBatches(const QStringList &ids, int size)
{
    QList<QStringList> batches;
    for (qsizetype start = 0; start < ids.size(); start += size)
        batches.append(ids.mid(start, size));
    return batches;
}

EducationArticles::EducationArticles(Firestore &firestore, Lazy<FirebaseAuth> auth, QObject *parent)
    : QObject(parent), m_firestore(firestore), m_auth(std::move(auth))
{
    listen();
}

// Articles with the same order come newest first. Firestore leaves out documents that lack an
// ordered field, so an article needs both order and createdAt to be listed.
void EducationArticles::listen()
{
    // No callback runs once the registration is gone, and it goes with this.
    m_listening = m_firestore.collection(Collection)
                      .orderBy(QStringLiteral("order"))
                      .orderBy(QStringLiteral("createdAt"), SortDirection::Descending)
                      .listen(
                          [this](const QuerySnapshot &snapshot) {
                              // A snapshot holds the full result, so the rows are built anew and
                              // replaced as a whole.
                              QVariantList rows;
                              for (const DocumentSnapshot &document : snapshot.documents())
                                  rows.append(educationArticleFromDocument(document));
                              m_rows = std::move(rows);
                              m_loading = false;
                              m_error.clear();
                              Q_EMIT changed();
                          },
                          [this](const FirebaseException &error) {
                              // The rows are left alone, so the last list received stays on show
                              // beside the error.
                              m_loading = false;
                              m_error = cloudCause(error);
                              Q_EMIT changed();
                          });
}

void EducationArticles::retry()
{
    // Letting go of the old registration first ends its callbacks, so a late one cannot overwrite
    // the state reset below.
    m_listening = ListenerRegistration();
    m_loading = true;
    m_error.clear();
    Q_EMIT changed();
    listen();
}

QString EducationArticles::signedInUid() const
{
    // Having no user and failing to get the client both end in an empty uid, so an article can
    // still be saved without an author's id.
    try {
        if (FirebaseAuth *auth = m_auth.get()) {
            if (const std::optional<FirebaseUser> user = auth->currentUser())
                return user->uid;
        }
    } catch (...) {
        // No authentication client: written by nobody.
    }
    return {};
}

QCoro::QmlTask EducationArticles::save(const QVariantMap &fields, const QString &id)
{
    return QCoro::QmlTask(saveTask(fields, id));
}

QCoro::QmlTask EducationArticles::setPublished(const QString &id, bool published)
{
    return QCoro::QmlTask(setPublishedTask(id, published));
}

QCoro::QmlTask EducationArticles::remove(const QString &id)
{
    return QCoro::QmlTask(removeTask(id));
}

QCoro::QmlTask EducationArticles::move(int from, int to)
{
    return QCoro::QmlTask(moveTask(from, to));
}

// The checks run in order and the first one to fail gives the message. They come before the busy
// test, so bad input is reported even while another save runs.
QCoro::Task<QVariantMap> EducationArticles::saveTask(QVariantMap fields, QString id)
{
    // A missing key reads as an empty string, so the test below treats it like an empty field. The
    // captured map is the coroutine's own copy and lasts across the waits.
    auto text = [&fields](const char *key) { return fields.value(QString::fromLatin1(key)).toString(); };
    // As typed: a text of spaces counts as filled.
    if (text("title").isEmpty() || text("content").isEmpty() || text("category").isEmpty())
        co_return outcome(false, QStringLiteral("Please fill all required fields"));
    const std::optional<qint64> order = displayOrderFromText(text("order"));
    if (!order)
        co_return outcome(false, QStringLiteral("Display Order must be a whole number"));
    if (!AdminSettingsForm::isWebAddressOrEmpty(text("imageUrl")))
        co_return outcome(false, QStringLiteral("Image URL must begin with http:// or https://"));
    // An empty map, not a failure, so a second press during a save brings up no error.
    if (m_saving)
        co_return QVariantMap();
    QVariantMap document {{QStringLiteral("title"), text("title")}, {QStringLiteral("content"), text("content")},
        {QStringLiteral("category"), text("category")}, {QStringLiteral("imageUrl"), text("imageUrl")},
        {QStringLiteral("order"), *order},
        {QStringLiteral("isPublished"), fields.value(QStringLiteral("isPublished"), true).toBool()},
        {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()}};
    const bool editing = !id.isEmpty();
    if (!editing) {
        // Written for new articles alone. An update leaves the fields it does not name as they
        // are, so an edited article keeps its creation time and creator.
        document.insert(QStringLiteral("createdAt"), FieldValue::serverTimestamp());
        document.insert(QStringLiteral("createdBy"), signedInUid());
    }
    // Set before the first wait, so a second save started meanwhile is turned away above.
    m_saving = true;
    Q_EMIT changed();
    QPointer<EducationArticles> self(this);
    QVariantMap result;
    try {
        if (editing) {
            // An update fails when the document no longer exists, so editing an article deleted
            // meanwhile gives an error and does not bring it back.
            QCoro::Task<> writing = m_firestore.doc(Collection, id).update(document);
            co_await std::move(writing);
        } else {
            QCoro::Task<DocumentReference> adding = m_firestore.collection(Collection).add(document);
            co_await std::move(adding);
        }
        result = outcome(true,
            editing ? QStringLiteral("Article updated successfully") : QStringLiteral("Article created successfully"));
    } catch (...) {
        result = failure(std::current_exception());
    }
    if (!self)
        co_return QVariantMap();
    m_saving = false;
    Q_EMIT changed();
    co_return result;
}

// Names two fields, so the rest of the article stays as stored. It does not use the saving flag
// and can run beside a save.
QCoro::Task<QVariantMap> EducationArticles::setPublishedTask(QString id, bool published)
{
    if (id.isEmpty())
        co_return QVariantMap();
    QPointer<EducationArticles> self(this);
    QVariantMap result;
    try {
        QCoro::Task<> writing = m_firestore.doc(Collection, id)
                                    .update({{QStringLiteral("isPublished"), published},
                                        {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()}});
        co_await std::move(writing);
        result = outcome(true, QString());
    } catch (...) {
        result = failure(std::current_exception());
    }
    if (!self)
        co_return QVariantMap();
    co_return result;
}

// The row is not taken out here; it goes when the listener reports the deletion.
QCoro::Task<QVariantMap> EducationArticles::removeTask(QString id)
{
    if (id.isEmpty())
        co_return QVariantMap();
    QPointer<EducationArticles> self(this);
    QVariantMap result;
    try {
        QCoro::Task<> removing = m_firestore.doc(Collection, id).remove();
        co_await std::move(removing);
        result = outcome(true, QStringLiteral("Article deleted"));
    } catch (...) {
        result = failure(std::current_exception());
    }
    if (!self)
        co_return QVariantMap();
    co_return result;
}

QCoro::Task<QVariantMap> EducationArticles::moveTask(int from, int to)
{
    // The order is taken from the rows once, at the start. Snapshots that arrive between batches
    // replace m_rows but do not change the plan being written.
    QStringList ids;
    for (const QVariant &row : std::as_const(m_rows))
        ids.append(row.toMap().value(QStringLiteral("id")).toString());
    // An empty list is caught here too, as any from is then past its end. A to out of range is let
    // through, because movedArticle clamps it.
    if (from == to || from < 0 || from >= ids.size())
        co_return QVariantMap();
    const QStringList arranged = movedArticle(ids, from, to);
    QPointer<EducationArticles> self(this);
    // Each batch is all or nothing; a later one failing leaves the earlier
    // ones written, and a repeat renumbers every article again.
    const QList<QStringList> batches = inBatches(arranged, BatchSize);
    // Runs on across the batches. Batches of 2, 2 and 1 would get 0 and 1, then 2 and 3, then 4;
    // starting again in each batch would repeat numbers.
    qint64 position = 0;
    for (qsizetype i = 0; i < batches.size(); ++i) {
        WriteBatch batch = m_firestore.batch();
        // Every article is renumbered, not just the moved one, because typed orders can repeat or
        // leave gaps: 5, 5, 9 becomes 0, 1, 2. The updatedAt field is not touched.
        for (const QString &id : batches.at(i))
            batch.update(m_firestore.doc(Collection, id), {{QStringLiteral("order"), position++}});
        try {
            QCoro::Task<> committing = batch.commit();
            co_await std::move(committing);
        } catch (...) {
            const QString text = errorText(std::current_exception());
            if (!self)
                co_return QVariantMap();
            // Batches before the failed one are full, so i * BatchSize is the exact number of
            // articles already stored. With a single batch nothing was stored, and the note is
            // left out.
            const QString where = batches.size() > 1
                ? QStringLiteral(" (order saved for %1 of %2 articles; move again to renumber all)")
                      .arg(i * BatchSize)
                      .arg(arranged.size())
                : QString();
            co_return outcome(false, QStringLiteral("Error: ") + text + where);
        }
        // The next round uses m_firestore, a member, so the loop must stop once the object is
        // gone; batches not yet committed are then not written.
        if (!self)
            co_return QVariantMap();
    }
    co_return outcome(true, QString());
}

} // namespace tessaron

#include "moc_educationarticles.cpp"
