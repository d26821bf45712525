#pragma once

#include <QtGlobal>

namespace tessaron::standardformat {

// The type byte in front of every value of the standard message format.
enum Tag : quint8 {
    TagNull = 0,
    TagTrue = 1,
    TagFalse = 2,
    TagInt32 = 3,
    TagInt64 = 4,
    TagFloat64 = 6,
    TagString = 7,
    TagUint8List = 8,
    TagInt32List = 9,
    TagInt64List = 10,
    TagFloat64List = 11,
    TagList = 12,
    TagMap = 13,
    TagFloat32List = 14,
};

} // namespace tessaron::standardformat
