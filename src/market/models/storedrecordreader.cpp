/*
 * Turns the loosely typed values of a stored map into typed ones, or throws. Each typed reader
 * fetches its value, treats a missing key and a null alike as absent, checks the stored type
 * strictly and hands a mismatch to fail(), which does not return. The reader keeps only a
 * reference to the map, so the map must outlive it.
 */
#include "market/models/storedrecordreader.h"

#include "core/base/variantnumber.h"
#include "market/models/jsonreaderror.h"

namespace tessaron {

void StoredRecordReader::fail(const QString &key, const QString &reason) const
{
    throw JsonReadError(key, m_record + QStringLiteral(": ") + reason);
}

QString StoredRecordReader::requiredText(const QString &key) const
{
    // Tested before text(), which would turn absence into its empty fallback.
    if (isAbsent(value(key)))
        fail(key, QStringLiteral("required"));
    return text(key);
}

QString StoredRecordReader::text(const QString &key, const QString &fallback) const
{
    const QVariant v = value(key);
    if (isAbsent(v))
        return fallback;
    if (v.metaType().id() != QMetaType::QString)
        fail(key, QStringLiteral("not a text"));
    return v.toString();
}

std::optional<Decimal> StoredRecordReader::optionalNumber(const QString &key) const
{
    const QVariant v = value(key);
    if (isAbsent(v))
        return std::nullopt;
    if (!isVariantNumber(v))
        fail(key, QStringLiteral("not a number"));
    std::optional<Decimal> number;
    const int type = v.metaType().id();
    // Int, UInt and LongLong all fit in a qint64, so no digit is lost on the way; any other type
    // that passed the check goes through its text.
    if (type == QMetaType::Double || type == QMetaType::Float)
        number = Decimal::fromDouble(v.toDouble());
    else if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt)
        number = Decimal::fromInt(v.toLongLong());
    else
        number = Decimal::fromString(v.toString());
    // A failed conversion must throw here, because nullopt would tell the caller that the key is
    // absent.
    if (!number)
        fail(key, QStringLiteral("not a finite number in range"));
    return number;
}

Decimal StoredRecordReader::requiredNumber(const QString &key) const
{
    const auto number = optionalNumber(key);
    if (!number)
        fail(key, QStringLiteral("required"));
    return *number;
}

bool StoredRecordReader::flag(const QString &key) const
{
    const QVariant v = value(key);
    if (isAbsent(v))
        return false;
    // No conversion is tried: a stored 1 or the text "true" throws.
    if (v.metaType().id() != QMetaType::Bool)
        fail(key, QStringLiteral("not a flag"));
    return v.toBool();
}

QVariantList StoredRecordReader::requiredList(const QString &key) const
{
    const QVariant v = value(key);
    if (isAbsent(v))
        fail(key, QStringLiteral("required"));
    if (v.metaType().id() != QMetaType::QVariantList)
        fail(key, QStringLiteral("not a list"));
    return v.toList();
}

} // namespace tessaron
