/*
 * Turns an instant handed over by QML into a date text in Nepal time. Each invokable reads its
 * QVariant through instantOf, then goes to nepalDate, which shifts the instant and applies a Qt
 * pattern. No state is kept.
 */
#include "features/paper_trading/paperviewformat.h"

#include "core/time/markettime.h"

#include <QLocale>

namespace tessaron {
namespace paperformat {

QString nepalDate(const QDateTime &instant, const QString &pattern)
{
    if (!instant.isValid())
        return QString();
    // The locale is fixed, so month names and AM/PM don't follow the system's language. 20:00 UTC
    // on Jan 4 is 01:45 in Nepal, so its day reads Jan 05.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(MarketTime::toNepal(instant), pattern);
}

QString nepalDayText(const QDateTime &instant)
{
    return nepalDate(instant, QStringLiteral("dd MMM yyyy"));
}

} // namespace paperformat

namespace {

QDateTime instantOf(const QVariant &value)
{
    // An unreadable text gives an invalid QDateTime, which nepalDate turns into an empty string.
    if (value.typeId() == QMetaType::QString)
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return value.toDateTime();
}

} // namespace

QString PaperViewFormat::dayKey(const QVariant &instant) const
{
    return paperformat::nepalDayText(instantOf(instant));
}
QString PaperViewFormat::clockTime(const QVariant &instant) const
{
    return paperformat::nepalDate(instantOf(instant), QStringLiteral("hh:mm AP"));
}
QString PaperViewFormat::longDay(const QVariant &instant) const
{
    return paperformat::nepalDate(instantOf(instant), QStringLiteral("dddd, MMM dd, yyyy"));
}
QString PaperViewFormat::shortDay(const QVariant &instant) const
{
    return paperformat::nepalDate(instantOf(instant), QStringLiteral("MMM dd, yyyy"));
}
QString PaperViewFormat::slashDay(const QVariant &instant) const
{
    return paperformat::nepalDate(instantOf(instant), QStringLiteral("dd/MM/yyyy"));
}

} // namespace tessaron

#include "moc_paperviewformat.cpp"
