#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace tessaron::standin {

// Each user's alerts of one kind, one owner-only JSON file per user in a
// folder of the data folder, so a damaged file costs only its user's alerts.
// `kind` names them in log lines ("target alerts", "journal alerts").
class TargetAlertStore {
public:
    explicit TargetAlertStore(QString folder, QString kind = QStringLiteral("target alerts"));

    // Empty when the user keeps none, or when the file is damaged (logged).
    QJsonArray read(const QString &uid) const;
    // Replaces the user's alerts atomically.
    bool write(const QString &uid, const QJsonArray &alerts) const;
    // Every user that keeps a file.
    QStringList users() const;

    QString fileOf(const QString &uid) const;

private:
    QString m_folder;
    QString m_kind;
};

} // namespace tessaron::standin
