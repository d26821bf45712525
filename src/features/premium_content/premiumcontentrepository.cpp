#include "features/premium_content/premiumcontentrepository.h"

#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"

#include <cstdio>

namespace tessaron {

QString PremiumContentRepository::itemsPath(const ResearchKind &kind)
{
    return QStringLiteral("premium_content/%1/items").arg(QLatin1String(kind.document));
}

QCoro::Task<QList<DocumentSnapshot>> PremiumContentRepository::query(const ResearchKind &kind, bool publishedOnly)
{
    Query query
        = m_firestore.collection(itemsPath(kind)).orderBy(QLatin1String(kind.orderField), SortDirection::Descending);
    if (publishedOnly)
        query = query.where(QStringLiteral("isPublished"), FilterOperator::Equal, true);
    const QuerySnapshot snapshot = co_await query.limit(kind.limit).get();
    co_return snapshot.documents();
}

QCoro::Task<std::optional<DocumentSnapshot>> PremiumContentRepository::read(const ResearchKind &kind, QString id)
{
    const DocumentSnapshot document = co_await m_firestore.doc(itemsPath(kind), id).get();
    if (!document.exists())
        co_return std::nullopt;
    co_return document;
}

QCoro::Task<> PremiumContentRepository::set(const ResearchKind &kind, QString id, QVariantMap fields)
{
    co_await m_firestore.doc(itemsPath(kind), id).set(fields);
}

QCoro::Task<> PremiumContentRepository::updateFields(const ResearchKind &kind, QString id, QVariantMap fields)
{
    fields.insert(QStringLiteral("updatedAt"), FieldValue::serverTimestamp());
    co_await m_firestore.doc(itemsPath(kind), id).update(fields);
}

QCoro::Task<> PremiumContentRepository::removeDocument(const ResearchKind &kind, QString id)
{
    co_await m_firestore.doc(itemsPath(kind), id).remove();
}

void PremiumContentRepository::printReadError(const char *line, const std::exception_ptr &error)
{
    QString description;
    try {
        std::rethrow_exception(error);
    } catch (const FirebaseException &failure) {
        description = failure.toString();
    } catch (const std::exception &failure) {
        description = QString::fromUtf8(failure.what());
    } catch (...) {
        description = QStringLiteral("unknown error");
    }
    // Standard output, as the line is only for whoever runs the program.
    std::fputs((QLatin1String(line) + description + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace tessaron
