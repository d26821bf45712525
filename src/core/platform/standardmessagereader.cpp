/*
 * Turns bytes of the standard message format into one QVariant by recursive descent. A type byte
 * picks the branch in value(), and lists and maps call value() again for their children with the
 * depth raised by one. The readers share one cursor, m_position, which moves only through byte()
 * and take(), the two places that compare it with the end of the buffer. A failed read returns
 * empty up through the callers and leaves the cursor where it stopped, so position() is meaningful
 * only after a success.
 */
#include "core/platform/standardmessagereader.h"

#include "core/platform/standardmessagecodec.h"
#include "core/platform/standardmessageformat.h"

#include <QtEndian>

#include <bit>
#include <type_traits>

namespace tessaron {

using namespace standardformat;

// Keeps a raw pointer into the buffer, which must outlive the reader unchanged. A start outside 0
// to the size is clamped; at the size, the first byte read fails.
StandardMessageReader::StandardMessageReader(const QByteArray &buffer, qsizetype position)
    : m_data(buffer.constData()), m_size(buffer.size()), m_position(qBound(qsizetype(0), position, buffer.size()))
{
}

std::optional<QVariant> StandardMessageReader::value(int depth)
{
    // The outermost value has depth 0, so depth 128 is still read and 129 is refused; this bounds
    // the recursion through list() and map().
    if (depth > StandardMessageCodec::MaxNestingDepth)
        return std::nullopt;
    quint8 tag = 0;
    if (!byte(tag))
        return std::nullopt;
    switch (tag) {
    case TagNull: return QVariant();
    case TagTrue: return QVariant(true);
    case TagFalse: return QVariant(false);
    case TagInt32: return number<qint32>();
    case TagInt64: return number<qint64>();
    case TagFloat64: {
        quint64 bits = 0;
        // The padding comes after the type byte: a type byte at position 0 leaves the cursor at 1,
        // and the eight bytes start at 8.
        if (!align(8) || !littleEndian(bits))
            return std::nullopt;
        return QVariant(std::bit_cast<double>(bits));
    }
    case TagString: {
        const char *bytes = nullptr;
        qsizetype length = 0;
        if (!size(length) || !take(length, bytes))
            return std::nullopt;
        // Both fromUtf8 and the byte array below copy, so the result does not depend on the
        // buffer.
        return QVariant(QString::fromUtf8(bytes, length));
    }
    case TagUint8List: {
        const char *bytes = nullptr;
        qsizetype length = 0;
        if (!size(length) || !take(length, bytes))
            return std::nullopt;
        return QVariant(QByteArray(bytes, length));
    }
    case TagInt32List: return numericList<qint32>([](quint32 bits) { return qint32(bits); });
    case TagInt64List: return numericList<qint64>([](quint64 bits) { return qint64(bits); });
    case TagFloat64List: return numericList<double>([](quint64 bits) { return std::bit_cast<double>(bits); });
    case TagFloat32List: return numericList<float>([](quint32 bits) { return std::bit_cast<float>(bits); });
    case TagList: return list(depth);
    case TagMap: return map(depth);
    default: return std::nullopt;
    }
}

bool StandardMessageReader::byte(quint8 &out)
{
    if (m_position >= m_size)
        return false;
    out = quint8(m_data[m_position++]);
    return true;
}

bool StandardMessageReader::take(qsizetype length, const char *&out)
{
    // Compares with the bytes left instead of adding to the position, so a huge length cannot
    // overflow the sum.
    if (length < 0 || length > m_size - m_position)
        return false;
    out = m_data + m_position;
    m_position += length;
    return true;
}

template <typename T> bool StandardMessageReader::littleEndian(T &out)
{
    const char *raw = nullptr;
    if (!take(sizeof(T), raw))
        return false;
    out = qFromLittleEndian<T>(raw);
    return true;
}

template <typename T> std::optional<QVariant> StandardMessageReader::number()
{
    T value {};
    if (!littleEndian(value))
        return std::nullopt;
    return QVariant::fromValue(value);
}

bool StandardMessageReader::align(qsizetype alignment)
{
    // The outer modulo turns a full step into none: for alignment 8, position 5 gives 3 and
    // position 16 gives 0 rather than 8.
    const qsizetype pad = (alignment - m_position % alignment) % alignment;
    const char *skipped = nullptr;
    return take(pad, skipped);
}

bool StandardMessageReader::size(qsizetype &out)
{
    quint8 first = 0;
    if (!byte(first))
        return false;
    if (first < 254) {
        out = first;
        return true;
    }
    // The bytes 254, 44, 1 give 44 + 256 = 300.
    if (first == 254) {
        quint16 value = 0;
        if (!littleEndian(value))
            return false;
        out = value;
        return true;
    }
    quint32 value = 0;
    if (!littleEndian(value))
        return false;
    out = qsizetype(value);
    return true;
}

// The whole list must fit in the bytes left before it is allocated, so a
// forged count never allocates more than the message itself holds.
template <typename T, typename FromBits> std::optional<QVariant> StandardMessageReader::numericList(FromBits fromBits)
{
    using Bits = std::conditional_t<sizeof(T) == 8, quint64, quint32>;
    qsizetype count = 0;
    // Dividing the bytes left avoids multiplying the count: 20 bytes left hold at most two 8-byte
    // items, so a count of 3 fails.
    if (!size(count) || !align(sizeof(T)) || count > (m_size - m_position) / qsizetype(sizeof(T)))
        return std::nullopt;
    QList<T> items;
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        Bits bits = 0;
        littleEndian(bits);
        items.append(fromBits(bits));
    }
    return QVariant::fromValue(items);
}

std::optional<QVariant> StandardMessageReader::list(int depth)
{
    qsizetype count = 0;
    // Every element takes at least one byte.
    if (!size(count) || count > m_size - m_position)
        return std::nullopt;
    QVariantList items;
    items.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        auto item = value(depth + 1);
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return QVariant(items);
}

std::optional<QVariant> StandardMessageReader::map(int depth)
{
    qsizetype count = 0;
    // Every entry takes at least two bytes.
    if (!size(count) || count > (m_size - m_position) / 2)
        return std::nullopt;
    StandardMap entries;
    entries.reserve(count);
    // Stays true for an empty map, which therefore becomes an empty QVariantMap.
    bool stringKeys = true;
    for (qsizetype i = 0; i < count; ++i) {
        auto key = value(depth + 1);
        if (!key)
            return std::nullopt;
        auto item = value(depth + 1);
        if (!item)
            return std::nullopt;
        stringKeys = stringKeys && key->metaType().id() == QMetaType::QString;
        entries.append({std::move(*key), std::move(*item)});
    }
    if (!stringKeys)
        return QVariant::fromValue(entries);
    QVariantMap byName;
    // A repeated key keeps its last value and entries end up ordered by key, whereas StandardMap
    // keeps duplicates and wire order.
    for (const auto &[key, item] : entries)
        byName.insert(key.toString(), item);
    return QVariant(byName);
}

} // namespace tessaron
