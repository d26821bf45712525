/*
 * Turns one BrokerDominanceRow into the texts, tones and broker lists of the breakdown cards,
 * gathered into one QVariantMap for QML. Nothing is stored between calls: each function derives
 * its answer from the row it is given. The verdict functions ask the row whether it is balanced
 * before they look at the leading side, because a balanced row still reports a side. The group and
 * the period phrase come from the caller, since the row itself holds neither.
 */
#include "features/broker_dominance/brokerdominancebreakdown.h"

#include "core/time/figureformat.h"
#include "features/broker_flow/brokerflow.h"
#include "features/scanner_kit/brokerkit.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace tessaron::brokerdominance {

namespace {

// One side's brokers as maps, in the order given: rank is just the position from 1, so the list
// must arrive sorted. `buyers` decides which quantity is the main one and which becomes the "also
// sold" or "also bought" note.
QVariantList bdBrokerRows(const QList<BrokerDominanceContributor> &list, bool buyers, const QSet<QString> &bothSides)
{
    // The bars are scaled to the biggest quantity of this list alone, so a buyer's bar and a
    // seller's bar of equal length can stand for different unit counts.
    qint64 largest = 0;
    for (const auto &contributor : list)
        largest = std::max(largest, buyers ? contributor.buyQty : contributor.sellQty);
    QVariantList rows;
    int rank = 0;
    for (const auto &contributor : list) {
        const qint64 quantity = buyers ? contributor.buyQty : contributor.sellQty;
        const qint64 other = buyers ? contributor.sellQty : contributor.buyQty;
        // Stays empty when the broker did nothing on the other side, so that no "also sold 0"
        // appears.
        QString otherText;
        if (other > 0)
            otherText = (buyers ? QStringLiteral("also sold ") : QStringLiteral("also bought ")) + BIFmt::qty(other);
        rows.append(QVariantMap {{QStringLiteral("rank"), ++rank}, {QStringLiteral("brokerId"), contributor.brokerId},
            {QStringLiteral("name"),
                contributor.brokerName.isEmpty() ? QStringLiteral("Broker ") + contributor.brokerId
                                                 : contributor.brokerName},
            {QStringLiteral("quantity"), BIFmt::qty(quantity)},
            {QStringLiteral("parts"), brokerflow::magnitudeParts(quantity, largest)},
            {QStringLiteral("other"), otherText},
            {QStringLiteral("bothSides"), bothSides.contains(contributor.brokerId)}});
    }
    return rows;
}

} // namespace

DominanceTone dominanceColor(const BrokerDominanceRow &row)
{
    // Must come before the side: with equal quantities side() answers buyers, which would colour a
    // tie as a gain.
    if (row.isBalanced())
        return DominanceTone::neutral;
    return row.sellersLead() ? DominanceTone::loss : DominanceTone::gain;
}

QString toneName(DominanceTone tone)
{
    switch (tone) {
    case DominanceTone::gain: return QStringLiteral("gain");
    case DominanceTone::loss: return QStringLiteral("loss");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case DominanceTone::neutral: break;
    }
    return QStringLiteral("neutral");
}

QString dominancePeriodPhrase(AccDistTimeframe timeframe)
{
    switch (timeframe) {
    case AccDistTimeframe::oneDay: return QStringLiteral("on the day");
    case AccDistTimeframe::threeDay: return QStringLiteral("over 3 days");
    case AccDistTimeframe::oneWeek: return QStringLiteral("over the week");
    case AccDistTimeframe::oneMonth: return QStringLiteral("over the month");
    // Every other timeframe is built from its own label in lower case, so a new one gets a phrase
    // without a case here.
    default: break;
    }
    return QStringLiteral("over ") + accdisttimeframe::label(timeframe).toLower();
}

QString headline(const BrokerDominanceRow &row)
{
    // A ratio of 1.20 is below the bar and reads "None", though ratioText() alone would give
    // "1.20×".
    return row.isBalanced() ? QStringLiteral("None") : row.ratioText();
}

QString caption(const BrokerDominanceRow &row)
{
    return row.isBalanced() ? QStringLiteral("Neither side in control")
                            : row.sideLabel() + QStringLiteral(" in control");
}

// periodPhrase is set in the middle or at the end of a sentence, so it must be lower case and
// carry no full stop, as dominancePeriodPhrase() gives it.
QString explanation(const BrokerDominanceRow &row, const QString &periodPhrase)
{
    const QString bought = BIFmt::qty(row.topBuyersBuyQty);
    const QString sold = BIFmt::qty(row.topSellersSellQty);
    // The one-sided cases go first: with a zero on one side the ratio is infinite, and the last
    // sentence would say "ahead by ∞".
    if (row.topSellersSellQty == 0)
        return QStringLiteral("The top buyers bought ") + bought + QStringLiteral(" units and no broker sold ")
            + periodPhrase + QStringLiteral(".");
    if (row.topBuyersBuyQty == 0)
        return QStringLiteral("The top sellers sold ") + sold + QStringLiteral(" units and no broker bought ")
            + periodPhrase + QStringLiteral(".");
    const QString base = QStringLiteral("The top buyers bought ") + bought
        + QStringLiteral(" units and the top sellers sold ") + sold + QLatin1Char(' ') + periodPhrase
        + QStringLiteral(".");
    if (row.isBalanced()) {
        // The bar is named from the x1_5 label while isBalanced() tests kMinDominanceRatio; both
        // mean 1.5 and have to change together.
        const QString needed = QStringLiteral("the ") + label(DominanceRatioThreshold::x1_5)
            + QStringLiteral(" needed for one side to be in control.");
        // A ratio just short of the bar reads as the bar itself (1.499 as 1.50×): no figure then.
        if (row.ratioText() == ratioText(kMinDominanceRatio))
            return base + QStringLiteral(" The gap is just under ") + needed;
        // For 600 bought and 500 sold this reads "The gap is only 1.20×, under the 1.5× needed for
        // one side to be in control."
        return base + QStringLiteral(" The gap is only ") + row.ratioText() + QStringLiteral(", under ") + needed;
    }
    return base + QLatin1Char(' ') + row.sideLabel() + QStringLiteral(" are ahead by ") + row.ratioText()
        + QStringLiteral(".");
}

QString howToRead(const BrokerDominanceRow &row)
{
    // Tested before the side for the same reason as in dominanceColor(). A row with units on one
    // side only has an infinite ratio, so it passes on to the one-sided hints.
    if (row.isBalanced())
        return QStringLiteral("The biggest buyers and the biggest sellers are trading about the same amount, so no "
                              "side is in control. Try a longer period, or check again after the next trading day.");
    if (row.sellersLead())
        return QStringLiteral("A handful of brokers are behind most of the selling while buyers are thin — often a "
                              "sign of concentrated distribution. The wider the ratio, the more one-sided the supply.");
    return QStringLiteral("A handful of brokers are absorbing most of the buying while sellers are thin — often a sign "
                          "of concentrated accumulation. The wider the ratio, the more one-sided the demand.");
}

QString topShare(const BrokerDominanceRow &row)
{
    // Without volume there is nothing to divide by, and a dash keeps that apart from a true 0%.
    if (row.totalVol <= 0)
        return QStringLiteral("—");
    // 300 bought and 200 sold by the top groups out of a volume of 1000 give 50. The clamp holds
    // the figure within 0 to 100 when the volume is smaller than the two sums.
    // BrokerDominanceRow::topShare() does the same calculation, so a change to one belongs in the
    // other.
    const double share
        = std::clamp(double(row.topBuyersBuyQty + row.topSellersSellQty) / double(row.totalVol) * 100.0, 0.0, 100.0);
    return FigureFormat::percent(share, 0, false);
}

QString strengthLine(const BrokerDominanceRow &row)
{
    QString line = label(row.strength()) + QStringLiteral(" dominance");
    // A row made by fromBrokerFlow() has no sector, and the separator is then left out with it.
    if (!row.sector.isEmpty())
        line += QStringLiteral(" · ") + row.sector;
    return line;
}

QString price(double value)
{
    return brokerflow::price(value);
}

QString signedPct(double value)
{
    // Relies on the defaults of percent() for the two decimals and the sign; topShare() passes its
    // own arguments to get neither.
    return FigureFormat::percent(value);
}

// `group` only names the two lists ("Top 5 buyers"). It is not checked against the row, so it must
// be the group the row was built with.
QVariantMap brokerDominanceBreakdown(
    BrokerDominanceGroup group, const QString &periodPhrase, const BrokerDominanceRow &row)
{
    QSet<QString> buyerIds;
    for (const auto &buyer : row.topBuyers)
        buyerIds.insert(buyer.brokerId);
    // The brokers found in both top lists: buyers A, B, C and sellers B, D leave only B. A broker
    // who also sold but is not among the top sellers gets the "also sold" note without being
    // marked here.
    QSet<QString> bothSides;
    for (const auto &seller : row.topSellers) {
        if (buyerIds.contains(seller.brokerId))
            bothSides.insert(seller.brokerId);
    }
    const DominanceTone tone = dominanceColor(row);
    // buyQty and sellQty go out as plain numbers, while topBuy and topSell are the same two
    // quantities as formatted text.
    return {{QStringLiteral("symbol"), row.symbol}, {QStringLiteral("tone"), toneName(tone)},
        {QStringLiteral("sideTitle"), title(row.side())}, {QStringLiteral("strengthLine"), strengthLine(row)},
        {QStringLiteral("headline"), headline(row)}, {QStringLiteral("caption"), caption(row)},
        {QStringLiteral("explanation"), explanation(row, periodPhrase)},
        {QStringLiteral("buyQty"), row.topBuyersBuyQty}, {QStringLiteral("sellQty"), row.topSellersSellQty},
        {QStringLiteral("topBuy"), BIFmt::qty(row.topBuyersBuyQty)},
        {QStringLiteral("topSell"), BIFmt::qty(row.topSellersSellQty)},
        {QStringLiteral("totalVolume"), BIFmt::qty(row.totalVol)}, {QStringLiteral("topShare"), topShare(row)},
        {QStringLiteral("buyersTitle"), label(group) + QStringLiteral(" buyers")},
        {QStringLiteral("sellersTitle"), label(group) + QStringLiteral(" sellers")},
        {QStringLiteral("buyers"), bdBrokerRows(row.topBuyers, true, bothSides)},
        {QStringLiteral("sellers"), bdBrokerRows(row.topSellers, false, bothSides)},
        {QStringLiteral("howToRead"), howToRead(row)}};
}

} // namespace tessaron::brokerdominance
