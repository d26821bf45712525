/*
 * Converts QVariant values to and from a tagged binary form: a type tag, then a size where the
 * length varies, then the payload. Writing recurses through putValue into one growing buffer; a
 * value that has no encoding makes it return false, and writeValue then cuts the buffer back to
 * where it began. Reading goes through StandardMessageReader, and the caller's position moves only
 * on success. Padding counts from the start of the buffer, so the bytes of a value can depend on
 * what was written before it.
 */
#include "core/platform/standardmessagecodec.h"

#include "core/platform/standardmessageformat.h"
#include "core/platform/standardmessagereader.h"

#include <QStringList>
#include <QtEndian>

#include <bit>
#include <limits>

namespace tessaron {

namespace {

using namespace standardformat;

// ---- writing -------------------------------------------------------------

void putByte(QByteArray &out, quint8 byte)
{
    out.append(char(byte));
}

template <typename T> void putLittleEndian(QByteArray &out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian<T>(value, raw);
    out.append(raw, sizeof(T));
}

void putDouble(QByteArray &out, double value)
{
    // The bit pattern is copied unchanged, so negative zero and the infinities survive.
    putLittleEndian<quint64>(out, std::bit_cast<quint64>(value));
}

void putFloat(QByteArray &out, float value)
{
    putLittleEndian<quint32>(out, std::bit_cast<quint32>(value));
}

void padTo(QByteArray &out, qsizetype alignment)
{
    // With 13 bytes written and an alignment of 8, this gives 8 - 5 = 3. The outer remainder turns
    // a full 8 into 0 when the buffer is already aligned.
    const qsizetype pad = (alignment - out.size() % alignment) % alignment;
    out.append(pad, '\0');
}

bool putSize(QByteArray &out, qsizetype size)
{
    if (size < 0 || quint64(size) > std::numeric_limits<quint32>::max())
        return false;
    // A first byte below 254 is the size itself; 254 and 255 announce a 16-bit or 32-bit size. So
    // 253 takes one byte, 254 is written as 254, 254, 0, and 70000 takes five bytes.
    if (size < 254) {
        putByte(out, quint8(size));
    } else if (size <= 0xffff) {
        putByte(out, 254);
        putLittleEndian<quint16>(out, quint16(size));
    } else {
        putByte(out, 255);
        putLittleEndian<quint32>(out, quint32(size));
    }
    return true;
}

template <typename T, typename Put> bool putNumericList(QByteArray &out, quint8 tag, const QList<T> &list, Put put)
{
    putByte(out, tag);
    if (!putSize(out, list.size()))
        return false;
    // The padding comes after the size, and also for an empty list. A qint64 list at the start of
    // a buffer has its tag, one size byte and six zeros, so the items begin at offset 8.
    padTo(out, sizeof(T));
    for (const T &item : list)
        put(out, item);
    return true;
}

void putInt64(QByteArray &out, qint64 value)
{
    putByte(out, TagInt64);
    putLittleEndian<qint64>(out, value);
}

void putInt32(QByteArray &out, qint32 value)
{
    putByte(out, TagInt32);
    putLittleEndian<qint32>(out, value);
}

void putString(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    putByte(out, TagString);
    // The size counts UTF-8 bytes, not characters: "é" is written with size 2.
    putSize(out, utf8.size());
    out.append(utf8);
}

bool putValue(QByteArray &out, const QVariant &value, int depth);

template <typename Map> bool putStringKeyedMap(QByteArray &out, const Map &map, int depth)
{
    putByte(out, TagMap);
    if (!putSize(out, map.size()))
        return false;
    // A QVariantMap is written in key order, but a QVariantHash in its unspecified iteration
    // order, so equal hashes may give different bytes.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        putString(out, it.key());
        if (!putValue(out, it.value(), depth + 1))
            return false;
    }
    return true;
}

bool putValue(QByteArray &out, const QVariant &value, int depth)
{
    // The outermost value has depth 0 and each container adds one for its items; a value exactly
    // at the limit is still written. This bounds the recursion.
    if (depth > StandardMessageCodec::MaxNestingDepth)
        return false;
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: putByte(out, TagNull); return true;
    case QMetaType::Bool: putByte(out, value.toBool() ? TagTrue : TagFalse); return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    // Each of these types fits in 32 signed bits, so widening loses nothing.
    case QMetaType::Char: putInt32(out, value.toInt()); return true;
    case QMetaType::UInt: {
        const uint number = value.toUInt();
        // 2147483647 still goes out as 32 bits, while 2147483648 needs the 64-bit form to stay
        // positive.
        if (number <= uint(std::numeric_limits<qint32>::max()))
            putInt32(out, qint32(number));
        else
            putInt64(out, qint64(number));
        return true;
    }
    case QMetaType::Long:
    // The type decides here, not the value: a qlonglong of 5 still takes the 64-bit form.
    case QMetaType::LongLong: putInt64(out, value.toLongLong()); return true;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // Refused, since the cast below would turn a larger number negative.
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return false;
        putInt64(out, qint64(number));
        return true;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        putByte(out, TagFloat64);
        // The padding goes between tag and number: at the start of a buffer the tag is followed by
        // seven zeros and the number begins at offset 8.
        padTo(out, 8);
        putDouble(out, value.toDouble());
        return true;
    case QMetaType::QString: putString(out, value.toString()); return true;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        putByte(out, TagUint8List);
        if (!putSize(out, bytes.size()))
            return false;
        out.append(bytes);
        return true;
    }
    // Gives the same bytes as a QVariantList of the same strings, so the encoded form does not
    // tell the two apart.
    case QMetaType::QStringList: {
        const QStringList list = value.toStringList();
        putByte(out, TagList);
        if (!putSize(out, list.size()))
            return false;
        for (const QString &item : list)
            putString(out, item);
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        putByte(out, TagList);
        if (!putSize(out, list.size()))
            return false;
        for (const QVariant &item : list) {
            if (!putValue(out, item, depth + 1))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: return putStringKeyedMap(out, value.toMap(), depth);
    case QMetaType::QVariantHash: return putStringKeyedMap(out, value.toHash(), depth);
    default: break;
    }

    // These list types have no built-in type id that could serve as a case label, so they are
    // compared one by one after the switch.
    if (type == QMetaType::fromType<QList<qint32>>())
        return putNumericList(out, TagInt32List, value.value<QList<qint32>>(), putLittleEndian<qint32>);
    if (type == QMetaType::fromType<QList<qint64>>())
        return putNumericList(out, TagInt64List, value.value<QList<qint64>>(), putLittleEndian<qint64>);
    if (type == QMetaType::fromType<QList<double>>())
        return putNumericList(out, TagFloat64List, value.value<QList<double>>(), putDouble);
    if (type == QMetaType::fromType<QList<float>>())
        return putNumericList(out, TagFloat32List, value.value<QList<float>>(), putFloat);
    if (type == QMetaType::fromType<StandardMap>()) {
        const auto map = value.value<StandardMap>();
        putByte(out, TagMap);
        if (!putSize(out, map.size()))
            return false;
        for (const auto &[key, item] : map) {
            // Keys go through putValue as well, so they need not be strings, and they count
            // towards the nesting depth.
            if (!putValue(out, key, depth + 1) || !putValue(out, item, depth + 1))
                return false;
        }
        return true;
    }
    return false;
}

} // namespace

std::optional<QByteArray> StandardMessageCodec::encodeMessage(const QVariant &value)
{
    QByteArray out;
    if (!writeValue(out, value))
        return std::nullopt;
    return out;
}

std::optional<QVariant> StandardMessageCodec::decodeMessage(const QByteArray &message)
{
    // An empty message is a valid one and gives an invalid QVariant inside an engaged optional;
    // nullopt is kept for failure.
    if (message.isEmpty())
        return QVariant();
    qsizetype position = 0;
    auto value = readValue(message, position);
    // Bytes left over after the one value make the whole message fail.
    if (!value || position != message.size())
        return std::nullopt;
    return value;
}

bool StandardMessageCodec::writeValue(QByteArray &buffer, const QVariant &value)
{
    const qsizetype start = buffer.size();
    if (putValue(buffer, value, 0))
        return true;
    // Removes the tags and items written before the failure, while whatever the caller already had
    // in the buffer stays.
    buffer.truncate(start);
    return false;
}

std::optional<QVariant> StandardMessageCodec::readValue(const QByteArray &buffer, qsizetype &position)
{
    if (position < 0 || position > buffer.size())
        return std::nullopt;
    StandardMessageReader reader(buffer, position);
    auto value = reader.readValue();
    if (value)
        position = reader.position();
    return value;
}

} // namespace tessaron
