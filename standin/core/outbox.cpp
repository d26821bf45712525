#include "standin/core/outbox.h"

#include "standin/core/standinlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace tessaron::standin {

Outbox::Outbox(QString folder) : m_folder(std::move(folder)) { }

bool Outbox::write(const QJsonObject &message, qint64 nowMs)
{
    QDir().mkpath(m_folder);
    QString name;
    do {
        name = QStringLiteral("%1/%2-%3-%4.json")
                   .arg(m_folder)
                   .arg(nowMs, 14, 10, QLatin1Char('0'))
                   .arg(++m_sequence, 6, 10, QLatin1Char('0'))
                   .arg(message.value(QStringLiteral("requestType")).toString().toLower());
    } while (QFile::exists(name));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStandinAuth).noquote() << "Cannot write to the outbox" << m_folder;
        return false;
    }
    file.write(QJsonDocument(message).toJson(QJsonDocument::Indented));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.commit()) {
        qCWarning(lcStandinAuth).noquote() << "Cannot write to the outbox" << m_folder;
        return false;
    }
    qCInfo(lcStandinAuth).noquote() << "Outbox message" << QFileInfo(name).fileName();
    return true;
}

QJsonArray Outbox::messages() const
{
    QJsonArray result;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(m_folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject())
            result.append(document.object());
    }
    return result;
}

} // namespace tessaron::standin
