#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaron {

// Where a snapshot's contents come from.
struct SnapshotMetadata {
    // Read from the local cache, not (yet) confirmed by the server.
    bool fromCache = false;
    // Holds writes of this client that the server has not confirmed yet.
    bool hasPendingWrites = false;

    bool operator==(const SnapshotMetadata &) const = default;
};

// One read of one document. Values are null, bool, qint64, double, QString,
// QByteArray, Timestamp, GeoPoint, DocumentReference, QVariantList and
// QVariantMap.
class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(QString path, bool exists, QVariantMap data, SnapshotMetadata metadata = {})
        : m_path(std::move(path)),
          m_exists(exists),
          m_data(exists ? std::move(data) : QVariantMap()),
          m_metadata(metadata)
    {
    }

    const QString &path() const { return m_path; }
    // The last segment of the path.
    QString id() const { return m_path.section(QLatin1Char('/'), -1); }
    bool exists() const { return m_exists; }
    // Empty when the document does not exist.
    const QVariantMap &data() const { return m_data; }
    QVariant value(const QString &field) const { return m_data.value(field); }
    const SnapshotMetadata &metadata() const { return m_metadata; }
    // The server's time of the document's last write, as it wrote it; empty
    // when unknown or the document does not exist. A write can be made to
    // require it unchanged (Precondition::updatedAt).
    const QString &updateTime() const { return m_updateTime; }

    DocumentSnapshot withUpdateTime(QString updateTime) const
    {
        DocumentSnapshot copy = *this;
        copy.m_updateTime = m_exists ? std::move(updateTime) : QString();
        return copy;
    }

    DocumentSnapshot withMetadata(SnapshotMetadata metadata) const
    {
        DocumentSnapshot copy = *this;
        copy.m_metadata = metadata;
        return copy;
    }

    bool operator==(const DocumentSnapshot &) const = default;

private:
    QString m_path;
    bool m_exists = false;
    QVariantMap m_data;
    SnapshotMetadata m_metadata;
    QString m_updateTime;
};

} // namespace tessaron
