#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

// Reads the keys of one stored document; a wrong or missing value throws a
// JsonReadError naming the key and the record.
class StoredRecordReader {
public:
    // record: a literal (QStringLiteral), so that no read allocates its name.
    StoredRecordReader(const QVariantMap &json, QString record) : m_json(json), m_record(std::move(record)) { }

    // No value at all: a key left out, or stored as null.
    static bool isAbsent(const QVariant &value) { return !value.isValid() || value.isNull(); }

    [[noreturn]] void fail(const QString &key, const QString &reason) const;

    QVariant value(const QString &key) const { return m_json.value(key); }
    const QString &record() const { return m_record; }

    QString requiredText(const QString &key) const;
    QString text(const QString &key, const QString &fallback = {}) const;
    // Doubles as read; the store's integers without a trip through text.
    std::optional<Decimal> optionalNumber(const QString &key) const;
    Decimal requiredNumber(const QString &key) const;
    Decimal number(const QString &key, Decimal fallback = {}) const { return optionalNumber(key).value_or(fallback); }
    // Absent is false.
    bool flag(const QString &key) const;
    QVariantList requiredList(const QString &key) const;

    // One of texts, its index as the enum; absent is nullopt.
    template <typename Enum, size_t N>
    std::optional<Enum> optionalEnum(const QString &key, const char *const (&texts)[N]) const
    {
        const QString stored = text(key);
        if (isAbsent(value(key)))
            return std::nullopt;
        for (size_t i = 0; i < N; ++i) {
            if (stored == QLatin1String(texts[i]))
                return Enum(i);
        }
        fail(key, QStringLiteral("unknown value \"%1\"").arg(stored));
    }

private:
    const QVariantMap &m_json;
    QString m_record;
};

} // namespace tessaron
