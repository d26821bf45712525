#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One Dow-theory breakout row (a copy of one row object); its readers belong to the Dow-theory scanners.
class DowRow : public MapView {
    Q_GADGET
public:
    using MapView::MapView;
};

} // namespace tessaron
