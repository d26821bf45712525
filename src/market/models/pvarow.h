#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One price-and-volume row (a copy of the row object); its readers belong to the momentum scanners.
class PvaRow : public MapView {
    Q_GADGET
public:
    using MapView::MapView;
};

} // namespace tessaron
