#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron::standin {

// Each user's one volume-spike alert rule, a JSON file of its own in a
// folder of the data folder, so a damaged file costs only its user's rule.
class VolumeAlertStore {
public:
    explicit VolumeAlertStore(QString folder);

    // None when the user keeps no rule, or when the file is damaged (logged).
    std::optional<QJsonObject> read(const QString &uid) const;
    // Replaces the user's rule atomically in an owner-only file.
    bool write(const QString &uid, const QJsonObject &rule) const;
    // False when the user kept no rule.
    bool remove(const QString &uid) const;

    QString fileOf(const QString &uid) const;

private:
    QString m_folder;
};

} // namespace tessaron::standin
