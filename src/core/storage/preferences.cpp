/*
 * Reads and writes plain settings through one QSettings object, whose backing store is fixed by
 * the constructor used. Changes stay in QSettings until it writes them back; sync() forces that
 * and turns its status into a text.
 */
#include "core/storage/preferences.h"

#include <QSettings>

namespace tessaron {

Preferences::Preferences()
    : m_settings(
        std::make_unique<QSettings>(QString::fromLatin1(OrganizationName), QString::fromLatin1(ApplicationName)))
{
}

Preferences::Preferences(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

// Defined here because the header only forward-declares QSettings, and deleting it needs the full
// type.
Preferences::~Preferences() = default;

QVariant Preferences::value(const QString &key, const QVariant &fallback) const
{
    return m_settings->value(key, fallback);
}

void Preferences::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
}

void Preferences::remove(const QString &key)
{
    // QSettings also removes every key below this one: removing "a" takes "a/b" with it.
    m_settings->remove(key);
}

bool Preferences::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QStringList Preferences::keys() const
{
    return m_settings->allKeys();
}

QString Preferences::sync()
{
    m_settings->sync();
    switch (m_settings->status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError: return QStringLiteral("the settings file could not be written");
    case QSettings::FormatError: break;
    }
    return QStringLiteral("the settings file is malformed");
}

} // namespace tessaron
