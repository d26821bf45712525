#include "features/premium_content/researchfields.h"

#include "core/base/variantnumber.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"

#include <QTimeZone>

#include <cmath>

namespace tessaron {

namespace {

std::optional<QDateTime> parseIso(const QString &text)
{
    QDateTime parsed = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    if (parsed.timeSpec() == Qt::LocalTime)
        parsed = QDateTime(parsed.date(), parsed.time(), QTimeZone(MarketTime::NepalOffsetSeconds));
    return MarketTime::toNepal(parsed);
}

} // namespace

ResearchDecodeError::ResearchDecodeError(const char *type, const QString &key, const char *what)
    : std::runtime_error(
        QStringLiteral("%1: \"%2\" %3").arg(QLatin1String(type), key, QLatin1String(what)).toStdString())
{
}

void ResearchReader::fail(const char *key, const char *what) const
{
    throw ResearchDecodeError(m_type, QLatin1String(key), what);
}

bool ResearchReader::absent(const char *key) const
{
    const auto it = m_map.constFind(QLatin1String(key));
    return it == m_map.cend() || it->isNull();
}

QString ResearchReader::text(const char *key) const
{
    const QVariant value = m_map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString)
        fail(key, "must be text");
    return value.toString();
}

QString ResearchReader::textOr(const char *key, const QString &fallback) const
{
    return absent(key) ? fallback : text(key);
}

std::optional<QString> ResearchReader::optionalText(const char *key) const
{
    if (absent(key))
        return std::nullopt;
    return text(key);
}

double ResearchReader::number(const char *key) const
{
    const QVariant value = m_map.value(QLatin1String(key));
    if (!isVariantNumber(value))
        fail(key, "must be a number");
    return value.toDouble();
}

double ResearchReader::numberOr(const char *key, double fallback) const
{
    return absent(key) ? fallback : number(key);
}

int ResearchReader::count(const char *key) const
{
    if (absent(key))
        return 0;
    const QVariant value = m_map.value(QLatin1String(key));
    if (!isVariantNumber(value))
        fail(key, "must be a number");
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double whole = std::trunc(value.toDouble());
        if (!std::isfinite(whole) || std::abs(whole) > 2e9)
            fail(key, "is out of range");
        return int(whole);
    }
    const qint64 whole = value.toLongLong();
    if (whole > 2'000'000'000 || whole < -2'000'000'000)
        fail(key, "is out of range");
    return int(whole);
}

bool ResearchReader::flag(const char *key) const
{
    if (absent(key))
        return false;
    const QVariant value = m_map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::Bool)
        fail(key, "must be a boolean");
    return value.toBool();
}

QDateTime ResearchReader::date(const char *key) const
{
    const auto parsed = parseIso(text(key));
    if (!parsed)
        fail(key, "is not an ISO-8601 date-time");
    return *parsed;
}

std::optional<QDateTime> ResearchReader::optionalDate(const char *key) const
{
    return readOptionalTime(m_map.value(QLatin1String(key)));
}

QList<double> ResearchReader::numbers(const char *key) const
{
    if (absent(key))
        return {};
    const QVariant value = m_map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QVariantList)
        fail(key, "must be a list of numbers");
    QList<double> out;
    for (const QVariant &element : value.toList()) {
        if (!isVariantNumber(element))
            fail(key, "must be a list of numbers");
        out.append(element.toDouble());
    }
    return out;
}

QStringList ResearchReader::texts(const char *key) const
{
    if (absent(key))
        return {};
    const QVariant value = m_map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        fail(key, "must be a list of texts");
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    QStringList out;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() != QMetaType::QString)
            fail(key, "must be a list of texts");
        out.append(element.toString());
    }
    return out;
}

QList<QVariantMap> ResearchReader::maps(const char *key) const
{
    if (absent(key))
        return {};
    const QVariant value = m_map.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QVariantList)
        fail(key, "must be a list of maps");
    QList<QVariantMap> out;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            fail(key, "must be a list of maps");
        out.append(element.toMap());
    }
    return out;
}

int ResearchReader::member(const char *key, const QStringList &names, int fallback) const
{
    if (absent(key))
        return fallback;
    const int index = names.indexOf(text(key));
    if (index < 0)
        fail(key, "names no member");
    return index;
}

std::optional<QDateTime> readOptionalTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return parseIso(value.toString());
    const auto time = timestampToDateTime(value);
    if (!time)
        return std::nullopt;
    return MarketTime::toNepal(*time);
}

QVariantMap researchDocumentMap(const DocumentSnapshot &document, std::initializer_list<const char *> timeKeys)
{
    QVariantMap map = document.data();
    map.insert(QStringLiteral("id"), document.id());
    for (const char *key : timeKeys) {
        const auto it = map.find(QLatin1String(key));
        if (it == map.end() || it->metaType() != QMetaType::fromType<Timestamp>())
            continue;
        *it = MarketTime::toNepal(it->value<Timestamp>().toDateTime())
                  .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    }
    return map;
}

int memberFromString(const QString &text, const QStringList &names, int fallback)
{
    if (text.isEmpty())
        return fallback;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return fallback;
}

void normaliseMember(QVariantMap &map, const char *key, const QStringList &names, int fallback)
{
    const auto it = map.find(QLatin1String(key));
    if (it != map.end() && it->typeId() == QMetaType::QString)
        *it = names[memberFromString(it->toString(), names, fallback)];
}

QVariant isoText(const QDateTime &time)
{
    return time.toString(Qt::ISODateWithMs);
}

QVariant optionalTime(const std::optional<QDateTime> &time)
{
    return time ? QVariant(*time) : QVariant();
}

QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

QVariantList numberValues(const QList<double> &numbers)
{
    QVariantList out;
    out.reserve(numbers.size());
    for (double number : numbers)
        out.append(number);
    return out;
}

QVariantMap researchDocumentFields(
    QVariantMap json, std::initializer_list<const char *> timeKeys, std::initializer_list<const char *> optionalKeys)
{
    json.remove(QStringLiteral("id"));
    for (const char *key : timeKeys) {
        const auto time = readOptionalTime(json.value(QLatin1String(key)));
        json.insert(QLatin1String(key), time ? QVariant::fromValue(Timestamp::fromDateTime(*time)) : QVariant());
    }
    for (const char *key : optionalKeys) {
        const QVariant value = json.value(QLatin1String(key));
        json.insert(QLatin1String(key),
            value.metaType() == QMetaType::fromType<QDateTime>()
                ? QVariant::fromValue(Timestamp::fromDateTime(value.toDateTime()))
                : QVariant());
    }
    return json;
}

namespace {

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().toString(Qt::ISODateWithMs);
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QStringList parts;
        for (const QVariant &element : value.toList())
            parts.append(valueText(element));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        QStringList parts;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts.append(it.key() + QStringLiteral(": ") + valueText(*it));
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return value.toString();
}

} // namespace

const QStringList &publishingKeys()
{
    static const QStringList keys {QStringLiteral("remarks"), QStringLiteral("isPublished"),
        QStringLiteral("publishedAt"), QStringLiteral("createdAt"), QStringLiteral("updatedAt"),
        QStringLiteral("createdBy")};
    return keys;
}

QString researchText(const char *type, const QVariantMap &json, const QStringList &keys)
{
    QStringList parts;
    for (const QString &key : keys)
        parts.append(key + QStringLiteral(": ") + valueText(json.value(key)));
    return QLatin1String(type) + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace tessaron

#include "moc_researchfields.cpp"
