#pragma once

#include "core/errors/appexception.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace tessaron::emaboard {

// Where a stock's EMA 9 stands against its EMA 30.
enum class EmaSignal { buy, sell, hold };
// The class on view; all shows every row.
enum class EmaSignalFilter { all, buy, sell, hold };

// "buy", "sell", "hold" (and "all" for the filter): the words QML speaks.
QString emaSignalKey(EmaSignal signal);
QString emaFilterKey(EmaSignalFilter filter);
// Unknown words give none.
std::optional<EmaSignal> emaSignalFromText(const QString &text);
std::optional<EmaSignalFilter> emaFilterFromKey(const QString &key);

// The tolerant readers of the board's reply.
std::optional<double> emaReal(const QJsonValue &value); // "", "null" and blanks give none
bool emaFlag(const QJsonValue &value); // true, "true", "1"
std::optional<QDate> emaDay(const QJsonValue &value); // the day as written
// The gap a board classes by: hold under 0.1 % either way, compared on the
// decimal figures the server sent rather than their binary approximations.
EmaSignal emaSignalOfGap(double fast, double slow, double gapPct, bool gapFromReply);

// One stock of the board.
struct EmaScannerRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(double close MEMBER close)
    Q_PROPERTY(double fast MEMBER fast)
    Q_PROPERTY(double slow MEMBER slow)
    Q_PROPERTY(double gapPct MEMBER gapPct)
    Q_PROPERTY(QString signal READ signalKey)
    Q_PROPERTY(QVariant dayChangePct READ dayChangeValue)
    Q_PROPERTY(QVariant signalPrice READ signalPriceValue)
    Q_PROPERTY(QVariant fromSignalPct READ fromSignalValue)
    Q_PROPERTY(bool stale MEMBER stale)
    Q_PROPERTY(QVariant recentCrossDate READ crossDayValue)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double close = 0;
    double fast = 0;
    double slow = 0;
    double gapPct = 0;
    EmaSignal signal = EmaSignal::hold;
    std::optional<double> dayChangePct; // none on a stale row
    std::optional<double> signalPrice;
    std::optional<double> fromSignalPct;
    bool stale = false;
    std::optional<QDate> recentCrossDate;

    static EmaScannerRow fromJson(const QJsonObject &json);
    bool operator==(const EmaScannerRow &) const = default;

    // The company, else the sector.
    QString caption() const { return companyName.isEmpty() ? sector : companyName; }
    QString signalKey() const { return emaSignalKey(signal); }
    QVariant dayChangeValue() const { return dayChangePct ? QVariant(*dayChangePct) : QVariant(); }
    QVariant signalPriceValue() const { return signalPrice ? QVariant(*signalPrice) : QVariant(); }
    QVariant fromSignalValue() const { return fromSignalPct ? QVariant(*fromSignalPct) : QVariant(); }
    // "yyyy-MM-dd" or null.
    QVariant crossDayValue() const;
};

// How many stocks fall into each class.
struct EmaSignalCounts {
    qint64 buy = 0;
    qint64 sell = 0;
    qint64 hold = 0;

    static EmaSignalCounts fromJson(const QJsonObject &json);
    static EmaSignalCounts fromRows(const QList<EmaScannerRow> &rows);
    qint64 forFilter(EmaSignalFilter filter) const;
    bool operator==(const EmaSignalCounts &) const = default;
};

// One board as the server answered it.
struct EmaScannerResponse {
    std::optional<QDate> date; // a Saturday reads as the Friday before
    QString indicator;
    qint64 fast = 0;
    qint64 slow = 0;
    EmaSignalCounts counts;
    QList<EmaScannerRow> rows;

    static EmaScannerResponse fromJson(const QJsonObject &json);
    QList<EmaScannerRow> rowsFor(EmaSignalFilter filter) const;
    // The distinct non-blank sectors of the rows, in character order.
    QStringList sectorsFromRows() const;
};

// The board's failures: the sentence users read.
class EmaScannerException : public AppException {
public:
    explicit EmaScannerException(
        QString message, AppExceptionKind kind = AppExceptionKind::unknown, std::optional<int> status = std::nullopt)
        : AppException(kind, std::move(message), status)
    {
    }
};

// Rows whose symbol or company name holds the query, any letter case; an
// empty (or blank) query keeps them all.
QList<EmaScannerRow> emaSearch(const QList<EmaScannerRow> &rows, const QString &query);

} // namespace tessaron::emaboard
