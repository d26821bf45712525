#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// Today's Bikram Sambat date ("bsYear", "bsMonth"); its readers belong to the seasonality feature.
class BsToday : public MapView {
    Q_GADGET
public:
    using MapView::MapView;
};

} // namespace tessaron
