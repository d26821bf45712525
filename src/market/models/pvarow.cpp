/*
 * Builds price-and-volume rows over a shared data block, and turns bucket keys and ratios into
 * display text. A row comes either from a JSON object, kept as received, or from figures already
 * parsed plus a bit mask of the members that were present. In the second case the object is put
 * together on the first call of map() and kept in the shared block, so copies of the row reuse it.
 */
#include "market/models/pvarow.h"

#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace tessaron {

namespace {

struct PvaBucketWords {
    QString label;
    QString blurb;
    QString verdict;
};

const QHash<QString, PvaBucketWords> &pvaBucketWords()
{
    static const QHash<QString, PvaBucketWords> words {
        {QStringLiteral("bullishConfirmed"),
            {QStringLiteral("Strong up"),
                QStringLiteral("Price went up and a lot of shares traded. Buyers are serious."),
                QStringLiteral("Strong move up")}},
        {QStringLiteral("bullishWeak"),
            {QStringLiteral("Weak up"), QStringLiteral("Price went up but few shares traded. The rise may not hold."),
                QStringLiteral("Up, but not many buyers")}},
        {QStringLiteral("bearishConfirmed"),
            {QStringLiteral("Strong down"),
                QStringLiteral("Price fell and a lot of shares traded. Sellers are in control."),
                QStringLiteral("Strong move down")}},
        {QStringLiteral("bearishWeak"),
            {QStringLiteral("Weak down"), QStringLiteral("Price fell but few shares traded. Often just a quiet dip."),
                QStringLiteral("Down, but not many sellers")}},
        {QStringLiteral("neutral"),
            {QStringLiteral("Quiet"), QStringLiteral("Price barely moved. No clear direction yet."),
                QStringLiteral("No clear direction")}},
    };
    return words;
}

} // namespace

// A default row still owns a block, because fields() and map() dereference m_data directly; its
// mask is 0, so its object is empty.
PvaRow::PvaRow() : m_data(std::make_shared<const Data>()) { }

PvaRow::PvaRow(QJsonObject map)
{
    const auto number = [&](const char *key) { return asDouble(map.value(QLatin1String(key))).value_or(0); };
    const auto flag = [&](const char *key) {
        const QJsonValue value = map.value(QLatin1String(key));
        return value.isBool() && value.toBool();
    };
    PvaFields f;
    f.symbol = asString(map.value(QLatin1String("symbol")));
    f.companyName = asString(map.value(QLatin1String("companyName")));
    f.sector = asString(map.value(QLatin1String("sector")));
    f.bucket = asString(map.value(QLatin1String("bucket")));
    f.volumeRatio = number("volumeRatio");
    f.changePct = number("changePct");
    f.ltp = number("ltp");
    f.volume = number("volume");
    f.avgVolume = number("avgVolume");
    f.volumeChangePct = number("volumeChangePct");
    f.turnover = number("turnover");
    f.stale = flag("stale");
    f.volumeConfirmed = flag("volumeConfirmed");
    auto data = std::make_shared<Data>();
    data->fields = std::move(f);
    // Moved only now, since the readers above take their values from `map`. With the object
    // stored, map() does not consult the mask, which stays 0.
    data->map = std::move(map);
    m_data = std::move(data);
}

PvaRow PvaRow::fromFields(PvaFields fields, quint16 present)
{
    auto data = std::make_shared<Data>();
    data->fields = std::move(fields);
    data->present = present;
    return PvaRow(std::shared_ptr<const Data>(std::move(data)));
}

const QJsonObject &PvaRow::map() const
{
    if (!m_data->map) {
        const PvaFields &f = m_data->fields;
        // Values, keys and mask bits share one order, that of PvaFields; a new member has to go
        // into each, and the loop's 13 has to grow with them.
        const QJsonValue values[] = {f.symbol, f.companyName, f.sector, f.bucket, f.volumeRatio, f.changePct, f.ltp,
            f.volume, f.avgVolume, f.volumeChangePct, f.turnover, f.stale, f.volumeConfirmed};
        static const char *const keys[] = {"symbol", "companyName", "sector", "bucket", "volumeRatio", "changePct",
            "ltp", "volume", "avgVolume", "volumeChangePct", "turnover", "stale", "volumeConfirmed"};
        QJsonObject map;
        // Bit i stands for keys[i]: a mask of 0b1001 yields an object with just "symbol" and
        // "bucket".
        for (int i = 0; i < 13; ++i) {
            if (m_data->present & (1u << i))
                map.insert(QLatin1String(keys[i]), values[i]);
        }
        m_data->map = std::move(map);
    }
    return *m_data->map;
}

const QStringList &pvaBucketKeys()
{
    // Listed by hand since a QHash has no fixed order; the keys must match those of
    // pvaBucketWords().
    static const QStringList keys {QStringLiteral("bullishConfirmed"), QStringLiteral("bullishWeak"),
        QStringLiteral("bearishConfirmed"), QStringLiteral("bearishWeak"), QStringLiteral("neutral")};
    return keys;
}

QString pvaBucketLabel(const QString &key)
{
    const auto found = pvaBucketWords().constFind(key);
    return found == pvaBucketWords().constEnd() ? key : found->label;
}

QString pvaBucketBlurb(const QString &key)
{
    return pvaBucketWords().value(key).blurb;
}

QString pvaVerdictTitle(const QString &key)
{
    const auto found = pvaBucketWords().constFind(key);
    return found == pvaBucketWords().constEnd() ? pvaBucketLabel(key) : found->verdict;
}

int pvaDirection(const QString &key)
{
    // A prefix test, so a key outside the word table, such as "bullishOther", still gives 1.
    if (key.startsWith(u"bullish"))
        return 1;
    if (key.startsWith(u"bearish"))
        return -1;
    return 0;
}

bool pvaIsStrongBucket(const QString &key)
{
    return key == u"bullishConfirmed" || key == u"bearishConfirmed";
}

QString pvaTrimNum(double value)
{
    // Up to 1e12 the product below is at most 1e18, which fits a qint64; larger, infinite and NaN
    // values are left to QString.
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        return QString::number(value);
    // In millionths, so that 2.05 is 0.05 from 2 exactly, as written.
    const qint64 micro = std::llround(value * 1e6);
    // Adding half a unit with the value's sign makes the truncating division round to nearest,
    // halves away from zero.
    const qint64 whole = (micro >= 0 ? micro + 500000 : micro - 500000) / 1000000;
    // 1.96 is 1960000, 40000 from 2, and prints "2"; 2.05 is 50000 away, so it goes on and prints
    // "2.1".
    if (std::llabs(micro - whole * 1000000) < 50000)
        return QString::number(whole);
    const qint64 tenths = (micro >= 0 ? micro + 50000 : micro - 50000) / 100000;
    // The sign is written apart because the integer part can be 0: -0.3 gives tenths of -3, and -3
    // / 10 alone would lose the minus.
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::llabs(tenths) / 10) + u'.' + QString::number(std::llabs(tenths) % 10);
}

} // namespace tessaron
