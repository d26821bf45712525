/*
 * Converts weekly trade setups, SIP picks and investment picks between variant maps, database
 * documents and text. Reading from the database first prepares a map and then hands it to
 * fromJson, while writing starts from toJson. Two kinds need an extra step around this path: trade
 * setups have their trade type normalised, and SIP picks have their list of reasons converted in
 * both directions. The trade type relies on a name list whose order must match its enum.
 */
#include "features/premium_content/picks.h"

#include "core/firebase/documentsnapshot.h"
#include "features/premium_content/researchfields.h"
#include "features/premium_content/researchformat.h"

namespace tessaron {

namespace {

// A stored element's text form: text stays, anything else as it prints.
QString elementText(const QVariant &element)
{
    // Comes first because an empty QVariant would otherwise end in toString as empty text and not
    // as the word null.
    if (element.isNull())
        return QStringLiteral("null");
    if (element.typeId() == QMetaType::Bool)
        return element.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // QString::number with its defaults keeps six significant digits and drops trailing zeros, so
    // 2.5 gives "2.5" and 12.0 gives "12".
    if (element.typeId() == QMetaType::Double)
        return QString::number(element.toDouble());
    // Text comes through unchanged. A value that QVariant cannot convert to a string, such as a
    // nested map, gives an empty string.
    return element.toString();
}

} // namespace

// ---- Weekly trade setups

const QStringList &tradeTypeNames()
{
    // The position of a name is the numeric value of its TradeType, since the code casts an index
    // to the enum and indexes this list with the enum. Reordering the names alone would swap the
    // meaning of the values.
    static const QStringList names {QStringLiteral("swing"), QStringLiteral("positional")};
    return names;
}

TradeType tradeTypeFromString(const QString &text)
{
    // The index found in the name list is cast to the enum; the 0 passed as the last argument
    // stands for the first name, swing.
    return TradeType(memberFromString(text, tradeTypeNames(), 0));
}

WeeklyTradeSetupModel WeeklyTradeSetupModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "WeeklyTradeSetupModel");
    WeeklyTradeSetupModel m;
    m.id = r.text("id");
    m.date = r.date("date");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    m.minorSupport = r.number("minorSupport");
    m.minorResistance = r.number("minorResistance");
    m.majorSupport = r.number("majorSupport");
    m.majorResistance = r.number("majorResistance");
    m.riskRewardRatio = r.text("riskRewardRatio");
    m.tradeType = TradeType(r.member("tradeType", tradeTypeNames(), 0));
    m.keyObservations = r.text("keyObservations");
    readPublishing(m, r);
    return m;
}

WeeklyTradeSetupModel WeeklyTradeSetupModel::fromFirestore(const DocumentSnapshot &document)
{
    QVariantMap map = researchDocumentMap(document, {"date", "publishedAt", "createdAt", "updatedAt"});
    // Must run before fromJson, which reads the trade type from this map. It uses the same names
    // and the same index 0 as the read there.
    normaliseMember(map, "tradeType", tradeTypeNames(), 0);
    return fromJson(map);
}

QVariantMap WeeklyTradeSetupModel::toJson() const
{
    // The trade type is stored by name and not by number. The lookup has no range check, so
    // tradeType must hold a value that has a name in the list.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("date"), isoText(date)},
        {QStringLiteral("stockSymbol"), stockSymbol}, {QStringLiteral("stockName"), stockName},
        {QStringLiteral("minorSupport"), minorSupport}, {QStringLiteral("minorResistance"), minorResistance},
        {QStringLiteral("majorSupport"), majorSupport}, {QStringLiteral("majorResistance"), majorResistance},
        {QStringLiteral("riskRewardRatio"), riskRewardRatio},
        {QStringLiteral("tradeType"), tradeTypeNames()[int(tradeType)]},
        {QStringLiteral("keyObservations"), keyObservations}};
    putPublishing(json, *this);
    return json;
}

QVariantMap WeeklyTradeSetupModel::toFirestore() const
{
    return researchDocumentFields(toJson(), {"date", "createdAt"}, {"publishedAt", "updatedAt"});
}

QString WeeklyTradeSetupModel::toString() const
{
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("stockSymbol"),
              QStringLiteral("stockName"), QStringLiteral("minorSupport"), QStringLiteral("minorResistance"),
              QStringLiteral("majorSupport"), QStringLiteral("majorResistance"), QStringLiteral("riskRewardRatio"),
              QStringLiteral("tradeType"), QStringLiteral("keyObservations")}
        + publishingKeys();
    // Works on its own copy of the map, where insert replaces the plain name. A swing setup prints
    // as TradeType.swing here, while toJson and the database keep swing.
    QVariantMap json = toJson();
    json.insert(QStringLiteral("tradeType"), QStringLiteral("TradeType.") + tradeTypeNames()[int(tradeType)]);
    return researchText("WeeklyTradeSetupModel", json, keys);
}

QString WeeklyTradeSetupModel::tradeTypeDisplay() const
{
    return positional() ? QStringLiteral("Positional") : QStringLiteral("Swing");
}

QString WeeklyTradeSetupModel::dateDisplay() const
{
    return research::dayText(date);
}

// ---- SIP picks

SipStockModel SipStockModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "SipStockModel");
    SipStockModel m;
    m.id = r.text("id");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    m.suggestedSipAmount = r.number("suggestedSipAmount");
    m.targetPrice = r.number("targetPrice");
    m.targetDuration = r.text("targetDuration");
    m.reasons = r.texts("reasons");
    readPublishing(m, r);
    return m;
}

SipStockModel SipStockModel::fromFirestore(const DocumentSnapshot &document)
{
    // SIP picks have no date of their own, so only the three publishing times are listed.
    QVariantMap map = researchDocumentMap(document, {"publishedAt", "createdAt", "updatedAt"});
    const auto reasons = map.find(QStringLiteral("reasons"));
    // Only a list of variants is converted; a missing key or another type is left for fromJson to
    // deal with. Elements "a", null and 2.5 become "a", "null" and "2.5", so the list keeps its
    // length and order. Assigning through the iterator changes the map in place.
    if (reasons != map.end() && reasons->typeId() == QMetaType::QVariantList) {
        QStringList texts;
        for (const QVariant &element : reasons->toList())
            texts.append(elementText(element));
        *reasons = texts;
    }
    return fromJson(map);
}

QVariantMap SipStockModel::toJson() const
{
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("stockSymbol"), stockSymbol},
        {QStringLiteral("stockName"), stockName}, {QStringLiteral("suggestedSipAmount"), suggestedSipAmount},
        {QStringLiteral("targetPrice"), targetPrice}, {QStringLiteral("targetDuration"), targetDuration},
        {QStringLiteral("reasons"), reasons}};
    putPublishing(json, *this);
    return json;
}

QVariantMap SipStockModel::toFirestore() const
{
    QVariantMap fields = researchDocumentFields(toJson(), {"createdAt"}, {"publishedAt", "updatedAt"});
    // The database client writes lists of values, not string lists.
    QVariantList reasonValues;
    for (const QString &reason : reasons)
        reasonValues.append(reason);
    // Replaces the string list that toJson had put under this key, so it has to come after the
    // fields are built.
    fields.insert(QStringLiteral("reasons"), reasonValues);
    return fields;
}

QString SipStockModel::toString() const
{
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("stockSymbol"), QStringLiteral("stockName"),
              QStringLiteral("suggestedSipAmount"), QStringLiteral("targetPrice"), QStringLiteral("targetDuration"),
              QStringLiteral("reasons")}
        + publishingKeys();
    return researchText("SipStockModel", toJson(), keys);
}

QString SipStockModel::suggestedSipAmountDisplay() const
{
    // Passes 0 as the second argument, unlike the target price below, which leaves it at the
    // default.
    return research::rupees(suggestedSipAmount, 0) + QStringLiteral("/month");
}

QString SipStockModel::targetPriceDisplay() const
{
    return research::rupees(targetPrice);
}

// ---- Investment picks

InvestmentStockModel InvestmentStockModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "InvestmentStockModel");
    InvestmentStockModel m;
    m.id = r.text("id");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    m.eps = r.number("eps");
    m.pe = r.number("pe");
    m.divYield = r.number("divYield");
    m.reason = r.text("reason");
    readPublishing(m, r);
    return m;
}

InvestmentStockModel InvestmentStockModel::fromFirestore(const DocumentSnapshot &document)
{
    // Needs no step between the map and fromJson, as this kind holds only texts and numbers
    // besides its publishing fields.
    return fromJson(researchDocumentMap(document, {"publishedAt", "createdAt", "updatedAt"}));
}

QVariantMap InvestmentStockModel::toJson() const
{
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("stockSymbol"), stockSymbol},
        {QStringLiteral("stockName"), stockName}, {QStringLiteral("eps"), eps}, {QStringLiteral("pe"), pe},
        {QStringLiteral("divYield"), divYield}, {QStringLiteral("reason"), reason}};
    putPublishing(json, *this);
    return json;
}

QVariantMap InvestmentStockModel::toFirestore() const
{
    return researchDocumentFields(toJson(), {"createdAt"}, {"publishedAt", "updatedAt"});
}

QString InvestmentStockModel::toString() const
{
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("stockSymbol"), QStringLiteral("stockName"),
              QStringLiteral("eps"), QStringLiteral("pe"), QStringLiteral("divYield"), QStringLiteral("reason")}
        + publishingKeys();
    return researchText("InvestmentStockModel", toJson(), keys);
}

QString InvestmentStockModel::epsDisplay() const
{
    return research::fixed(eps, 2);
}
QString InvestmentStockModel::peDisplay() const
{
    return research::fixed(pe, 2);
}
QString InvestmentStockModel::divYieldDisplay() const
{
    // The yield is already in percent and is not multiplied by 100: a stored 4.5 means 4.5%, not
    // 450%.
    return research::fixed(divYield, 2) + QLatin1Char('%');
}

} // namespace tessaron

#include "moc_picks.cpp"
