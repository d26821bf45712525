/*
 * Judges a value by its stored type alone, so the text "12" and a bool are both refused.
 */
#include "core/base/variantnumber.h"

namespace tessaron {

bool isVariantNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

} // namespace tessaron
