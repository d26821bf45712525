#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One Bikram Sambat month of a seasonality report; its readers belong to the seasonality feature.
class SeasonalMonth : public MapView {
    Q_GADGET
public:
    using MapView::MapView;
};

} // namespace tessaron
