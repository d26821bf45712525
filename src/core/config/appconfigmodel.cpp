/*
 * Converts the settings between the document's map, JSON and the class, with one table of names
 * and member pointers driving the reading, the writing and the text form. The readers end in
 * fromMap, so a JSON object and a snapshot meet the same type checks. The update time stands
 * outside the table, being optional and written as a date-time, a text or a server value depending
 * on the output. A text field added to the class must also be entered in the table and in qHash.
 */
#include "core/config/appconfigmodel.h"

#include "core/config/conversionerror.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/timestamp.h"

#include <QHashFunctions>

namespace tessaron {

namespace {

using TextField = QString AppConfigModel::*;

// Field names with their members, in the document's order.
const std::array<std::pair<const char *, TextField>, 9> &textFields()
{
    static const std::array<std::pair<const char *, TextField>, 9> fields {{
        {"contactNumber", &AppConfigModel::contactNumber},
        {"contactEmail", &AppConfigModel::contactEmail},
        {"whatsappNumber", &AppConfigModel::whatsappNumber},
        {"privacyPolicyUrl", &AppConfigModel::privacyPolicyUrl},
        {"termsAndConditionsUrl", &AppConfigModel::termsAndConditionsUrl},
        {"aboutUsUrl", &AppConfigModel::aboutUsUrl},
        {"aboutContent", &AppConfigModel::aboutContent},
        {"appName", &AppConfigModel::appName},
        {"appVersion", &AppConfigModel::appVersion},
    }};
    return fields;
}

const QString UpdatedAt = QStringLiteral("updatedAt");

QString readText(const QVariantMap &values, const QString &field)
{
    const QVariant value = values.value(field);
    // Absent and null both read as an empty text, so an incomplete document still loads; a number
    // under "appName" throws.
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.metaType().id() != QMetaType::QString)
        throw ConversionError(field, QStringLiteral("a text"), value);
    return value.toString();
}

QString isoText(const QDateTime &dateTime)
{
    // A time of 05:45 at UTC+05:45 comes out as 00:00:00.000Z on the same day.
    return dateTime.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

AppConfigModel AppConfigModel::fromMap(const QVariantMap &values)
{
    AppConfigModel model;
    for (const auto &[name, member] : textFields())
        model.*member = readText(values, QString::fromLatin1(name));
    model.updatedAt = timestampToDateTime(values.value(UpdatedAt));
    return model;
}

AppConfigModel AppConfigModel::fromJson(const QJsonObject &json)
{
    // A JSON null becomes a QVariant holding nullptr, whose isNull() is true, so readText takes it
    // as an empty text.
    return fromMap(json.toVariantMap());
}

AppConfigModel AppConfigModel::fromFirestore(const DocumentSnapshot &snapshot)
{
    return fromMap(snapshot.data());
}

QVariantMap AppConfigModel::toMap() const
{
    QVariantMap map;
    for (const auto &[name, member] : textFields())
        map.insert(QString::fromLatin1(name), this->*member);
    // The nullptr variant keeps the key in the map, so a missing time is written as null and not
    // left out.
    map.insert(UpdatedAt, updatedAt ? QVariant(*updatedAt) : QVariant::fromValue(nullptr));
    return map;
}

QJsonObject AppConfigModel::toJson() const
{
    QJsonObject json;
    for (const auto &[name, member] : textFields())
        json.insert(QString::fromLatin1(name), this->*member);
    json.insert(UpdatedAt, updatedAt ? QJsonValue(isoText(*updatedAt)) : QJsonValue(QJsonValue::Null));
    return json;
}

QVariantMap AppConfigModel::toFirestore() const
{
    QVariantMap map = toMap();
    // Takes the place of the time toMap put under the same key.
    map.insert(UpdatedAt, FieldValue::serverTimestamp());
    return map;
}

QString AppConfigModel::toString() const
{
    QStringList parts;
    for (const auto &[name, member] : textFields())
        parts.append(QString::fromLatin1(name) + QStringLiteral(": ") + this->*member);
    parts.append(QStringLiteral("updatedAt: ") + (updatedAt ? isoText(*updatedAt) : QStringLiteral("null")));
    return QStringLiteral("AppConfigModel(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const AppConfigModel &model, size_t seed)
{
    // Equal models must hash alike. QDateTime compares by instant, so the time goes in as epoch
    // milliseconds, whatever its zone; a missing time goes in as the smallest qint64.
    return qHashMulti(seed, model.contactNumber, model.contactEmail, model.whatsappNumber, model.privacyPolicyUrl,
        model.termsAndConditionsUrl, model.aboutUsUrl, model.aboutContent, model.appName, model.appVersion,
        model.updatedAt ? model.updatedAt->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min());
}

} // namespace tessaron

#include "moc_appconfigmodel.cpp"
