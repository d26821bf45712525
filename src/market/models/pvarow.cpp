#include "market/models/pvarow.h"

#include <QHash>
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

const QStringList &pvaBucketKeys()
{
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
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        return QString::number(value);
    // In millionths, so that 2.05 is 0.05 from 2 exactly, as written.
    const qint64 micro = std::llround(value * 1e6);
    const qint64 whole = (micro >= 0 ? micro + 500000 : micro - 500000) / 1000000;
    if (std::llabs(micro - whole * 1000000) < 50000)
        return QString::number(whole);
    const qint64 tenths = (micro >= 0 ? micro + 50000 : micro - 50000) / 100000;
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(std::llabs(tenths) / 10) + u'.' + QString::number(std::llabs(tenths) % 10);
}

} // namespace tessaron
