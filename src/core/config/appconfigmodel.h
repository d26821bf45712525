#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class DocumentSnapshot;

// The application-wide contact and legal settings (document
// "app_config/settings"). Reading is strict: a present, non-null value of
// the wrong type throws ConversionError naming the field.
class AppConfigModel {
    Q_GADGET
    Q_PROPERTY(QString contactNumber MEMBER contactNumber)
    Q_PROPERTY(QString contactEmail MEMBER contactEmail)
    Q_PROPERTY(QString whatsappNumber MEMBER whatsappNumber)
    Q_PROPERTY(QString privacyPolicyUrl MEMBER privacyPolicyUrl)
    Q_PROPERTY(QString termsAndConditionsUrl MEMBER termsAndConditionsUrl)
    Q_PROPERTY(QString aboutUsUrl MEMBER aboutUsUrl)
    Q_PROPERTY(QString aboutContent MEMBER aboutContent)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString appVersion MEMBER appVersion)
    Q_PROPERTY(QDateTime updatedAt READ updatedAtOrInvalid)
public:
    QString contactNumber;
    QString contactEmail;
    QString whatsappNumber;
    QString privacyPolicyUrl;
    QString termsAndConditionsUrl;
    QString aboutUsUrl;
    QString aboutContent;
    QString appName;
    QString appVersion;
    std::optional<QDateTime> updatedAt;

    // Every text empty, no time.
    static AppConfigModel empty() { return {}; }
    // Document values (times as Timestamp, QDateTime or ISO text).
    static AppConfigModel fromMap(const QVariantMap &values);
    static AppConfigModel fromJson(const QJsonObject &json);
    static AppConfigModel fromFirestore(const DocumentSnapshot &snapshot);

    // All ten keys; "updatedAt" as ISO-8601 text (UTC) or null.
    QJsonObject toJson() const;
    // All ten keys; "updatedAt" as a date-time or null.
    QVariantMap toMap() const;
    // As toMap, with "updatedAt" set by the server at the write.
    QVariantMap toFirestore() const;
    // "AppConfigModel(contactNumber: ..., ..., updatedAt: ...)".
    QString toString() const;

    QDateTime updatedAtOrInvalid() const { return updatedAt.value_or(QDateTime()); }
    bool operator==(const AppConfigModel &) const = default;
};

size_t qHash(const AppConfigModel &model, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AppConfigModel)
