/*
 * Anchors ComputedSignal's destructor and moc output in one translation unit.
 */
#include "market/notifiers/computedvalue.h"

namespace tessaron {

ComputedSignal::~ComputedSignal() = default;

} // namespace tessaron

#include "moc_computedvalue.cpp"
