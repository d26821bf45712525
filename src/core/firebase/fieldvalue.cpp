#include "core/firebase/fieldvalue.h"

namespace tessaron {

bool FieldValue::isServerTimestamp(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<FieldValue>()
        && value.value<FieldValue>().kind() == Kind::ServerTimestamp;
}

} // namespace tessaron
