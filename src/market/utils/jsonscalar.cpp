#include "market/utils/jsonscalar.h"

#include <cmath>
#include <cstring>

namespace tessaron {

namespace {

// The next lone surrogate's three bytes (0xED 0xA0..0xBF, which UTF-8 never has), or `end`.
const char *nextSurrogate(const char *p, const char *end)
{
    while ((p = static_cast<const char *>(std::memchr(p, '\xED', size_t(end - p)))) != nullptr) {
        if (end - p >= 3 && quint8(p[1]) >= 0xA0)
            return p;
        ++p;
    }
    return end;
}

} // namespace

QString jsonText(std::string_view text)
{
    const char *p = text.data();
    const char *end = p + text.size();
    const char *surrogate = nextSurrogate(p, end);
    if (surrogate == end)
        return QString::fromUtf8(p, qsizetype(text.size()));
    QString out;
    for (;;) {
        out += QString::fromUtf8(p, qsizetype(surrogate - p));
        if (surrogate == end)
            return out;
        out += QChar(char16_t(((surrogate[0] & 0x0F) << 12) | ((surrogate[1] & 0x3F) << 6) | (surrogate[2] & 0x3F)));
        p = surrogate + 3;
        surrogate = nextSurrogate(p, end);
    }
}

QJsonValue JsonScalar::toJsonValue() const
{
    switch (kind) {
    case Absent: return QJsonValue(QJsonValue::Undefined);
    case Null: return QJsonValue(QJsonValue::Null);
    case Bool: return QJsonValue(boolean);
    case Int: return QJsonValue(integer);
    case Real:
        // The general reader holds a whole number within 64 bits as an
        // integer, however it was written ("1.5e3", "1e18").
        if (real >= -9223372036854775808.0 && real < 9223372036854775808.0 && real == std::trunc(real))
            return QJsonValue(qint64(real));
        return QJsonValue(real);
    case String: return QJsonValue(string());
    case Nested: return nested ? *nested : QJsonValue(QJsonValue::Undefined);
    }
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace tessaron
