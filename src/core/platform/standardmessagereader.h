#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace tessaron {

// Reads one value of the standard message format from a buffer at a
// position. Every size is checked against the bytes left before anything is
// allocated, and nesting deeper than StandardMessageCodec::MaxNestingDepth is
// rejected, so that hostile input fails cleanly.
class StandardMessageReader {
public:
    StandardMessageReader(const QByteArray &buffer, qsizetype position);

    // Empty when the bytes do not hold a complete, valid value.
    std::optional<QVariant> readValue() { return value(0); }
    // Just past the last value read.
    qsizetype position() const { return m_position; }

private:
    std::optional<QVariant> value(int depth);
    bool byte(quint8 &out);
    bool take(qsizetype length, const char *&out);
    template <typename T> bool littleEndian(T &out);
    template <typename T> std::optional<QVariant> number();
    bool align(qsizetype alignment);
    bool size(qsizetype &out);
    template <typename T, typename FromBits> std::optional<QVariant> numericList(FromBits fromBits);
    std::optional<QVariant> list(int depth);
    std::optional<QVariant> map(int depth);

    const char *m_data;
    qsizetype m_size;
    qsizetype m_position;
};

} // namespace tessaron
