#include "features/paper_trading/paperviewformat.h"

#include "core/base/decimal.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"

#include <QLocale>

namespace tessaron {
namespace paperformat {

namespace {

const Decimal hundredThousand = Decimal::fromInt(100000);

} // namespace

QString number(const Decimal &value, int decimals, bool leadingZero, qint64 divisor)
{
    QString text = value.toFixed(decimals, divisor);
    QString sign;
    if (text.startsWith(u'-')) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    whole = groupIndian(whole);
    if (!leadingZero && whole == u"0" && !fraction.isEmpty())
        whole.clear();
    return sign + whole + fraction;
}

QString indianWhole(const Decimal &value)
{
    return number(value, 0);
}
QString indianPaise(const Decimal &value)
{
    return number(value, 2, false);
}

QString overviewCompact(const Decimal &value)
{
    if (value >= hundredThousand)
        return number(value, 0, true, 1000) + u'K';
    return indianWhole(value);
}

// What rounds to zero shows no minus: -0.4 reads "0", not "-0".
QString stripCompact(const Decimal &value)
{
    const Decimal size = value.isNegative() ? -value : value;
    const QString shown = size >= hundredThousand ? number(size, 0, true, 1000) + u'K' : indianWhole(size);
    return (value.isNegative() && shown != u"0" ? QStringLiteral("-") : QString()) + shown;
}

QString signedRupees(const Decimal &value)
{
    const QString shown = indianWhole(value.isNegative() ? -value : value);
    const bool loss = value.isNegative() && shown != u"0";
    return (loss ? QStringLiteral("-") : QStringLiteral("+")) + QStringLiteral("Rs. ") + shown;
}

QString nepalDate(const QDateTime &instant, const QString &pattern)
{
    if (!instant.isValid())
        return QString();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(MarketTime::toNepal(instant), pattern);
}

QString nepalDayText(const QDateTime &instant)
{
    return nepalDate(instant, QStringLiteral("dd MMM yyyy"));
}

std::optional<Decimal> read(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: return Decimal::fromString(value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return Decimal::fromDouble(value.toDouble());
    default: return std::nullopt;
    }
}

} // namespace paperformat

namespace {

using paperformat::read;

QString textOf(const QVariant &value, QString (*format)(const Decimal &))
{
    const auto decimal = read(value);
    return decimal ? format(*decimal) : QString();
}

QDateTime instantOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return value.toDateTime();
}

} // namespace

QString PaperViewFormat::indianPaise(const QVariant &value) const
{
    return textOf(value, paperformat::indianPaise);
}
QString PaperViewFormat::overviewCompact(const QVariant &value) const
{
    return textOf(value, paperformat::overviewCompact);
}
QString PaperViewFormat::stripCompact(const QVariant &value) const
{
    return textOf(value, paperformat::stripCompact);
}
QString PaperViewFormat::signedRupees(const QVariant &value) const
{
    return textOf(value, paperformat::signedRupees);
}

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
