#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The freshness of an RSI reply in Nepal time: a live one by its fetch time
// ("Live · Jan 6, 1:45 AM", "Last session · " while the market is not open),
// a settled one by its day ("Jan 6, 2025"); none without either.
std::optional<QString> rsiFreshnessLabel(
    bool live, const std::optional<QDateTime> &date, const std::optional<QDateTime> &fetchedAt, bool marketOpen);

// QML's RsiKit: the RSI pages' colours and wording. Colours take the theme
// (AppColors.isDark) so that bindings follow a theme change.
class RsiKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static RsiKit *create(QQmlEngine *, QJSEngine *) { return new RsiKit; }

    // The colour and word follow the value itself; its text has `decimals`
    // decimals: one everywhere but on the phone tile, which shows none.
    Q_INVOKABLE static QColor rsiColor(double rsi, bool dark);
    Q_INVOKABLE static QColor zoneColor(const QVariant &zoneKey, bool dark);
    // "loss", "amber", "info", "gain" or "brand".
    Q_INVOKABLE static QColor toneColor(const QString &tone, bool dark);
    Q_INVOKABLE static QString zoneWord(double rsi);
    // The icon of a divergence key: bullish, bearish, "none" or any other.
    Q_INVOKABLE static QString divergenceIcon(const QVariant &key);
    Q_INVOKABLE static QString rsiText(double rsi, int decimals = 1);
    // "25.0 L", "1.0 K", "999"; empty for none or 0.
    Q_INVOKABLE static QString volumeLabel(const QVariant &volume);
    Q_INVOKABLE static QString price(const QVariant &value);
    // "+1.25%" for 0 or more, "-0.50%" below.
    Q_INVOKABLE static QString changePct(const QVariant &value);
    // { text, sign }: "flat" (sign 0) when the change rounds to 0.0 at one decimal.
    Q_INVOKABLE static QVariantMap changeBadge(double change);
    Q_INVOKABLE static QString capitalize(const QString &text);
    Q_INVOKABLE static QString freshness(bool live, const QVariant &date, const QVariant &fetchedAt, bool marketOpen);
    Q_INVOKABLE static QString periodSubtitle(int period);
    Q_INVOKABLE static QString volumePresetLabel(const QVariant &preset);
    Q_INVOKABLE static int strengthBars(double strength);
    // The marker's left edge on a meter of the width (8 units wide).
    Q_INVOKABLE static double meterMarkerX(double rsi, double width);
    Q_INVOKABLE static QString signed1(const QVariant &value);

private:
    RsiKit() = default;
};

} // namespace tessaron
