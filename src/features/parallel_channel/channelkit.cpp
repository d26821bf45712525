/*
 * Passes QML's calls on to the free functions of the channel page's wording and band list, so the
 * same texts can be had from C++ without a QObject. Only meaning() does work of its own, turning
 * its argument into a ChannelRow first.
 */
#include "features/parallel_channel/channelkit.h"

#include "features/parallel_channel/channelscan.h"
#include "features/parallel_channel/channelwords.h"

#include <QJsonObject>
#include <QVariantMap>

namespace tessaron {

QStringList ChannelKit::bands() const
{
    return channelBands();
}

QString ChannelKit::bandName(const QString &band) const
{
    return channelBandName(band);
}

QString ChannelKit::bandTitle(const QString &band) const
{
    return channelBandTitle(band);
}

QString ChannelKit::bandSentence(const QString &band) const
{
    return channelBandSentence(band);
}

QString ChannelKit::railLabel(const QString &band, int count) const
{
    return channelRailLabel(band, count);
}

QString ChannelKit::fitWord(double fit) const
{
    return channelFitWord(fit);
}

QString ChannelKit::range(const QString &from, const QString &to) const
{
    return channelRange(from, to);
}

QString ChannelKit::fitFace(double minFit) const
{
    return channelFitFace(minFit);
}

QString ChannelKit::windowFace(int days) const
{
    return channelWindowFace(days);
}

QString ChannelKit::sortFace(const QString &key) const
{
    return channelSortFace(key);
}

QString ChannelKit::meaning(const QVariant &row) const
{
    // A ChannelRow is used as it is; a plain JS object goes through a map and a JSON object. A
    // value that is neither becomes an empty row, which has no band sentence and reads as rising.
    if (row.canConvert<ChannelRow>())
        return channelMeaning(row.value<ChannelRow>());
    return channelMeaning(ChannelRow(QJsonObject::fromVariantMap(row.toMap())));
}

} // namespace tessaron

#include "moc_channelkit.cpp"
