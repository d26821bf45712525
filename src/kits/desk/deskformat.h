#pragma once

#include "core/time/figureformat.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;

// The one place where desktop pages turn numbers, amounts, percentages and
// dates into text: the figures of FigureFormat, the one number style, and
// dates shown in Nepal time, the market's, whatever the device's zone; the
// year is left out when it is the current year in Nepal.
class DeskFormat : public FigureFormat {
public:
    // An invalid instant gives "-".
    static QString date(const QDateTime &instant, const QDateTime &now);
    // A calendar day, as date writes it; an invalid day gives "-".
    static QString date(QDate day, int thisYear);
    static QString day(const QDateTime &instant, const QDateTime &now);
    static QString time(const QDateTime &instant);
    static QString dateTime(const QDateTime &instant, const QDateTime &now);
    // The caption of the yyyy-MM-dd dates in a text: "Jul 1, 2023 to Jul 14, 2023".
    static QString dataDate(const QString &text, const QDateTime &now);

    // What assistive technology reads for a chart: what it shows and its
    // last value, "NEPSE Index, 1D: last 2,345.67" ("...: no data" without one).
    static QString chartName(const QString &subject, std::optional<double> last);
};

// The name the desktop shows for a sector or sub-index name as the market
// publishes it; the short form suits narrow columns and chips.
QString deskSectorName(const QString &name, bool isShort = false);

// QML's DeskFormat: the same functions, numbers given as numbers, null or
// undefined, dates as Date objects or null; the current year is read from the
// application's clock. signedNumber is the formatter handed to components.
class DeskFormatSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskFormat)
    QML_SINGLETON
public:
    ~DeskFormatSingleton() override;
    static DeskFormatSingleton *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QString price(const QVariant &value) const;
    Q_INVOKABLE QString whole(const QVariant &value) const;
    Q_INVOKABLE QString compact(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString rupees(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString percent(const QVariant &value, int decimals = 2, bool isSigned = true) const;
    Q_INVOKABLE QString signedNumber(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString signedRupees(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString amount(const QVariant &value) const;
    // A number, or null for none.
    Q_INVOKABLE QVariant shownValue(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QString date(const QVariant &value) const;
    Q_INVOKABLE QString day(const QVariant &value) const;
    Q_INVOKABLE QString time(const QVariant &value) const;
    Q_INVOKABLE QString dateTime(const QVariant &value) const;
    Q_INVOKABLE QString dataDate(const QVariant &text) const;
    Q_INVOKABLE QString chartName(const QString &subject, const QVariant &last) const;
    Q_INVOKABLE QString deskSectorName(const QString &name, bool isShort = false) const;

private:
    explicit DeskFormatSingleton(std::shared_ptr<Clock> clock);
    QDateTime now() const;
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
