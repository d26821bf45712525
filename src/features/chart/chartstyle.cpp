/*
 * Holds the chart style in memory and mirrors it as a word in a storage box. The box is read once,
 * during construction; a change updates the member, notifies listeners and then starts a write
 * nobody waits for. Storage exceptions caught on either path are logged and go no further.
 */
#include "features/chart/chartstyle.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/storage/boxstore.h"

namespace tessaron {

namespace {

const QString MetadataBox = QStringLiteral("cache_metadata");
const QString StyleKey = QStringLiteral("chart_style_pref");

std::optional<QJsonValue> readStored(const BoxStore &store)
{
    try {
        // A closed box gives no value and no log entry.
        if (store.isBoxOpen(MetadataBox))
            return store.get(MetadataBox, StyleKey);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("ChartStyle: could not read the chart style"), QString::fromUtf8(error.what()));
    }
    return std::nullopt;
}

// Failures are swallowed: the style then lives in memory only.
QCoro::Task<> persist(std::shared_ptr<BoxStore> store, QString name)
{
    // The store and name are coroutine parameters taken by value, so they stay alive until the
    // write is over, even if the notifier is gone.
    try {
        if (store->isBoxOpen(MetadataBox))
            co_await store->put(MetadataBox, StyleKey, name);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("ChartStyle: could not store the chart style"), QString::fromUtf8(error.what()));
    }
}

} // namespace

ChartStyle chartStyleFromStorage(const std::optional<QJsonValue> &stored)
{
    // A stored value that is not a string reads as empty text and so gives line.
    return stored && stored->toString() == QLatin1String("candle") ? ChartStyle::candle : ChartStyle::line;
}

QString chartStyleName(ChartStyle style)
{
    return style == ChartStyle::candle ? QStringLiteral("candle") : QStringLiteral("line");
}

// The style is read through m_store, not the moved-from argument, which relies on m_store being
// declared first. The store must not be null.
ChartStyleNotifier::ChartStyleNotifier(std::shared_ptr<BoxStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_style(chartStyleFromStorage(readStored(*m_store)))
{
}

ChartStyleNotifier::~ChartStyleNotifier() = default;

void ChartStyleNotifier::set(ChartStyle style)
{
    if (style == m_style)
        return;
    // The member is set before the signal so that a listener reading the style sees the new one.
    m_style = style;
    Q_EMIT styleChanged();
    startDetached(persist(m_store, chartStyleName(style)));
}

} // namespace tessaron

#include "moc_chartstyle.cpp"
