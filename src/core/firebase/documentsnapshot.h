#pragma once

#include <QString>
#include <QVariantMap>

namespace tessaron {

// One read of one document. Values are null, bool, qint64, double, QString,
// QByteArray, Timestamp, QVariantList and QVariantMap.
class DocumentSnapshot {
public:
    DocumentSnapshot() = default;
    DocumentSnapshot(QString path, bool exists, QVariantMap data)
        : m_path(std::move(path)), m_exists(exists), m_data(exists ? std::move(data) : QVariantMap())
    {
    }

    const QString &path() const { return m_path; }
    // The last segment of the path.
    QString id() const { return m_path.section(QLatin1Char('/'), -1); }
    bool exists() const { return m_exists; }
    // Empty when the document does not exist.
    const QVariantMap &data() const { return m_data; }
    QVariant value(const QString &field) const { return m_data.value(field); }

    bool operator==(const DocumentSnapshot &) const = default;

private:
    QString m_path;
    bool m_exists = false;
    QVariantMap m_data;
};

} // namespace tessaron
