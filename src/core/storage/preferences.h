#pragma once

#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace tessaron {

// Plain, non-secret settings (desktop layout state and the like) in the
// platform's settings store.
class Preferences {
public:
    static constexpr auto OrganizationName = "Tessaron";
    static constexpr auto ApplicationName = "Tessaron";

    // The platform's settings store for the application.
    Preferences();
    // An INI file at the given path (tests, portable runs).
    explicit Preferences(const QString &filePath);
    ~Preferences();
    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;
    QStringList keys() const;
    // Writes pending changes now (they are also written on destruction).
    // Empty when they were written, else why not.
    QString sync();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tessaron
