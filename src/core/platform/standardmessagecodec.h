#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <optional>
#include <utility>

namespace tessaron {

// A map whose keys are not all strings keeps its entries in this form;
// maps with string keys decode to QVariantMap.
using StandardMap = QList<std::pair<QVariant, QVariant>>;

// The standard binary message format of named channels. Values as QVariant:
//   null        <-> invalid QVariant (std::nullptr_t is written as null too)
//   bool        <-> bool
//   int32       <-> int (also short, unsigned values that fit)
//   int64       <-> qlonglong (also long and unsigned values up to 2^63 - 1)
//   float64     <-> double (also float)
//   string      <-> QString (UTF-8 on the wire)
//   byte list   <-> QByteArray
//   int32 list  <-> QList<qint32>, int64 list <-> QList<qint64>,
//   float64 list <-> QList<double>, float32 list <-> QList<float>
//   list        <-> QVariantList (QStringList is written as a list)
//   map         <-> QVariantMap / StandardMap (QVariantHash is written as a map)
// Sizes below 254 take one byte; 254 announces a 16-bit and 255 a 32-bit
// little-endian size. Numbers are little-endian; float64 values and numeric
// lists are aligned to their element size, counted from the buffer's start.
//
// Messages come from outside the process's own code paths, so decoding
// checks every size against the bytes left and bounds the nesting depth.
class StandardMessageCodec {
public:
    static constexpr int MaxNestingDepth = 128;

    // Empty when the value holds a type the format cannot carry.
    static std::optional<QByteArray> encodeMessage(const QVariant &value);
    // An empty message decodes to null; trailing bytes make a message invalid.
    static std::optional<QVariant> decodeMessage(const QByteArray &message);

    // Building blocks for the method codec: one value appended to, or read
    // from, a buffer at a position (advanced past the value on success).
    static bool writeValue(QByteArray &buffer, const QVariant &value);
    static std::optional<QVariant> readValue(const QByteArray &buffer, qsizetype &position);
};

} // namespace tessaron
