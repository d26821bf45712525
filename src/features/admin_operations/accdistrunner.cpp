/*
 * Starts the server's accumulation/distribution calculation for one period or for all in turn, and
 * keeps what came of each. run and runAll apply the locks and both end in calculate, which makes
 * the call, has AccDistReply check the answer and turns every failure into a text. The count of
 * calls per period and the sequence flag together decide what shows as running. Results live only
 * in this object.
 */
#include "features/admin_operations/accdistrunner.h"

#include "core/base/errortext.h"
#include "core/firebase/firebasefunctions.h"

#include <QPointer>

#include <stdexcept>

namespace tessaron {

namespace {

// Sets both the order of the cards and the order in which runAllTask works through the periods.
const QList<AccDistTimeframe> AllTimeframes {AccDistTimeframe::oneDay, AccDistTimeframe::threeDay,
    AccDistTimeframe::oneWeek, AccDistTimeframe::oneMonth, AccDistTimeframe::threeMonth, AccDistTimeframe::sixMonth,
    AccDistTimeframe::oneYear};

// Doubles are left out on purpose of the check: QVariant would convert 12.7 to an integer without
// complaint.
bool isWholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

[[noreturn]] void wrongType(const char *key, const char *wanted)
{
    throw std::runtime_error(std::string("\"") + key + "\" of the reply is not " + wanted);
}

} // namespace

// A missing or null value keeps its default, while one of the wrong type throws. An empty map thus
// reads as not successful with "Unknown result", which the card shows as "Failed: Unknown result".
AccDistReply AccDistReply::read(const QVariant &reply)
{
    if (reply.typeId() != QMetaType::QVariantMap)
        throw std::runtime_error("the reply is not a map");
    const QVariantMap map = reply.toMap();
    AccDistReply out;
    out.message = QStringLiteral("Unknown result");
    const QVariant success = map.value(QStringLiteral("success"));
    if (success.isValid() && !success.isNull()) {
        if (success.typeId() != QMetaType::Bool)
            wrongType("success", "a flag");
        out.success = success.toBool();
    }
    const QVariant message = map.value(QStringLiteral("message"));
    if (message.isValid() && !message.isNull()) {
        if (message.typeId() != QMetaType::QString)
            wrongType("message", "a text");
        out.message = message.toString();
    }
    const QVariant count = map.value(QStringLiteral("entries_count"));
    if (count.isValid() && !count.isNull()) {
        if (!isWholeNumber(count))
            wrongType("entries_count", "a whole number");
        out.entriesCount = count.toLongLong();
    }
    return out;
}

AccDistRunner::AccDistRunner(FirebaseFunctions &functions, QObject *parent)
    : QObject(parent), m_functions(functions) { }

QVariantList AccDistRunner::timeframes() const
{
    QVariantList rows;
    for (const AccDistTimeframe timeframe : AllTimeframes) {
        const QString result = m_results.value(timeframe);
        rows.append(QVariantMap {{QStringLiteral("key"), accdisttimeframe::key(timeframe)},
            {QStringLiteral("label"), accdisttimeframe::label(timeframe)},
            {QStringLiteral("running"), m_running.contains(timeframe)}, {QStringLiteral("result"), result},
            {QStringLiteral("resultOk"), result.startsWith(QLatin1String("Success"))}});
    }
    return rows;
}

QCoro::QmlTask AccDistRunner::run(const QString &key)
{
    const std::optional<AccDistTimeframe> timeframe = accdisttimeframe::fromKey(key);
    // An unknown key gets a task that finishes at once, so QML can wait on the answer in either
    // case.
    if (!timeframe)
        return QCoro::QmlTask([]() -> QCoro::Task<> { co_return; }());
    return QCoro::QmlTask(runTask(*timeframe));
}

QCoro::QmlTask AccDistRunner::runAll()
{
    return QCoro::QmlTask(runAllTask());
}

QCoro::Task<> AccDistRunner::runTask(AccDistTimeframe timeframe)
{
    // Only this period's own calls block it; a run of another period, or the sequence at another
    // step, does not.
    if (isRunning(timeframe))
        co_return;
    QCoro::Task<> step = calculate(timeframe);
    co_await std::move(step);
}

QCoro::Task<> AccDistRunner::runAllTask()
{
    if (anyRunning())
        co_return;
    // Between two steps no call is counted as running, so this flag is what keeps anyRunning()
    // true until the last period is done. The first calculate emits changed() for it.
    m_sequence = true;
    QPointer<AccDistRunner> self(this);
    for (const AccDistTimeframe timeframe : AllTimeframes) {
        // A failure is recorded for its period and the next one starts.
        QCoro::Task<> step = calculate(timeframe);
        co_await std::move(step);
        // The runner can be destroyed during the wait; the loop must then stop before it reads or
        // sets a member.
        if (!self)
            co_return;
    }
    m_sequence = false;
    Q_EMIT changed();
}

QCoro::Task<> AccDistRunner::calculate(AccDistTimeframe timeframe)
{
    // A count and not a flag, because calls can overlap: a card started by hand during the
    // sequence is at 1, and goes to 2 if the sequence reaches that period before it ends.
    ++m_running[timeframe];
    // The last outcome is dropped at the start, so a running card does not show an old result.
    m_results.remove(timeframe);
    Q_EMIT changed();
    QPointer<AccDistRunner> self(this);
    const QString label = accdisttimeframe::label(timeframe);
    const QVariantMap args {
        {QStringLiteral("timeframe"), accdisttimeframe::key(timeframe)}, {QStringLiteral("force"), true}};
    QString result;
    QString snack;
    bool ok = false;
    // Covers the call and the reading of its answer, so a malformed reply ends as an "Error: "
    // text just like a failed call and does not break off the sequence.
    try {
        QCoro::Task<QVariant> calling = m_functions.call(QString::fromLatin1(FunctionName), args, {Timeout});
        const QVariant answer = co_await std::move(calling);
        const AccDistReply reply = AccDistReply::read(answer);
        ok = reply.success;
        const QString count = QString::number(reply.entriesCount);
        result = ok ? QStringLiteral("Success: ") + count + QStringLiteral(" entries processed")
                    : QStringLiteral("Failed: ") + reply.message;
        snack = ok ? label + QStringLiteral(": ") + count + QStringLiteral(" entries processed")
                   : label + QStringLiteral(": ") + reply.message;
    } catch (...) {
        const QString error = errorText(std::current_exception());
        ok = false;
        result = QStringLiteral("Error: ") + error;
        snack = label + QStringLiteral(": Error - ") + error;
    }
    if (!self)
        co_return; // the page closed: the outcome is dropped
    m_results.insert(timeframe, result);
    // The entry is removed at zero because isRunning and anyRunning look for the key, not its
    // number. With two calls the first to end leaves 1, and the card stays running.
    if (--m_running[timeframe] <= 0)
        m_running.remove(timeframe);
    Q_EMIT changed();
    // Sent once per finished call, so a full sequence reports each period separately.
    Q_EMIT reported(ok, snack);
}

} // namespace tessaron

#include "moc_accdistrunner.cpp"
