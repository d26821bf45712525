/*
 * Keeps string settings as one JSON object in a file, read on first use and held in m_values from
 * then on. write() and remove() change that copy first and then save the whole object. When saving
 * throws, the copy is dropped, so the next operation reads the file again.
 */
#include "core/storage/ownersettingsfile.h"

#include "core/base/appfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace tessaron {

namespace {

constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The owner needs the execute bit on a folder to reach the files in it.
constexpr QFileDevice::Permissions OwnerOnlyFolder = OwnerOnlyFile | QFileDevice::ExeOwner;

SecureStoreException settingsFailure(const char *operation, const QString &key, const QString &reason)
{
    return SecureStoreException(
        QStringLiteral("Settings file: could not %1 \"%2\": %3").arg(QLatin1String(operation), key, reason));
}

} // namespace

OwnerSettingsFile::OwnerSettingsFile()
    : OwnerSettingsFile(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + QLatin1String(FileName))
{
}

OwnerSettingsFile::OwnerSettingsFile(QString filePath) : m_filePath(std::move(filePath)) { }

const QMap<QString, QString> &OwnerSettingsFile::values()
{
    if (m_values)
        return *m_values;
    QFile file(m_filePath);
    // A file that does not exist yet counts as an empty map, cached like a loaded one.
    if (!file.exists())
        return m_values.emplace();
    if (!file.open(QIODevice::ReadOnly))
        throw settingsFailure("read", m_filePath, file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Text that does not parse throws while m_values is still unset: write() and remove() stop
    // before save(), and the next call reads the file anew.
    if (!document.isObject())
        throw settingsFailure("read", m_filePath, error.errorString());
    QMap<QString, QString> values;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Other JSON types are skipped: {"a":"x","b":1} loads only a, and the next save writes
        // only a.
        if (it->isString())
            values.insert(it.key(), it->toString());
    }
    return m_values.emplace(std::move(values));
}

void OwnerSettingsFile::save(const char *operation, const QString &key)
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // The application's data folder is made owner-only where it is made.
    if (folder == QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        appDataFolder();
    else if (QDir().mkpath(folder))
        QFile::setPermissions(folder, OwnerOnlyFolder);
    QJsonObject object;
    for (auto it = m_values->cbegin(); it != m_values->cend(); ++it)
        object.insert(it.key(), *it);
    // Writes go to a temporary file that replaces the old one on commit(); if an earlier step
    // fails, commit() is not reached and the old file stays.
    QSaveFile file(m_filePath);
    // The new file is owner-only before anything is written to it.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(OwnerOnlyFile)
        || file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        throw settingsFailure(operation, key, file.errorString());
}

QCoro::Task<std::optional<QString>> OwnerSettingsFile::read(QString key)
{
    const QMap<QString, QString> &stored = values();
    const auto it = stored.constFind(key);
    if (it == stored.cend())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> OwnerSettingsFile::write(QString key, QString value)
{
    // Called for its effect: it fills m_values, which the next line and save() dereference.
    values();
    m_values->insert(key, value);
    try {
        save("write", key);
    } catch (...) {
        // The file keeps the value it had; so does this copy of it.
        m_values.reset();
        throw;
    }
    co_return;
}

QCoro::Task<> OwnerSettingsFile::remove(QString key)
{
    // An unknown key ends here without a save, so the file is neither created nor rewritten.
    if (!values().contains(key))
        co_return;
    m_values->remove(key);
    try {
        save("delete", key);
    } catch (...) {
        m_values.reset();
        throw;
    }
}

} // namespace tessaron
