#include "features/ipo/ipopipelinemodel.h"

#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"

#include <QHashFunctions>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace tessaron {

namespace ipotype {

const QList<IpoPipelineType> &all()
{
    static const QList<IpoPipelineType> types {IpoPipelineType::ipo, IpoPipelineType::ipoLocal,
        IpoPipelineType::ipoForeignEmployee, IpoPipelineType::rightShare, IpoPipelineType::fpo,
        IpoPipelineType::mutualFund, IpoPipelineType::debentures};
    return types;
}

QString name(IpoPipelineType type)
{
    switch (type) {
    case IpoPipelineType::ipo: return QStringLiteral("ipo");
    case IpoPipelineType::ipoLocal: return QStringLiteral("ipoLocal");
    case IpoPipelineType::ipoForeignEmployee: return QStringLiteral("ipoForeignEmployee");
    case IpoPipelineType::rightShare: return QStringLiteral("rightShare");
    case IpoPipelineType::fpo: return QStringLiteral("fpo");
    case IpoPipelineType::mutualFund: return QStringLiteral("mutualFund");
    case IpoPipelineType::debentures: return QStringLiteral("debentures");
    }
    return QStringLiteral("ipo");
}

QString label(IpoPipelineType type)
{
    switch (type) {
    case IpoPipelineType::ipo: return QStringLiteral("IPO");
    case IpoPipelineType::ipoLocal: return QStringLiteral("IPO Local");
    case IpoPipelineType::ipoForeignEmployee: return QStringLiteral("IPO Foreign Employee");
    case IpoPipelineType::rightShare: return QStringLiteral("Right Share");
    case IpoPipelineType::fpo: return QStringLiteral("FPO");
    case IpoPipelineType::mutualFund: return QStringLiteral("Mutual Fund");
    case IpoPipelineType::debentures: return QStringLiteral("Debentures");
    }
    return QStringLiteral("IPO");
}

IpoPipelineType fromName(const QString &text)
{
    for (IpoPipelineType type : all()) {
        if (name(type) == text)
            return type;
    }
    return IpoPipelineType::ipo;
}

} // namespace ipotype

namespace {

std::optional<QDateTime> readTime(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return value.value<Timestamp>().toDateTime();
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime time = value.toDateTime();
        return time.isValid() ? std::optional(time.toUTC()) : std::nullopt;
    }
    if (value.metaType() == QMetaType::fromType<QString>())
        return MarketTime::parse(value.toString());
    return std::nullopt;
}

double readDouble(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

int readInt(const QVariant &value)
{
    const double number = readDouble(value);
    return number >= -2e9 && number <= 2e9 ? int(number) : 0;
}

Decimal readDecimal(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QString>())
        return Decimal::fromString(value.toString()).value_or(Decimal());
    return Decimal::fromDouble(readDouble(value)).value_or(Decimal());
}

QString text(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

QString timeText(const std::optional<QDateTime> &time)
{
    return time ? time->toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("null");
}

} // namespace

IpoPipelineModel IpoPipelineModel::fromFirestore(const DocumentSnapshot &snapshot)
{
    return fromMap(snapshot.id(), snapshot.data());
}

IpoPipelineModel IpoPipelineModel::fromMap(const QString &id, const QVariantMap &data)
{
    IpoPipelineModel m;
    m.id = id;
    m.symbol = text(data.value(QStringLiteral("symbol")));
    m.company = text(data.value(QStringLiteral("company")));
    m.sector = text(data.value(QStringLiteral("sector")));
    m.units = readInt(data.value(QStringLiteral("units")));
    m.amount = readDecimal(data.value(QStringLiteral("amount")));
    m.applicationDate = readTime(data.value(QStringLiteral("applicationDate")));
    m.dateOfSebon = readTime(data.value(QStringLiteral("dateOfSebon")));
    m.issueManager = text(data.value(QStringLiteral("issueManager")));
    m.type = ipotype::fromName(text(data.value(QStringLiteral("type"))));
    m.createdAt = readTime(data.value(QStringLiteral("createdAt")));
    m.updatedAt = readTime(data.value(QStringLiteral("updatedAt")));
    m.createdBy = text(data.value(QStringLiteral("createdBy")));
    m.openingDate = readTime(data.value(QStringLiteral("openingDate")));
    m.closingDate = readTime(data.value(QStringLiteral("closingDate")));
    m.issuePrice = readDecimal(data.value(QStringLiteral("issuePrice")));
    m.priceMax = readDecimal(data.value(QStringLiteral("priceMax")));
    m.minApplyUnits = readInt(data.value(QStringLiteral("minApplyUnits")));
    m.maxApplyUnits = readInt(data.value(QStringLiteral("maxApplyUnits")));
    m.subscriptionPercent = readDouble(data.value(QStringLiteral("subscriptionPercent")));
    m.eps = readDouble(data.value(QStringLiteral("eps")));
    m.bookValue = readDouble(data.value(QStringLiteral("bookValue")));
    m.promoterPercent = readDouble(data.value(QStringLiteral("promoterPercent")));
    m.publicPercent = readDouble(data.value(QStringLiteral("publicPercent")));
    m.exchange = text(data.value(QStringLiteral("exchange")));
    m.registrar = text(data.value(QStringLiteral("registrar")));
    m.allotmentDate = readTime(data.value(QStringLiteral("allotmentDate")));
    m.listingDate = readTime(data.value(QStringLiteral("listingDate")));
    const QVariant categories = data.value(QStringLiteral("categories"));
    if (categories.metaType() == QMetaType::fromType<QVariantMap>())
        m.categories = categories.toMap();
    return m;
}

QString IpoPipelineModel::issuePriceDisplay() const
{
    if (issuePrice <= Decimal())
        return QStringLiteral("-");
    return FigureFormat::amount(issuePrice, 0);
}

QString IpoPipelineModel::tenUnitsCostDisplay() const
{
    if (issuePrice <= Decimal())
        return QStringLiteral("-");
    const Decimal cost = (issuePrice * Decimal::fromInt(10)).rounded(0);
    return FigureFormat::amount(cost, 0);
}

QString IpoPipelineModel::totalUnitsDisplay() const
{
    if (units <= 0)
        return QStringLiteral("-");
    return DeskFormat::compact(double(units));
}

QString IpoPipelineModel::openingDateLongDisplay() const
{
    return ipodisplay::longDate(openingDate);
}

QString IpoPipelineModel::closingDateLongDisplay() const
{
    return ipodisplay::longDate(closingDate);
}

namespace {

int wholeDaysUntil(const std::optional<QDateTime> &date, const QDateTime &now)
{
    if (!date)
        return 0;
    const qint64 ms = now.msecsTo(*date);
    return int(ms / (86'400'000LL)); // truncates toward zero
}

} // namespace

int IpoPipelineModel::daysLeft(const QDateTime &now) const
{
    return wholeDaysUntil(closingDate, now);
}

int IpoPipelineModel::daysToOpen(const QDateTime &now) const
{
    return wholeDaysUntil(openingDate, now);
}

int IpoPipelineModel::daysSinceClose(const QDateTime &now) const
{
    if (!closingDate)
        return 0;
    return int(ipodisplay::nepalDate(*closingDate).daysTo(ipodisplay::nepalDate(now)));
}

bool IpoPipelineModel::isAlreadyListed(const QDateTime &now) const
{
    return listingDate && ipodisplay::nepalDate(*listingDate) <= ipodisplay::nepalDate(now);
}

bool IpoPipelineModel::isOpenOn(const QDateTime &now) const
{
    const QDate today = ipodisplay::nepalDate(now);
    if (!openingDate || ipodisplay::nepalDate(*openingDate) > today)
        return false;
    return !closingDate || ipodisplay::nepalDate(*closingDate) >= today;
}

QString IpoPipelineModel::toString() const
{
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    QString categoriesText = QStringLiteral("null");
    if (categories) {
        QStringList parts;
        for (auto it = categories->cbegin(); it != categories->cend(); ++it)
            parts.append(it.key() + QStringLiteral(": ") + it.value().toString());
        categoriesText = QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    return QStringLiteral("IpoPipelineModel(id: %1, symbol: %2, company: %3, sector: %4, units: %5, amount: %6, "
                          "applicationDate: %7, dateOfSebon: %8, issueManager: %9, type: %10, createdAt: %11, "
                          "updatedAt: %12, createdBy: %13, openingDate: %14, closingDate: %15, issuePrice: %16, "
                          "priceMax: %17, minApplyUnits: %18, maxApplyUnits: %19, subscriptionPercent: %20, eps: %21, "
                          "bookValue: %22, promoterPercent: %23, publicPercent: %24, exchange: %25, registrar: %26, "
                          "allotmentDate: %27, listingDate: %28, categories: %29)")
        .arg(id, symbol, company, sector, QString::number(units), amount.toString(), timeText(applicationDate),
            timeText(dateOfSebon), issueManager)
        .arg(ipotype::name(type), timeText(createdAt), timeText(updatedAt), createdBy, timeText(openingDate),
            timeText(closingDate), issuePrice.toString(), priceMax.toString(), QString::number(minApplyUnits))
        .arg(QString::number(maxApplyUnits), num(subscriptionPercent), num(eps), num(bookValue), num(promoterPercent),
            num(publicPercent), exchange, registrar, timeText(allotmentDate))
        .arg(timeText(listingDate), categoriesText);
}

size_t qHash(const IpoPipelineModel &m, size_t seed)
{
    auto time = [](const std::optional<QDateTime> &t) { return t ? t->toMSecsSinceEpoch() : qint64(-1); };
    QtPrivate::QHashCombine combine;
    size_t h = seed;
    h = combine(h, m.id);
    h = combine(h, m.symbol);
    h = combine(h, m.company);
    h = combine(h, m.sector);
    h = combine(h, m.units);
    h = combine(h, m.amount);
    h = combine(h, time(m.applicationDate));
    h = combine(h, time(m.dateOfSebon));
    h = combine(h, m.issueManager);
    h = combine(h, int(m.type));
    h = combine(h, time(m.createdAt));
    h = combine(h, time(m.updatedAt));
    h = combine(h, m.createdBy);
    h = combine(h, time(m.openingDate));
    h = combine(h, time(m.closingDate));
    h = combine(h, m.issuePrice);
    h = combine(h, m.priceMax);
    h = combine(h, m.minApplyUnits);
    h = combine(h, m.maxApplyUnits);
    h = combine(h, m.subscriptionPercent);
    h = combine(h, m.eps);
    h = combine(h, m.bookValue);
    h = combine(h, m.promoterPercent);
    h = combine(h, m.publicPercent);
    h = combine(h, m.exchange);
    h = combine(h, m.registrar);
    h = combine(h, time(m.allotmentDate));
    h = combine(h, time(m.listingDate));
    h = combine(h, m.categories ? m.categories->keys().join(QLatin1Char('\x1f')) : QStringLiteral("null"));
    return h;
}

namespace ipodisplay {

QDate nepalDate(const QDateTime &instant)
{
    return MarketTime::toNepal(instant).date();
}

QString longDate(const std::optional<QDateTime> &instant)
{
    if (!instant || !instant->isValid())
        return {};
    // English names whatever the device's language.
    return QLocale::c().toString(nepalDate(*instant), QStringLiteral("ddd, d MMM yyyy"));
}

QString subscriptionText(double subscriptionPercent)
{
    const Decimal percent = Decimal::fromDouble(subscriptionPercent).value_or(Decimal());
    return QStringLiteral("Oversubscribed by ") + percent.toFixed(2, 100) + QStringLiteral(" times");
}

QString subtitle(const IpoPipelineModel &issue, const QString &status, const QDateTime &now)
{
    if (status == QLatin1String("open")) {
        if (!issue.closingDate)
            return QStringLiteral("Open now");
        const int left = issue.daysLeft(now);
        return left > 0 ? QString::number(left) + QStringLiteral(" days left to apply")
                        : QStringLiteral("Closes today");
    }
    if (status == QLatin1String("closed")) {
        if (!issue.closingDate)
            return QStringLiteral("Closed");
        const int since = issue.daysSinceClose(now);
        return since > 0 ? QStringLiteral("Closed %1 days ago").arg(since) : QStringLiteral("Closed today");
    }
    if (!issue.openingDate)
        return QStringLiteral("Date not fixed yet");
    const int toOpen = issue.daysToOpen(now);
    return toOpen > 0 ? QStringLiteral("Opens in %1 days").arg(toOpen) : QStringLiteral("Opens today");
}

} // namespace ipodisplay

} // namespace tessaron
