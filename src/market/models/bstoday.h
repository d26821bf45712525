#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// Today's Bikram Sambat date as the server sees it.
class BsToday : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant bsYear READ qmlBsYear CONSTANT)
    Q_PROPERTY(QVariant bsMonth READ qmlBsMonth CONSTANT)
    Q_PROPERTY(QString monthName READ monthName CONSTANT)
public:
    using MapView::MapView;

    std::optional<qint64> bsYear() const { return whole(QStringLiteral("bsYear")); }
    std::optional<qint64> bsMonth() const { return whole(QStringLiteral("bsMonth")); }
    QString monthName() const { return text(QStringLiteral("monthName")); }

private:
    QVariant qmlBsYear() const { return variantOf(bsYear()); }
    QVariant qmlBsMonth() const { return variantOf(bsMonth()); }
};

} // namespace tessaron
