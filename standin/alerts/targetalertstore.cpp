/*
 * Keeps alerts as one JSON file per user, shaped as an object whose "items" holds the array. The
 * file name is the encoded uid, so fileOf and users are inverses and no separate index is needed.
 * The object holds just its two strings and caches nothing: each read goes to the disk, and each
 * write replaces the whole array. Failures are logged and turned into an empty array or false.
 */
#include "standin/alerts/targetalertstore.h"

#include "standin/core/standinlogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tessaron::standin {

namespace {

// Used for both encoding and decoding, so the two must change together, and existing files would
// no longer match their users. The URL alphabet has no '/', so a uid cannot add a folder level:
// "user1" becomes "dXNlcjE.json".
const QByteArray::Base64Options uidEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

TargetAlertStore::TargetAlertStore(QString folder, QString kind) : m_folder(std::move(folder)), m_kind(std::move(kind))
{
}

QString TargetAlertStore::fileOf(const QString &uid) const
{
    // The uid's bytes in a form safe for any file system.
    return m_folder + QLatin1Char('/') + QString::fromLatin1(uid.toUtf8().toBase64(uidEncoding))
        + QStringLiteral(".json");
}

QJsonArray TargetAlertStore::read(const QString &uid) const
{
    QFile file(fileOf(uid));
    // A user without a file is the normal case and returns before the open, which would log a
    // warning.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStandin).noquote() << QStringLiteral("Cannot read %1; read as none:").arg(m_kind)
                                       << file.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(QLatin1String("items")).isArray()) {
        qCWarning(lcStandin).noquote() << QStringLiteral("Damaged %1 were read as none:").arg(m_kind)
                                       << QFileInfo(file).fileName();
        return {};
    }
    return document.object().value(QLatin1String("items")).toArray();
}

bool TargetAlertStore::write(const QString &uid, const QJsonArray &alerts) const
{
    if (!QDir().mkpath(m_folder)) {
        qCWarning(lcStandin).noquote() << "Cannot create the folder of" << m_kind << m_folder;
        return false;
    }
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(fileOf(uid));
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStandin).noquote() << QStringLiteral("Cannot write %1:").arg(m_kind) << file.errorString();
        return false;
    }
    // Set while the file is still empty, so the alerts are never written under wider permissions.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject {{QStringLiteral("items"), alerts}}).toJson(QJsonDocument::Indented));
    // QSaveFile remembers a failed write and then refuses to commit, so this one check covers the
    // write above too. The previous file stays until the commit succeeds.
    if (!file.commit()) {
        qCWarning(lcStandin).noquote() << QStringLiteral("Cannot write %1:").arg(m_kind) << file.errorString();
        return false;
    }
    return true;
}

QStringList TargetAlertStore::users() const
{
    QStringList uids;
    // A missing folder gives an empty list. The order is that of the encoded names, not of the
    // uids.
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const auto decoded = QByteArray::fromBase64Encoding(name.chopped(5).toLatin1(), uidEncoding);
        if (decoded)
            uids.append(QString::fromUtf8(*decoded));
    }
    return uids;
}

} // namespace tessaron::standin
