#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

// Where the stand-in "sends" e-mail: one JSON file per message in a folder
// ({to, requestType, oobCode, link}), listed oldest first.
class Outbox {
public:
    explicit Outbox(QString folder);

    bool write(const QJsonObject &message, qint64 nowMs);
    QJsonArray messages() const;
    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
    int m_sequence = 0;
};

} // namespace tessaron::standin
