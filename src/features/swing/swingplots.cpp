/*
 * Takes what QML assigns to the swing gauges, keeps it as typed fields and hands those to the
 * paint functions. Lists pass through recordsFrom, while single values are compared with the
 * stored one first. A setter stores before it notifies, because bindings that run on the signal
 * read the new value back at once. Colours end in setLook and data in inputChanged; both schedule
 * the repaint, so a setter that skipped them would leave the old picture on screen.
 */
#include "features/swing/swingplots.h"

#include "features/swing/swingpainters.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QPainter>

namespace tessaron {

namespace {

// A record as QML hands it back: the gadget itself, or (from a test's
// literal) a map or script object of its properties.
template <typename T> std::optional<T> recordFrom(QVariant value)
{
    // A script value hides the type of its content, so it is unwrapped before the type tests
    // below; a plain script object then arrives as a map.
    if (value.canConvert<QJSValue>() && value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    if (value.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariantMap map = value.toMap();
    T record;
    const QMetaObject &meta = T::staticMetaObject;
    // Keys that name no writable property are skipped, and properties the map lacks keep the
    // record's defaults, so an empty map gives a default record.
    for (auto it = map.begin(); it != map.end(); ++it) {
        const int index = meta.indexOfProperty(it.key().toUtf8().constData());
        if (index >= 0 && meta.property(index).isWritable())
            meta.property(index).writeOnGadget(&record, it.value());
    }
    return record;
}

// Entries that cannot be read are dropped, so the result can be shorter than the input and its
// indexes need not match.
template <typename T> QList<T> recordsFrom(const QVariantList &values)
{
    QList<T> records;
    for (const QVariant &value : values) {
        if (std::optional<T> record = recordFrom<T>(value))
            records.append(std::move(*record));
    }
    return records;
}

SwingToneColors tonesOf(const QColor &gain, const QColor &loss, const QColor &secondary, const QColor &tertiary)
{
    return {gain, loss, secondary, tertiary};
}

} // namespace

// Takes the theme's tones of this moment; a later theme switch arrives only through the colour
// setters.
SwingPlot::SwingPlot(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    const SwingToneColors tones = SwingToneColors::current();
    m_gain = tones.gain;
    m_loss = tones.loss;
    m_secondary = tones.secondary;
    m_tertiary = tones.tertiary;
}

void SwingPlot::setProgress(double progress)
{
    // The comparison is relative: a tiny difference close to 1 counts as no change, while from 0
    // any other value repaints.
    if (qFuzzyCompare(m_progress, progress))
        return;
    m_progress = progress;
    Q_EMIT progressChanged();
    update();
}

void SwingPlot::setLook(QColor &member, const QColor &color)
{
    if (member == color)
        return;
    member = color;
    Q_EMIT lookChanged();
    update();
}

void SwingPlot::inputChanged()
{
    Q_EMIT inputsChanged();
    update();
}

void SwingPriceMapPlot::setPrice(double price)
{
    if (m_price == price)
        return;
    m_price = price;
    inputChanged();
}

QVariantList SwingPriceMapPlot::levels() const
{
    return swingQmlList(m_levels);
}

// There is no comparison with the old list: each assignment replaces it, notifies and repaints,
// even with equal content.
void SwingPriceMapPlot::setLevels(const QVariantList &levels)
{
    m_levels = recordsFrom<SwingMapLevel>(levels);
    inputChanged();
}

QVariantList SwingPriceMapPlot::bands() const
{
    return swingQmlList(m_bands);
}

void SwingPriceMapPlot::setBands(const QVariantList &bands)
{
    m_bands = recordsFrom<SwingMapBand>(bands);
    inputChanged();
}

void SwingPriceMapPlot::paint(QPainter *painter)
{
    paintSwingPriceMap(*painter, size(), m_price, m_levels, m_bands, progress(),
        {m_text, m_line, m_card, tonesOf(m_gain, m_loss, m_secondary, m_tertiary)});
}

void SwingLadderPlot::setPrice(double price)
{
    if (m_price == price)
        return;
    m_price = price;
    inputChanged();
}

QVariantList SwingLadderPlot::levels() const
{
    return swingQmlList(m_levels);
}

void SwingLadderPlot::setLevels(const QVariantList &levels)
{
    m_levels = recordsFrom<LadderLevel>(levels);
    inputChanged();
}

QVariantList SwingLadderPlot::bands() const
{
    return swingQmlList(m_bands);
}

void SwingLadderPlot::setBands(const QVariantList &bands)
{
    m_bands = recordsFrom<LadderBand>(bands);
    inputChanged();
}

void SwingLadderPlot::paint(QPainter *painter)
{
    // The look is filled by position and begins with card, then text, unlike the price map's text,
    // line, card. A swapped pair of colours would still compile.
    paintSwingLadder(*painter, size(), m_price, m_levels, m_bands, progress(),
        {m_card, m_text, tonesOf(m_gain, m_loss, m_secondary, m_tertiary)});
}

void SwingTrackPlot::setPosition(double position)
{
    if (m_position == position)
        return;
    m_position = position;
    inputChanged();
}

void SwingTrackPlot::setTrendKey(const QString &key)
{
    // A key that matches no candidate leaves the trend unknown. A trend added to the enum has to
    // join the list below too, or its key reads as unknown.
    SwingTrend trend = SwingTrend::unknown;
    for (const SwingTrend candidate :
        {SwingTrend::up, SwingTrend::down, SwingTrend::transition, SwingTrend::sideways, SwingTrend::unknown}) {
        if (swingTrendKey(candidate) == key)
            trend = candidate;
    }
    if (trend == m_trend)
        return;
    m_trend = trend;
    inputChanged();
}

void SwingTrackPlot::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    inputChanged();
}

void SwingTrackPlot::paint(QPainter *painter)
{
    // progress() is not passed on, so the marker moves only with the position.
    paintSwingTrack(*painter, size(), m_position, m_trend, m_count, {m_trendColor, m_line, m_card, m_muted});
}

QVariantList SwingStepsPlot::points() const
{
    return swingQmlList(m_points);
}

void SwingStepsPlot::setPoints(const QVariantList &points)
{
    m_points = recordsFrom<SwingPoint>(points);
    inputChanged();
}

void SwingStepsPlot::paint(QPainter *painter)
{
    paintSwingSteps(*painter, size(), m_points, progress(), m_gain, m_loss);
}

QVariantList SwingLeanPlot::counts() const
{
    QVariantList out;
    for (const int count : m_counts)
        out.append(count);
    return out;
}

void SwingLeanPlot::setCounts(const QVariantList &counts)
{
    QList<int> read;
    // Text that is no number and negatives become 0, yet each entry keeps its slot. [-3, 2] is
    // stored as [0, 2], and setting [0, 2] afterwards changes nothing.
    for (const QVariant &count : counts)
        read.append(std::max(count.toInt(), 0));
    if (read == m_counts)
        return;
    m_counts = read;
    inputChanged();
}

QVariantList SwingLeanPlot::colors() const
{
    QVariantList out;
    for (const QColor &color : m_colors)
        out.append(color);
    return out;
}

void SwingLeanPlot::setColors(const QVariantList &colors)
{
    QList<QColor> read;
    // An entry that is no colour becomes an invalid QColor instead of being dropped, so later ones
    // keep their index.
    for (const QVariant &color : colors)
        read.append(color.value<QColor>());
    if (read == m_colors)
        return;
    m_colors = read;
    inputChanged();
}

int SwingLeanPlot::segmentAt(double x) const
{
    // Measures against the bar at the item's full width, whatever the progress.
    return swingLeanSegmentAt(m_counts, x, width()).value_or(-1);
}

void SwingLeanPlot::paint(QPainter *painter)
{
    paintSwingLean(*painter, size(), m_counts, m_colors, progress(), m_track);
}

void SwingSegmentsPlot::setValue(double value)
{
    if (m_value == value)
        return;
    m_value = value;
    inputChanged();
}

void SwingSegmentsPlot::paint(QPainter *painter)
{
    paintSwingSegments(*painter, size(), m_value, m_color, m_track);
}

} // namespace tessaron

#include "moc_swingplots.cpp"
