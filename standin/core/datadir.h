#pragma once

#include <QFileDevice>
#include <QString>

namespace tessaron::standin {

// The stand-in's data folder (--data) and the fixed places inside it.
class DataDir {
public:
    explicit DataDir(QString root);

    // Creates the folder and its sub-folders; false with a reason when it cannot.
    bool ensure(QString *error = nullptr) const;

    // Files that hold secrets are their owner's alone: created OwnerOnly, and an existing
    // file that others may read or write is narrowed (with a warning); false when that fails.
    static constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static bool narrowToOwner(const QString &file);

    const QString &root() const { return m_root; }
    // root + "/" + relative (relative uses "/").
    QString path(const QString &relative) const;

    QString authDatabase() const { return path(QStringLiteral("auth.sqlite")); }
    QString firestoreDatabase() const { return path(QStringLiteral("firestore.sqlite")); }
    QString storageDatabase() const { return path(QStringLiteral("storage.sqlite")); }
    QString storageRoot() const { return path(QStringLiteral("storage")); }
    QString outbox() const { return path(QStringLiteral("outbox")); }
    QString inboxFolder() const { return path(QStringLiteral("inbox")); }
    QString remoteConfigFile() const { return path(QStringLiteral("remote_config.json")); }
    QString signingKeyFile() const { return path(QStringLiteral("token-signing.key")); }

private:
    QString m_root;
};

} // namespace tessaron::standin
