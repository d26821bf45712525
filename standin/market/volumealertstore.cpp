/*
 * Keeps each uid's rule as a JSON file of its own in one folder, with no cache, so every call goes
 * to the disk. The file name comes from fileOf in all three operations, which is how a read finds
 * what a write left.
 */
#include "standin/market/volumealertstore.h"

#include "standin/core/standinlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace tessaron::standin {

VolumeAlertStore::VolumeAlertStore(QString folder) : m_folder(std::move(folder)) { }

// For example, uid "ab" gives "YWI.json". The URL variant of Base64 has no "/", so a uid cannot
// add a path level.
QString VolumeAlertStore::fileOf(const QString &uid) const
{
    // The uid's bytes in a form safe for any file system.
    return m_folder + QLatin1Char('/')
        + QString::fromLatin1(uid.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
        + QStringLiteral(".json");
}

std::optional<QJsonObject> VolumeAlertStore::read(const QString &uid) const
{
    QFile file(fileOf(uid));
    // Having no rule is an ordinary state, so it returns without the warning that the failures
    // below log.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStandin).noquote() << "Cannot read a volume-spike alert rule; read as none:" << file.errorString();
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON that is not an object, such as an array, counts as damaged too.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcStandin).noquote() << "A damaged volume-spike alert rule was read as none:"
                                       << QFileInfo(file).fileName();
        return std::nullopt;
    }
    return document.object();
}

bool VolumeAlertStore::write(const QString &uid, const QJsonObject &rule) const
{
    if (!QDir().mkpath(m_folder)) {
        qCWarning(lcStandin).noquote() << "Cannot create the volume-spike alert folder" << m_folder;
        return false;
    }
    // Repeated on each write, so a folder that already existed is narrowed to its owner as well.
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile writes to a temporary file and replaces the real one only on commit, so a failed
    // write keeps the previous rule.
    QSaveFile file(fileOf(uid));
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStandin).noquote() << "Cannot write a volume-spike alert rule:" << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(rule).toJson(QJsonDocument::Indented));
    // A failed write above also makes commit return false, so this one check covers both.
    if (!file.commit()) {
        qCWarning(lcStandin).noquote() << "Cannot write a volume-spike alert rule:" << file.errorString();
        return false;
    }
    return true;
}

bool VolumeAlertStore::remove(const QString &uid) const
{
    return QFile::remove(fileOf(uid));
}

} // namespace tessaron::standin
