#include "features/stock_detail/floorsheetformat.h"

#include "core/time/bikramsambat.h"

#include <QLocale>

namespace tessaron::floorsheetformat {

namespace {

QLocale grouping()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

QString quantity(qint64 value)
{
    if (value >= 10000000)
        return QString::number(double(value) / 10000000, 'f', 2) + QStringLiteral(" Cr");
    if (value >= 100000)
        return QString::number(double(value) / 100000, 'f', 2) + QStringLiteral(" L");
    return grouping().toString(value);
}

QString amount(double value)
{
    if (value >= 10000000)
        return QStringLiteral("Rs ") + QString::number(value / 10000000, 'f', 2) + QStringLiteral(" Cr");
    if (value >= 100000)
        return QStringLiteral("Rs ") + QString::number(value / 100000, 'f', 2) + QStringLiteral(" L");
    return QStringLiteral("Rs ") + groupedAmount(value);
}

QString groupedAmount(double value)
{
    return grouping().toString(value, 'f', 2);
}

qint64 rowNumber(qint64 page, qint64 pageSize, int index)
{
    return (page - 1) * pageSize + 1 + index;
}

QString gregorianOf(const QString &bsDay)
{
    const auto day = BikramSambat::parse(bsDay);
    if (!day)
        return {};
    const auto date = BikramSambat::toGregorian(*day);
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace tessaron::floorsheetformat

#include "moc_floorsheetformat.cpp"
