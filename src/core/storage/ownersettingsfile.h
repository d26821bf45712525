#pragma once

#include "core/storage/securestore.h"

#include <QMap>

namespace tessaron {

// Small settings that are not secret, kept where no system secure store
// answers: one JSON file that only its owner may read or write, in a folder
// only its owner may enter. A file that is missing is an empty store; one
// that cannot be read or written fails the operation with a
// SecureStoreException. Never give it a secret: nothing here is sealed.
class OwnerSettingsFile final : public SecureStore {
public:
    static constexpr auto FileName = "settings.json";

    // The file in the application's data folder.
    OwnerSettingsFile();
    explicit OwnerSettingsFile(QString filePath);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    const QString &filePath() const { return m_filePath; }

private:
    const QMap<QString, QString> &values();
    void save(const char *operation, const QString &key);

    QString m_filePath;
    // Read once, on first use; written through on every change.
    std::optional<QMap<QString, QString>> m_values;
};

} // namespace tessaron
