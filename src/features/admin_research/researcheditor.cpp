/*
 * Wraps the save, toggle and delete coroutines of a kind's editor for QML, and converts between
 * stored times and the calendar days the sheet shows. The three tasks are virtual and implemented
 * in ResearchEditorOf, which reports back through answer and failure and brackets a save's write
 * with setBusy. Days are cut in Nepal time for display, while a picked day is first read in local
 * time.
 */
#include "features/admin_research/researcheditor.h"

#include "core/base/errortext.h"
#include "core/time/markettime.h"
#include "features/premium_content/researchformat.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <exception>

namespace tessaron {

QCoro::QmlTask ResearchEditor::save(const QString &id, const QVariantMap &values)
{
    // The coroutine takes its arguments by value, so it keeps its own copies once this call has
    // returned.
    return QCoro::QmlTask(saveTask(id, values));
}

QCoro::QmlTask ResearchEditor::toggle(const QString &id)
{
    return QCoro::QmlTask(toggleTask(id));
}

QCoro::QmlTask ResearchEditor::remove(const QString &id)
{
    return QCoro::QmlTask(removeTask(id));
}

QString ResearchEditor::price(double value) const
{
    return research::rupees(value, 2);
}

QString ResearchEditor::dayNumbers(const QDateTime &time) const
{
    if (!time.isValid())
        return {};
    const QDate day = MarketTime::toNepal(time).date();
    return QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

QDateTime ResearchEditor::pickedDay(const QDateTime &picked) const
{
    // Midnight is set at Nepal's offset: a local pick of 5 March becomes 5 March 00:00 at +05:45,
    // which is 4 March 18:15 UTC.
    return QDateTime(picked.toLocalTime().date(), QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

QVariantMap ResearchEditor::dayBounds() const
{
    // Local noon of each day, so the picker's local cut keeps the day.
    const QDate last = MarketTime::toNepal(now().addDays(30)).date();
    return {{QStringLiteral("first"), QDateTime(QDate(2020, 1, 1), QTime(12, 0))},
        {QStringLiteral("last"), QDateTime(last, QTime(12, 0))}};
}

QString ResearchEditor::weekDay(const QDateTime &time) const
{
    if (!time.isValid())
        return {};
    return QLocale::c().toString(MarketTime::toNepal(time).date(), QStringLiteral("MMM dd, yyyy"));
}

QVariantMap ResearchEditor::weekBounds() const
{
    return {{QStringLiteral("first"), QDateTime(QDate(2020, 1, 1), QTime(12, 0))},
        {QStringLiteral("last"), QDateTime(QDate(2030, 1, 1), QTime(12, 0))}};
}

void ResearchEditor::setBusy(bool busy)
{
    // Setting the same state again emits nothing, so bindings on busy update only on a real
    // change.
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QVariantMap ResearchEditor::answer(bool ok, const QString &message)
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
}

QVariantMap ResearchEditor::failure(const std::exception_ptr &error)
{
    return answer(false, QStringLiteral("Error: ") + errorText(error));
}

} // namespace tessaron
