#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The date texts of the paper-trading pages, in Nepal time. Money goes
// through PaperFormat (the desk's forms, exact).
namespace paperformat {

// A date in Nepal time by a Qt pattern with English names.
QString nepalDate(const QDateTime &instant, const QString &pattern);
// Its Nepal day as the history's day headers show it: "05 Jan 2025".
QString nepalDayText(const QDateTime &instant);

} // namespace paperformat

// QML: PaperText.dayKey(date) and the rest.
class PaperViewFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperText)
    QML_SINGLETON
public:
    using QObject::QObject;

    // Nepal-time dates: "05 Jan 2025", "02:05 PM", "Sunday, Jan 05, 2025",
    // "Jan 05, 2025", "05/01/2025". A Date or an ISO text; "" when unreadable.
    Q_INVOKABLE QString dayKey(const QVariant &instant) const;
    Q_INVOKABLE QString clockTime(const QVariant &instant) const;
    Q_INVOKABLE QString longDay(const QVariant &instant) const;
    Q_INVOKABLE QString shortDay(const QVariant &instant) const;
    Q_INVOKABLE QString slashDay(const QVariant &instant) const;
};

} // namespace tessaron
