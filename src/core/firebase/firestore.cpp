#include "core/firebase/firestore.h"

#include "core/firebase/firebaseexception.h"

namespace tessaron {

namespace {

FirebaseException invalidArgument(const QString &message)
{
    return FirebaseException(QStringLiteral("cloud_firestore"), QStringLiteral("invalid-argument"), message);
}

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
        throw invalidArgument(QStringLiteral("Not a document path: \"%1\"").arg(path));
}

DocumentReference Firestore::doc(const QString &path)
{
    checkDocumentPath(path);
    return DocumentReference(this, path);
}

DocumentReference Firestore::doc(const QString &collectionPath, const QString &id)
{
    if (!validSegment(id))
        throw invalidArgument(QStringLiteral("Not a document id: \"%1\"").arg(id));
    return doc(collectionPath + QLatin1Char('/') + id);
}

} // namespace tessaron
