#include "features/paper_trading/paperviewformat.h"

#include "core/base/decimal.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"

#include <QLocale>

namespace tessaron {
namespace paperformat {

namespace {

const Decimal hundredThousand = Decimal::fromInt(100000);

QString groupThousands(const QString &digits)
{
    QString out;
    const qsizetype length = digits.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            out += u',';
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString number(const Decimal &value, int decimals, Grouping grouping, bool leadingZero, qint64 divisor)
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
    if (grouping == Grouping::Indian)
        whole = groupIndian(whole);
    else if (grouping == Grouping::Thousands)
        whole = groupThousands(whole);
    if (!leadingZero && whole == u"0" && !fraction.isEmpty())
        whole.clear();
    return sign + whole + fraction;
}

QString indianWhole(const Decimal &value)
{
    return number(value, 0, Grouping::Indian);
}
QString indianPaise(const Decimal &value)
{
    return number(value, 2, Grouping::Indian, false);
}
QString thousands(const Decimal &value)
{
    return number(value, 2, Grouping::Thousands);
}

QString overviewCompact(const Decimal &value)
{
    if (value >= hundredThousand)
        return number(value, 0, Grouping::Indian, true, 1000) + u'K';
    return indianWhole(value);
}

QString stripCompact(const Decimal &value)
{
    const Decimal size = value.isNegative() ? -value : value;
    const QString sign = value.isNegative() ? QStringLiteral("-") : QString();
    if (size >= hundredThousand)
        return sign + number(size, 0, Grouping::Indian, true, 1000) + u'K';
    return sign + indianWhole(size);
}

QString lakhs(const Decimal &value)
{
    if (value < hundredThousand)
        return indianWhole(value);
    const Decimal quotient = value / hundredThousand;
    const bool whole = quotient == Decimal::fromInt(quotient.floorWhole());
    return quotient.toFixed(whole ? 0 : 1) + u'L';
}

QString signedRupees(const Decimal &value)
{
    const QString sign = value.isNegative() ? QStringLiteral("-") : QStringLiteral("+");
    return sign + QStringLiteral("Rs. ") + indianWhole(value.isNegative() ? -value : value);
}

QString nepalDate(const QDateTime &instant, const QString &pattern)
{
    if (!instant.isValid())
        return QString();
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(MarketTime::toNepal(instant), pattern);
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

QString PaperViewFormat::fixed(const QVariant &value, int decimals) const
{
    const auto decimal = read(value);
    return decimal ? decimal->toFixed(qBound(0, decimals, 12)) : QString();
}

QString PaperViewFormat::indianWhole(const QVariant &value) const
{
    return textOf(value, paperformat::indianWhole);
}
QString PaperViewFormat::indianPaise(const QVariant &value) const
{
    return textOf(value, paperformat::indianPaise);
}
QString PaperViewFormat::thousands(const QVariant &value) const
{
    return textOf(value, paperformat::thousands);
}
QString PaperViewFormat::overviewCompact(const QVariant &value) const
{
    return textOf(value, paperformat::overviewCompact);
}
QString PaperViewFormat::stripCompact(const QVariant &value) const
{
    return textOf(value, paperformat::stripCompact);
}
QString PaperViewFormat::lakhs(const QVariant &value) const
{
    return textOf(value, paperformat::lakhs);
}
QString PaperViewFormat::signedRupees(const QVariant &value) const
{
    return textOf(value, paperformat::signedRupees);
}

QString PaperViewFormat::thousandsWhole(const QVariant &value) const
{
    const auto decimal = read(value);
    return decimal ? paperformat::number(*decimal, 0, paperformat::Grouping::Thousands) : QString();
}

bool PaperViewFormat::isGain(const QVariant &value) const
{
    const auto decimal = read(value);
    return !decimal || !decimal->isNegative();
}

QString PaperViewFormat::dayKey(const QVariant &instant) const
{
    return paperformat::nepalDate(instantOf(instant), QStringLiteral("dd MMM yyyy"));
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
