#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class Firestore;
class Timestamp;

// Document values to and from the database's REST JSON form: integers as
// text, times as RFC 3339 text, bytes as base64, nested lists and maps.
// Malformed input throws FirestoreException ("internal" when decoding a reply,
// "invalid-argument" when encoding a value the database cannot hold).
class FirestoreValueCodec {
public:
    struct Document {
        QString path; // relative to the database's documents, "users/u1"
        QVariantMap fields;
        QString updateTime; // as the server wrote it
    };

    // databaseName: "projects/{project}/databases/(default)". References
    // decode to DocumentReference values of `firestore` (may be null).
    explicit FirestoreValueCodec(QString databaseName, Firestore *firestore = nullptr);

    const QString &databaseName() const { return m_databaseName; }
    Firestore *firestore() const { return m_firestore; }
    // "projects/p/databases/(default)/documents/users/u1"; an empty path gives
    // the documents root.
    QString documentName(const QString &path) const;
    // The path of a full name of this database; none for any other name.
    std::optional<QString> pathOf(const QString &name) const;

    // Placeholders are not values: the caller turns them into transforms.
    QJsonObject encode(const QVariant &value) const;
    QJsonObject encodeFields(const QVariantMap &fields) const;

    QVariant decode(const QJsonValue &value) const;
    QVariantMap decodeFields(const QJsonValue &fields) const;
    // A Document object ({name, fields, createTime, updateTime}).
    Document decodeDocument(const QJsonValue &document) const;

    static QString formatTimestamp(const Timestamp &timestamp);
    static std::optional<Timestamp> parseTimestamp(const QString &text);
    static std::optional<Timestamp> parseTimestamp(QByteArrayView text);

private:
    QString m_databaseName;
    QString m_documentsPrefix;
    Firestore *m_firestore;
};

} // namespace tessaron
