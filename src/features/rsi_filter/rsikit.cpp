#include "features/rsi_filter/rsikit.h"

#include "core/base/fixeddecimals.h"
#include "core/theme/appcolors.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"
#include "features/chart/rsiscan.h"
#include "features/scanner_kit/livescannerbar.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QColor amber = QColor::fromRgba(0xFFC98F0A);

// Brand leaves the switch for the shared return at the end, so the function has a result on every
// path. Amber and the brand green are the same in both themes; loss, info and gain come from the
// palette of the theme.
QColor colourOf(RsiTone tone, bool dark)
{
    const AppColors::Palette palette = dark ? AppColors::darkPalette() : AppColors::lightPalette();
    switch (tone) {
    case RsiTone::loss: return palette.loss;
    case RsiTone::amber: return amber;
    case RsiTone::info: return palette.info;
    case RsiTone::gain: return palette.gain;
    case RsiTone::brand: break;
    }
    return AppColors::brandGreen();
}

// Accepts whatever QVariant can convert, so the text "12.5" counts as a number. Undefined, null,
// text such as "abc", NaN and infinities all give nullopt, so callers format finite numbers only.
std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<QDateTime> timeOf(const QVariant &value)
{
    const QDateTime time = value.toDateTime();
    return time.isValid() ? std::optional(time) : std::nullopt;
}

} // namespace

// The day is taken after the move to Nepal time, which is 5:45 ahead of UTC: 20:00 UTC on Jan 5 is
// 01:45 on Jan 6 there, so the label says Jan 6. A missing fetch time is passed on as an invalid
// QDateTime.
std::optional<QString> rsiFreshnessLabel(
    bool live, const std::optional<QDateTime> &date, const std::optional<QDateTime> &fetchedAt, bool marketOpen)
{
    // The scanner kit's wording, with the reply's day taken in Nepal.
    const std::optional<QDate> day
        = date && date->isValid() ? std::optional(MarketTime::toNepal(*date).date()) : std::nullopt;
    return liveFreshnessLabel(day, fetchedAt.value_or(QDateTime()), live, marketOpen);
}

QColor RsiKit::rsiColor(double rsi, bool dark)
{
    return colourOf(rsiTone(rsi), dark);
}

QColor RsiKit::zoneColor(const QVariant &zoneKey, bool dark)
{
    return colourOf(rsiZoneTone(zoneKey.isNull() ? QString() : zoneKey.toString()), dark);
}

// Finds the tone by comparing the name with rsiToneName() of four tones. Brand needs no turn in
// the loop: its name and an unknown one both end at the green below.
QColor RsiKit::toneColor(const QString &tone, bool dark)
{
    for (const RsiTone t : {RsiTone::loss, RsiTone::amber, RsiTone::info, RsiTone::gain}) {
        if (rsiToneName(t) == tone)
            return colourOf(t, dark);
    }
    return AppColors::brandGreen();
}

QString RsiKit::divergenceIcon(const QVariant &key)
{
    const QString text = key.isValid() && !key.isNull() ? key.toString() : QString();
    if (text == u"bullish_divergence" || text == u"bullish_confirmation")
        return QStringLiteral("trending-up");
    if (text == u"bearish_divergence" || text == u"bearish_confirmation")
        return QStringLiteral("trending-down");
    // Only the literal key "none" gets the minus; a null, empty or unknown key gets the activity
    // icon.
    return text == u"none" ? QStringLiteral("minus") : QStringLiteral("activity");
}

QString RsiKit::zoneWord(double rsi)
{
    return rsiZoneWord(rsi);
}

QString RsiKit::rsiText(double rsi, int decimals)
{
    return fixedDecimals(shownDecimals(rsi, decimals), decimals);
}

// Fills in just the volume of a blank result row, so that the label is worded by the row's own
// volumeLabel() and cannot drift from it.
QString RsiKit::volumeLabel(const QVariant &volume)
{
    RsiStockResult row;
    row.volume = numberOf(volume);
    return row.volumeLabel().value_or(QString());
}

QString RsiKit::price(const QVariant &value)
{
    const auto number = numberOf(value);
    return number ? FigureFormat::price(number) : QString();
}

QString RsiKit::changePct(const QVariant &value)
{
    const auto number = numberOf(value);
    if (!number)
        return {};
    // Only the plus is added by hand, since the number's text brings its own minus: 1.25 gives
    // "+1.25%" and -0.5 gives "-0.50%".
    return (*number >= 0 ? QStringLiteral("+") : QString()) + QString::number(*number, 'f', 2) + u'%';
}

QVariantMap RsiKit::changeBadge(double change)
{
    // Rounds through the text before judging the sign, so sign and text agree: 0.04 and -0.04 both
    // read back as zero and are "flat", while -1.26 becomes text "1.3" with sign -1.
    const double rounded = QString::number(change, 'f', 1).toDouble();
    if (rounded == 0)
        return {{QStringLiteral("text"), QStringLiteral("flat")}, {QStringLiteral("sign"), 0}};
    return {{QStringLiteral("text"), QString::number(std::abs(rounded), 'f', 1)},
        {QStringLiteral("sign"), rounded > 0 ? 1 : -1}};
}

QString RsiKit::capitalize(const QString &text)
{
    // The empty check must come first, because at(0) needs a character to exist. The rest of the
    // text keeps its case.
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}

QString RsiKit::freshness(bool live, const QVariant &date, const QVariant &fetchedAt, bool marketOpen)
{
    return rsiFreshnessLabel(live, timeOf(date), timeOf(fetchedAt), marketOpen).value_or(QString());
}

QString RsiKit::periodSubtitle(int period)
{
    switch (period) {
    case 9: return QStringLiteral("Short-term");
    case 14: return QStringLiteral("Standard default");
    case 21: return QStringLiteral("Medium-term");
    case 50: return QStringLiteral("Long-term");
    default: return QStringLiteral("RSI lookback");
    }
}

// A missing preset means no lower bound and reads "Any". 500 gives "500+"; from 1000 on the number
// is shown in thousands, so 5000 gives "5k+".
QString RsiKit::volumePresetLabel(const QVariant &preset)
{
    const auto number = numberOf(preset);
    if (!number)
        return QStringLiteral("Any");
    if (*number >= 1000)
        return QString::number(*number / 1000, 'f', 0) + QStringLiteral("k+");
    return QString::number(*number, 'f', 0) + u'+';
}

int RsiKit::strengthBars(double strength)
{
    // Both limits belong to the higher step: 60 gives three bars, 30 gives two, and anything lower
    // still gives one, so the meter is not blank.
    return strength >= 60 ? 3 : strength >= 30 ? 2 : 1;
}

double RsiKit::meterMarkerX(double rsi, double width)
{
    const double v = std::clamp(rsi, 0.0, 100.0);
    // Keeps the whole marker on the meter: at width 100 an RSI of 98 would start at 98 but is held
    // at 92. The inner max covers meters narrower than the marker, where the upper limit would
    // fall below 0 and std::clamp would be undefined.
    return std::clamp(width * v / 100, 0.0, std::max(0.0, width - 8));
}

// A missing value reads "-" here, not blank as in changePct().
QString RsiKit::signed1(const QVariant &value)
{
    const auto number = numberOf(value);
    if (!number)
        return QStringLiteral("-");
    // Signed on the value, as its colour is: -0.04 is a fall and reads "-0.0".
    return (*number >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + fixedDecimals(std::abs(*number), 1);
}

} // namespace tessaron

#include "moc_rsikit.cpp"
