#include "core/firebase/firestore.h"

#include "core/firebase/firestoreexception.h"

#include <QRandomGenerator>

namespace tessaron {

namespace {

bool validSegment(const QString &segment)
{
    return !segment.isEmpty() && segment != QLatin1String(".") && segment != QLatin1String("..")
        && !segment.contains(QLatin1Char('/'));
}

} // namespace

void Firestore::checkDocumentPath(const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'));
    const bool valid = segments.size() % 2 == 0 && std::all_of(segments.begin(), segments.end(), validSegment);
    if (!valid)
        throw FirestoreException::invalidArgument(QStringLiteral("Not a document path: \"%1\"").arg(path));
}

bool Query::isCollectionPath(const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'));
    return segments.size() % 2 == 1 && std::all_of(segments.begin(), segments.end(), validSegment);
}

QString Firestore::autoId()
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int AlphabetSize = sizeof(Alphabet) - 1;
    QString id;
    id.reserve(20);
    for (int i = 0; i < 20; ++i)
        id.append(QLatin1Char(Alphabet[QRandomGenerator::system()->bounded(AlphabetSize)]));
    return id;
}

DocumentReference Firestore::doc(const QString &path)
{
    checkDocumentPath(path);
    return DocumentReference(this, path);
}

DocumentReference Firestore::doc(const QString &collectionPath, const QString &id)
{
    if (!validSegment(id))
        throw FirestoreException::invalidArgument(QStringLiteral("Not a document id: \"%1\"").arg(id));
    return doc(collectionPath + QLatin1Char('/') + id);
}

CollectionReference Firestore::collection(const QString &path)
{
    return CollectionReference(this, path);
}

} // namespace tessaron
