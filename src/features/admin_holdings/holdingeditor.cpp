/*
 * Turns the texts typed in a holding sheet into values and hands them to a notifier to save, or
 * asks it to clear one symbol. The checking step touches no state, and its result holds either the
 * values or a single "error" text. Saving and clearing share one busy flag, so the two can't
 * overlap on the same editor. What the notifier throws is caught and comes back as a message in
 * the result.
 */
#include "features/admin_holdings/holdingeditor.h"

#include "core/base/errortext.h"
#include "core/base/typednumber.h"
#include "core/time/markettime.h"
#include "features/admin_holdings/holdingform.h"

#include <QDateTime>
#include <QPointer>

namespace tessaron {

namespace {

QVariantMap outcome(bool ok, const QString &message)
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
}

// A picked day as the start of that day in Nepal, the day every reader shows.
QVariant dayValue(const QString &text)
{
    // An empty text or an impossible day such as "2024-02-30" gives an invalid QVariant, which
    // valuesOf tests with isValid().
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        return {};
    // The offset is fixed, so the machine's time zone plays no part: "2024-03-10" becomes the
    // instant 2024-03-09 18:15 UTC.
    return QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds);
}

} // namespace

HoldingEditor::HoldingEditor(HoldingInfoNotifier &notifier, QObject *parent) : QObject(parent), m_notifier(notifier) { }

QString HoldingEditor::complement(const QString &text) const
{
    return HoldingForm::complement(text).value_or(QString());
}

QVariantMap HoldingEditor::valuesOf(const QVariantMap &texts)
{
    const auto text = [&](const char *key) { return texts.value(QLatin1String(key)).toString(); };
    const QString symbol = text("symbol").trimmed();
    if (symbol.isEmpty())
        return {{QStringLiteral("error"), QStringLiteral("No stock chosen")}};
    const QVariant listed = dayValue(text("listedDate"));
    if (!listed.isValid())
        return {{QStringLiteral("error"), QStringLiteral("Pick the listed date")}};

    // The listed date is required but the unlocking date isn't: when unset, its key stays in the
    // map with an invalid value.
    QVariantMap values {{QStringLiteral("symbol"), symbol}, {QStringLiteral("holdingListedDate"), listed},
        {QStringLiteral("holdingUnlockingDate"), dayValue(text("unlockingDate"))}};
    const struct {
        const char *key, *label, *field;
        bool whole;
    } numbers[] = {{"publicShares", "Public Shares", "holdingPublicShares", true},
        {"publicPercent", "Public %", "holdingPublicSharePercent", false},
        {"promoterShares", "Promoter Shares", "holdingPromoterShares", true},
        {"promoterPercent", "Promoter %", "holdingPromoterSharePercent", false}};
    // The value stays invalid when the text doesn't read, so the first bad text in table order
    // ends the check and its label opens the message.
    for (const auto &number : numbers) {
        const QString typed = text(number.key);
        QVariant value;
        if (number.whole) {
            if (const std::optional<qint64> count = typednumber::readWhole(typed))
                value = *count;
        } else if (const std::optional<Decimal> percent = typednumber::read(typed)) {
            value = percent->toDouble();
        }
        if (!value.isValid())
            return {{QStringLiteral("error"),
                QLatin1String(number.label) + QStringLiteral(": ") + typednumber::refusal(typed, number.whole)}};
        values.insert(QLatin1String(number.field), value);
    }
    return values;
}

QCoro::QmlTask HoldingEditor::save(const QVariantMap &texts)
{
    return saveTask(texts);
}

QCoro::QmlTask HoldingEditor::clear(const QString &symbol)
{
    return clearTask(symbol);
}

QCoro::Task<QVariantMap> HoldingEditor::saveTask(QVariantMap texts)
{
    // A call made while another is running writes nothing and resolves to a failure with an empty
    // message.
    if (m_busy)
        co_return outcome(false, QString());
    // Read before busy is set, so refused input doesn't make busyChanged fire.
    const QVariantMap values = valuesOf(texts);
    if (values.contains(QStringLiteral("error")))
        co_return outcome(false, values.value(QStringLiteral("error")).toString());
    // The editor can be destroyed while the write is awaited. The pointer is then null, and
    // touching a member after the await would be a use after free.
    QPointer<HoldingEditor> self(this);
    setBusy(true);
    QString failure;
    try {
        co_await m_notifier.save(values);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return outcome(false, QString());
    setBusy(false);
    co_return failure.isEmpty() ? outcome(true, QStringLiteral("Saved successfully"))
                                : outcome(false, QStringLiteral("Error: ") + failure);
}

QCoro::Task<QVariantMap> HoldingEditor::clearTask(QString symbol)
{
    if (m_busy)
        co_return outcome(false, QString());
    QPointer<HoldingEditor> self(this);
    setBusy(true);
    QString failure;
    try {
        co_await m_notifier.clearHoldingInfo(symbol);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self)
        co_return outcome(false, QString());
    setBusy(false);
    co_return failure.isEmpty() ? outcome(true, QStringLiteral("Cleared"))
                                : outcome(false, QStringLiteral("Error: ") + failure);
}

void HoldingEditor::setBusy(bool busy)
{
    // Without this test, setting the same state again would notify bindings for nothing.
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace tessaron
