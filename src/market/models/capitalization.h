#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The signal document's capitalization section; its readers belong to the technical-edge feature.
class Capitalization : public MapView {
    Q_GADGET
public:
    using MapView::MapView;
};

} // namespace tessaron
