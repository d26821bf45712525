/*
 * Presents the live read as typed values through MapView's lookup by key. Plain fields come
 * straight from their key, while rsi and bollinger come as views of their own. The fetch time goes
 * from its text to a Nepal time and then to a label. Numbers and sections are optionals, which the
 * private getters turn into variants so that a property can carry them.
 */
#pragma once

#include "market/models/bollingerread.h"
#include "market/models/mapview.h"
#include "market/models/rsiread.h"

#include <QDateTime>

namespace tessaron {

// The live intraday read ("live").
class LiveRead : public MapView {
    Q_GADGET
    Q_PROPERTY(bool isLive READ isLive CONSTANT)
    Q_PROPERTY(bool stale READ stale CONSTANT)
    Q_PROPERTY(QVariant ltp READ qmlLtp CONSTANT)
    Q_PROPERTY(QVariant changePct READ qmlChangePct CONSTANT)
    Q_PROPERTY(QString fetchedAt READ fetchedAt CONSTANT)
    Q_PROPERTY(QString fetchedAtLabel READ fetchedAtLabel CONSTANT)
    Q_PROPERTY(QVariant pva READ qmlPva CONSTANT)
    Q_PROPERTY(QVariant rsi READ qmlRsi CONSTANT)
    Q_PROPERTY(QVariant bollinger READ qmlBollinger CONSTANT)
public:
    using MapView::MapView;

    // Only a JSON true counts here and in stale: the number 1, the text "true" and a missing key
    // all give false.
    bool isLive() const { return flag(QStringLiteral("isLive")); }
    bool stale() const { return flag(QStringLiteral("stale")); }
    std::optional<double> ltp() const { return number(QStringLiteral("ltp")); }
    std::optional<double> changePct() const { return number(QStringLiteral("changePct")); }
    // fetchedAtLocal and fetchedAtLabel parse this text again on each call; no parsed time is
    // kept.
    QString fetchedAt() const { return text(QStringLiteral("fetchedAt")); }
    // The fetch time on the market's clock (Nepal time), whatever the device zone.
    std::optional<QDateTime> fetchedAtLocal() const;
    // "1:05 pm"; empty when the fetch time is missing or unreadable.
    QString fetchedAtLabel() const;
    // A plain copy of "pva".
    std::optional<QJsonObject> pva() const;
    // The result is returned by value, so a caller that reads several fields should keep it rather
    // than call again.
    std::optional<RsiRead> rsi() const { return section<RsiRead>(QStringLiteral("rsi")); }
    std::optional<BollingerRead> bollinger() const { return section<BollingerRead>(QStringLiteral("bollinger")); }

private:
    QVariant qmlLtp() const { return variantOf(ltp()); }
    QVariant qmlChangePct() const { return variantOf(changePct()); }
    QVariant qmlPva() const { return variantOf(pva()); }
    QVariant qmlRsi() const { return variantOf(rsi()); }
    QVariant qmlBollinger() const { return variantOf(bollinger()); }
};

} // namespace tessaron
