/*
 * Turns one security's price series into the rows of four lists: levels, swings, trend lines and
 * boxes. dowSection checks that the series is long enough and then calls the builders, which copy
 * the base row and add their own fields. The first three work on the turning points swingsOf
 * finds, the boxes on plain highs and lows. All measure against the last close, and a break is
 * looked for in the last `breakWithin` bars, from the newest back. The builders subtract unsigned
 * indices without checks of their own, so they rely on dowSection's length test.
 */
#include "standin/market/dowsignals.h"

#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tessaron::standin {

namespace {

constexpr std::size_t kLevelLookback = 120;
constexpr std::size_t kLineLookback = 60;
// Also the tolerance within which a swing counts as a touch of a trend line.
constexpr double kClusterWidth = 0.015; // swing prices this close make one level

struct Swing {
    std::size_t at = 0;
    double price = 0;
    bool high = false;
};

// Stops at 0 because the indices are unsigned: an end of 200 with a lookback of 120 gives 80, an
// end of 100 gives 0.
std::size_t startOf(std::size_t end, std::size_t lookback)
{
    return end > lookback ? end - lookback : 0;
}

// Swing highs and lows (two bars either side) from bar `from`, confirmed
// before bar `until`, oldest first.
std::vector<Swing> swingsOf(const SignalSeries &s, std::size_t from, std::size_t until)
{
    std::vector<Swing> out;
    const auto &h = s.high;
    const auto &l = s.low;
    // Two bars are needed on either side, so with `until` 100 the last candidate is bar 97. Equal
    // prices are allowed to the left but not to the right, so a flat top counts once, at its last
    // bar: of the highs 10, 12, 12, 11, 10 only the second 12 is a swing.
    for (std::size_t i = std::max<std::size_t>(from, 2); i + 2 < until; ++i) {
        if (h[i] >= h[i - 1] && h[i] >= h[i - 2] && h[i] > h[i + 1] && h[i] > h[i + 2])
            out.push_back({i, h[i], true});
        if (l[i] <= l[i - 1] && l[i] <= l[i - 2] && l[i] < l[i + 1] && l[i] < l[i + 2])
            out.push_back({i, l[i], false});
    }
    return out;
}

const Swing *lastOf(const std::vector<Swing> &swings, bool high)
{
    for (auto it = swings.rbegin(); it != swings.rend(); ++it) {
        if (it->high == high)
            return &*it;
    }
    return nullptr;
}

// The distance as sent (a fraction, 4 places); "near" is decided on it, so a
// row sent at the proximity itself is near.
double distance(double price, double level)
{
    // A fraction of the price, not of the level: a price of 100 and a level of 98 give 0.02.
    return round4dp(std::abs(price - level) / price);
}

// The fields every break row carries; the move is counted in the break's direction.
void addBreak(QJsonObject &row, const SignalSeries &s, std::size_t at, double movePct)
{
    row.insert(QStringLiteral("brokeOn"), s.day(at));
    // Counted in bars, not calendar days; 0 is the last bar.
    row.insert(QStringLiteral("brokeDaysAgo"), int(s.size() - 1 - at));
    row.insert(QStringLiteral("breakoutMovePct"), round2dp(movePct));
    row.insert(QStringLiteral("volumeConfirmed"), s.volume[at] > s.averageVolume(at, 7));
}

struct Level {
    double price = 0;
    int touches = 0;
    std::size_t lastTouch = 0;
};

// Sorted by price, the swings fall into groups measured from their lowest member, highs and lows
// mixed. Of 100, 101 and 102 the first two join (the limit is 101.5) into a level of 100.5 with
// two touches, and 102 starts a group of its own, which is dropped if it stays alone. The vector
// is taken by value since the sort reorders it.
std::vector<Level> levelsOf(std::vector<Swing> swings)
{
    std::sort(swings.begin(), swings.end(), [](const Swing &a, const Swing &b) { return a.price < b.price; });
    std::vector<Level> out;
    for (std::size_t i = 0, j = 0; i < swings.size(); i = j) {
        double sum = 0;
        std::size_t last = 0;
        for (j = i; j < swings.size() && swings[j].price <= swings[i].price * (1 + kClusterWidth); ++j) {
            sum += swings[j].price;
            last = std::max(last, swings[j].at);
        }
        if (j - i >= 2)
            out.push_back({std::round(sum / double(j - i) * 10) / 10, int(j - i), last});
    }
    return out;
}

QJsonArray levelRows(const SignalSeries &s, const QJsonObject &base, const DowSettings &settings)
{
    const std::size_t n = s.size(), window = n - settings.breakWithin;
    const double price = s.close.back();
    std::vector<std::pair<double, QJsonObject>> breaks, near;
    // Only swings confirmed before the break window opens are used, so the level existed before
    // the bar that may break it.
    for (const Level &level : levelsOf(swingsOf(s, startOf(n, kLevelLookback), window))) {
        const double value = level.price;
        QJsonObject row = base;
        row.insert(QStringLiteral("level"), value);
        row.insert(QStringLiteral("touches"), level.touches);
        row.insert(QStringLiteral("distancePct"), distance(price, value));
        bool broke = false;
        // Finds the newest crossing and judges that one alone: the `break` below ends the search
        // even if the crossing does not qualify, and the level may then still be listed as near.
        for (std::size_t b = n - 1; b >= window; --b) {
            const bool up = s.close[b - 1] <= value && s.close[b] > value;
            const bool down = s.close[b - 1] >= value && s.close[b] < value;
            if (!up && !down)
                continue;
            // Only a clean break counts: the closes kept to one side since the last touch.
            // and a break closed beyond the level holds only while the price stays beyond it.
            broke = std::all_of(s.close.begin() + long(level.lastTouch), s.close.begin() + long(b), [&](double close) {
                return up ? close <= value : close >= value;
            }) && (up ? price > value : price < value);
            if (broke) {
                row.insert(QStringLiteral("kind"), up ? QStringLiteral("breakout") : QStringLiteral("breakdown"));
                addBreak(row, s, b, (up ? price - value : value - price) / value * 100);
                breaks.emplace_back(double(n - 1 - b), row);
            }
            break;
        }
        if (!broke && distance(price, value) <= settings.proximity) {
            row.insert(QStringLiteral("kind"),
                value >= price ? QStringLiteral("nearResistance") : QStringLiteral("nearSupport"));
            near.emplace_back(std::abs(price - value), row);
        }
    }
    const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
    // Breaks are ordered by age and near levels by distance, and the list keeps the three newest
    // and the two closest. Ties stay in ascending order of price, the order levelsOf gives.
    std::stable_sort(breaks.begin(), breaks.end(), byKey);
    std::stable_sort(near.begin(), near.end(), byKey);
    QJsonArray rows;
    for (std::size_t i = 0; i < std::min<std::size_t>(breaks.size(), 3); ++i)
        rows.append(breaks[i].second);
    for (std::size_t i = 0; i < std::min<std::size_t>(near.size(), 2); ++i)
        rows.append(near[i].second);
    return rows;
}

QJsonObject swingRow(const SignalSeries &s, const QJsonObject &base, const Swing &swing, const QString &kind)
{
    QJsonObject row = base;
    row.insert(QStringLiteral("kind"), kind);
    row.insert(QStringLiteral("level"), swing.price);
    row.insert(QStringLiteral("swingDate"), s.day(swing.at));
    row.insert(QStringLiteral("swingAgeDays"), int(s.size() - 1 - swing.at));
    row.insert(QStringLiteral("distancePct"), distance(s.close.back(), swing.price));
    return row;
}

QJsonArray swingRows(const SignalSeries &s, const QJsonObject &base, const DowSettings &settings)
{
    const std::size_t n = s.size();
    const double price = s.close.back();
    for (std::size_t b = n - 1; b >= n - settings.breakWithin; --b) {
        // The swings are looked up afresh for each bar, so a break is judged against the last
        // swing confirmed before that bar, not one formed later.
        const std::vector<Swing> swings = swingsOf(s, startOf(b, kLevelLookback), b);
        if (const Swing *high = lastOf(swings, true);
            high && s.close[b - 1] <= high->price && s.close[b] > high->price && price > high->price) {
            QJsonObject row = swingRow(s, base, *high, QStringLiteral("brokeSwingHigh"));
            addBreak(row, s, b, (price - high->price) / high->price * 100);
            // Measured move: the swing's height over the lowest low since, added above the break.
            const double floor = *std::min_element(s.low.begin() + long(high->at), s.low.begin() + long(b) + 1);
            const double height = high->price - floor;
            QJsonArray targets;
            // With a swing high of 100 and a floor of 90 the targets are 110 and 116.18. At a
            // price of 104 their upside is 5.77 and 11.71 percent; a target the price has passed
            // has a negative one.
            const double ratios[] = {1.0, 1.618};
            for (std::size_t k = 0; k < 2; ++k) {
                const double target = high->price + ratios[k] * height;
                targets.append(QJsonObject {{QStringLiteral("label"), QString::number(k + 1)},
                    {QStringLiteral("ratio"), ratios[k]}, {QStringLiteral("price"), round2dp(target)},
                    {QStringLiteral("upsidePct"), round2dp((target - price) / price * 100)}});
            }
            row.insert(QStringLiteral("targets"), targets);
            // This distancePct is in percent, whereas the row's own is a fraction.
            row.insert(QStringLiteral("stopReference"),
                QJsonObject {{QStringLiteral("price"), floor},
                    {QStringLiteral("distancePct"), round2dp((price - floor) / price * 100)}});
            return {row};
        }
        if (const Swing *low = lastOf(swings, false);
            low && s.close[b - 1] >= low->price && s.close[b] < low->price && price < low->price) {
            QJsonObject row = swingRow(s, base, *low, QStringLiteral("brokeSwingLow"));
            addBreak(row, s, b, (low->price - price) / low->price * 100);
            const double ceiling = *std::max_element(s.high.begin() + long(low->at), s.high.begin() + long(b) + 1);
            row.insert(QStringLiteral("stopReference"),
                QJsonObject {{QStringLiteral("price"), ceiling},
                    {QStringLiteral("distancePct"), round2dp((ceiling - price) / price * 100)}});
            return {row};
        }
    }
    QJsonArray rows;
    const std::vector<Swing> swings = swingsOf(s, startOf(n, kLevelLookback), n);
    if (const Swing *high = lastOf(swings, true);
        high && high->price >= price && distance(price, high->price) <= settings.proximity)
        rows.append(swingRow(s, base, *high, QStringLiteral("nearSwingHigh")));
    if (const Swing *low = lastOf(swings, false);
        low && low->price <= price && distance(price, low->price) <= settings.proximity)
        rows.append(swingRow(s, base, *low, QStringLiteral("nearSwingLow")));
    return rows;
}

QJsonObject anchor(const SignalSeries &s, const Swing &swing)
{
    return {{QStringLiteral("date"), s.day(swing.at)}, {QStringLiteral("price"), swing.price}};
}

// The line through the last two swing highs (resistance) or lows (support)
// formed before the break window, while it held up to that window.
std::optional<QJsonObject> trendlineRow(
    const SignalSeries &s, const QJsonObject &base, bool resistance, const DowSettings &settings)
{
    const std::size_t n = s.size(), window = n - settings.breakWithin;
    const double price = s.close.back();
    std::vector<Swing> swings = swingsOf(s, startOf(window, kLineLookback), window);
    std::erase_if(swings, [&](const Swing &swing) { return swing.high != resistance; });
    if (swings.size() < 2)
        return std::nullopt;
    const Swing b = swings.back();
    // The first anchor lies at least three bars before the second, so that two neighbouring swings
    // do not set the slope. With swings at bars 40, 47 and 49, bar 47 is passed over and the line
    // runs from 40 to 49.
    auto a = std::find_if(swings.rbegin() + 1, swings.rend(), [&](const Swing &swing) { return swing.at + 3 <= b.at; });
    if (a == swings.rend())
        return std::nullopt;
    const double slope = (b.price - a->price) / double(b.at - a->at);
    // The line in paisa, as its "projected" price is sent: a close breaks the line it is shown beyond.
    const auto line = [&](std::size_t i) { return round2dp(a->price + slope * (double(i) - double(a->at))); };
    const auto beyond = [&](std::size_t i) { return resistance ? s.close[i] > line(i) : s.close[i] < line(i); };
    // One close beyond the line between the second anchor and the window discards it, since a
    // later break would not be the first.
    for (std::size_t j = b.at + 1; j < window; ++j) {
        if (beyond(j))
            return std::nullopt;
    }
    // A steeply falling line can reach zero or less, and the break's move is a percentage of this
    // value.
    const double projected = line(n - 1);
    if (projected <= 0)
        return std::nullopt;
    const auto touches = std::count_if(swings.begin(), swings.end(),
        [&](const Swing &swing) { return std::abs(swing.price - line(swing.at)) <= kClusterWidth * line(swing.at); });
    QJsonObject row = base;
    row.insert(QStringLiteral("anchorA"), anchor(s, *a));
    row.insert(QStringLiteral("anchorB"), anchor(s, b));
    row.insert(QStringLiteral("slopePerBar"), round4dp(slope));
    row.insert(QStringLiteral("projected"), projected);
    row.insert(QStringLiteral("trendlineAgeDays"), int(n - 1 - a->at));
    row.insert(QStringLiteral("touches"), int(touches));
    row.insert(QStringLiteral("distancePct"), distance(price, projected));
    const bool stillBeyond = resistance ? price > projected : price < projected;
    // The closes between the second anchor and the window were all found on the inner side, so a
    // price now beyond the line must have crossed it within the window, and this loop finds the
    // crossing. The code after the loop thus deals with a price that is not beyond.
    for (std::size_t at = n - 1; stillBeyond && at >= window; --at) {
        if (beyond(at) && !beyond(at - 1)) {
            row.insert(QStringLiteral("kind"),
                resistance ? QStringLiteral("breaksResistance") : QStringLiteral("breaksSupport"));
            addBreak(row, s, at, (resistance ? price - projected : projected - price) / projected * 100);
            return row;
        }
    }
    if (distance(price, projected) > settings.proximity)
        return std::nullopt;
    row.insert(QStringLiteral("kind"), resistance ? QStringLiteral("nearResistance") : QStringLiteral("nearSupport"));
    return row;
}

// A break of the tight box of the `span` sessions before it.
std::optional<QJsonObject> rangeRow(const SignalSeries &s, const QJsonObject &base, std::size_t span,
    double maxWidthPct, bool wide, std::size_t breakWithin)
{
    const std::size_t n = s.size();
    const double price = s.close.back();
    for (std::size_t b = n - 1; b >= n - breakWithin && b >= span; --b) {
        // The box is the `span` bars before bar `b` and leaves `b` itself out, as a close cannot
        // exceed its own bar's high.
        const double high = *std::max_element(s.high.begin() + long(b - span), s.high.begin() + long(b));
        const double low = *std::min_element(s.low.begin() + long(b - span), s.low.begin() + long(b));
        const double widthPct = round2dp((high - low) / low * 100); // as sent: a box at the widest allowed counts
        // A break counts while the price stays outside the box.
        const bool up = s.close[b] > high && price > high, down = s.close[b] < low && price < low;
        // Each bar has a box of its own, so an older bar is tried when this one's box is too wide
        // or unbroken.
        if (widthPct > maxWidthPct || (!up && !down))
            continue;
        int quiet = 0;
        // A bar is indecisive if its body is at most 40 percent of its whole range: open 100 and
        // close 101 in a range of 5 count, as 1 is under 2. A bar without any movement counts too.
        for (std::size_t j = b - span; j < b; ++j)
            quiet += std::abs(s.close[j] - s.open[j]) <= 0.4 * (s.high[j] - s.low[j]) ? 1 : 0;
        const double edge = up ? high : low;
        QJsonObject row = base;
        row.insert(QStringLiteral("kind"),
            up ? (wide ? QStringLiteral("breakoutLongZone") : QStringLiteral("breakoutZone"))
               : (wide ? QStringLiteral("breakdownLongZone") : QStringLiteral("breakdownZone")));
        row.insert(QStringLiteral("zone"),
            QJsonObject {{QStringLiteral("window"), int(span)}, {QStringLiteral("low"), low},
                {QStringLiteral("high"), high}, {QStringLiteral("widthPct"), widthPct},
                {QStringLiteral("indecisionBars"), quiet}, {QStringLiteral("fromDate"), s.day(b - span)},
                {QStringLiteral("toDate"), s.day(b - 1)}});
        row.insert(QStringLiteral("brokenEdge"), edge);
        row.insert(QStringLiteral("direction"), up ? QStringLiteral("up") : QStringLiteral("down"));
        row.insert(QStringLiteral("scope"), wide ? QStringLiteral("long") : QStringLiteral("short"));
        row.insert(QStringLiteral("distancePct"), distance(price, edge));
        addBreak(row, s, b, (up ? price - edge : edge - price) / edge * 100);
        return row;
    }
    return std::nullopt;
}

} // namespace

QJsonObject dowSection(const SignalSeries &series, const QJsonObject &rowBase, const DowSettings &settings)
{
    QJsonArray level, swing, trendline, range;
    const std::size_t longest = std::max({settings.shortSpan, settings.longSpan, std::size_t(20)});
    // With a break window of 5 and spans of 10 and 20, more than 30 bars are needed. This keeps `n
    // - breakWithin` and the bar before the window from falling below 0. A shorter series still
    // gets its four lists, all empty.
    if (series.size() > 2 * settings.breakWithin + longest) {
        level = levelRows(series, rowBase, settings);
        swing = swingRows(series, rowBase, settings);
        for (const bool resistance : {true, false}) {
            if (std::optional<QJsonObject> row = trendlineRow(series, rowBase, resistance, settings))
                trendline.append(*row);
        }
        const struct {
            std::size_t span;
            double maxWidthPct;
            bool wide;
        } boxes[] = {{settings.shortSpan, settings.shortMaxWidthPct, false},
            {settings.longSpan, settings.longMaxWidthPct, true}};
        // The boxes are tried independently, so the list can hold a short and a long row for the
        // same break.
        for (const auto &box : boxes) {
            if (std::optional<QJsonObject> row
                = rangeRow(series, rowBase, box.span, box.maxWidthPct, box.wide, settings.breakWithin))
                range.append(*row);
        }
    }
    return {{QStringLiteral("level"), level}, {QStringLiteral("swing"), swing},
        {QStringLiteral("trendline"), trendline}, {QStringLiteral("range"), range}};
}

} // namespace tessaron::standin
