#include "features/candlestick_scanner/candlestickmodels.h"

#include "core/time/markettime.h"
#include "market/utils/jsonreaders.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace tessaron {

namespace candlestick {

QString biasLabel(CandlestickBias bias)
{
    switch (bias) {
    case CandlestickBias::bullish: return QStringLiteral("Bullish");
    case CandlestickBias::bearish: return QStringLiteral("Bearish");
    case CandlestickBias::indecision: return QStringLiteral("Indecision");
    case CandlestickBias::neutral: return QStringLiteral("Neutral");
    case CandlestickBias::unknown: break;
    }
    return QStringLiteral("Unknown");
}

QString biasWire(CandlestickBias bias)
{
    return biasLabel(bias).toLower();
}

CandlestickBias biasFromWire(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return CandlestickBias::unknown;
    const QString word = asString(value).toLower();
    if (word == u"bull" || word == u"bullish" || word == u"positive")
        return CandlestickBias::bullish;
    if (word == u"bear" || word == u"bearish" || word == u"negative")
        return CandlestickBias::bearish;
    if (word == u"indecision" || word == u"mixed" || word == u"doji")
        return CandlestickBias::indecision;
    if (word == u"neutral")
        return CandlestickBias::neutral;
    return CandlestickBias::unknown;
}

std::optional<CandlestickBias> biasFromName(const QString &name)
{
    const CandlestickBias bias = biasFromWire(QJsonValue(name));
    if (bias == CandlestickBias::unknown && name.trimmed().toLower() != u"unknown")
        return std::nullopt;
    return bias;
}

CandlestickBias biasForPatternKey(const QString &key)
{
    static const QHash<QString, CandlestickBias> biases = [] {
        QHash<QString, CandlestickBias> table;
        for (const char *key : {"dragonfly_doji", "hammer", "inverted_hammer", "bullish_marubozu", "bullish_engulfing",
                 "piercing", "bullish_harami", "tweezer_bottom", "rising_window", "three_white_soldiers"})
            table.insert(QLatin1String(key), CandlestickBias::bullish);
        for (const char *key :
            {"gravestone_doji", "hanging_man", "shooting_star", "bearish_engulfing", "dark_cloud", "bearish_harami"})
            table.insert(QLatin1String(key), CandlestickBias::bearish);
        table.insert(QStringLiteral("doji"), CandlestickBias::indecision);
        return table;
    }();
    return biases.value(key, CandlestickBias::unknown);
}

QString formatPatternName(const QString &key)
{
    if (key.isEmpty())
        return QStringLiteral("Pattern");
    QStringList pieces = key.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString &piece : pieces)
        piece[0] = piece.at(0).toUpper();
    return pieces.join(QLatin1Char(' '));
}

QString stripEmDash(QString text)
{
    const QString comma = QStringLiteral(", ");
    text.replace(QStringLiteral(" \u2014 "), comma);
    text.replace(QChar(0x2014), comma);
    text.replace(QStringLiteral(" \u2013 "), comma);
    text.replace(QChar(0x2013), comma);
    return text;
}

QString strengthGrade(double strength)
{
    if (strength >= 80)
        return QStringLiteral("Textbook");
    if (strength >= 60)
        return QStringLiteral("Strong");
    if (strength >= 40)
        return QStringLiteral("Fair");
    return QStringLiteral("Loose");
}

} // namespace candlestick

namespace {

bool present(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull();
}

std::optional<QString> nullableString(const QJsonValue &value)
{
    if (!present(value))
        return std::nullopt;
    QString text = asString(value);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<double> nullableDouble(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    text.remove(QLatin1Char('%'));
    return asDouble(QJsonValue(text.trimmed()));
}

std::optional<int> nullableInt(const QJsonValue &value)
{
    if (value.isDouble())
        return int(std::trunc(value.toDouble()));
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    text.remove(QLatin1Char(','));
    const std::optional<qint64> parsed = asInt(QJsonValue(text.trimmed()));
    if (!parsed || *parsed < std::numeric_limits<int>::min() || *parsed > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*parsed);
}

// A reply's date text, read as ISO 8601 in Nepal time when it has no zone.
std::optional<QDateTime> dateOf(const QJsonValue &value)
{
    if (!present(value))
        return std::nullopt;
    // A reply's hits mostly share one day: the last text read is kept.
    thread_local QString lastText;
    thread_local std::optional<QDateTime> lastDate;
    const QString text = asString(value);
    if (text != lastText || text.isEmpty()) {
        lastDate = asDate(QJsonValue(text));
        lastText = text;
    }
    return lastDate;
}

QStringList stringList(const QJsonValue &value)
{
    QStringList list;
    if (!value.isArray())
        return list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    for (const QJsonValue &entry : array) {
        QString text = asString(entry);
        if (!text.isEmpty())
            list.append(std::move(text));
    }
    return list;
}

// The hit's fields and the reply keys of each, first key first.
enum HitField {
    fSymbol,
    fPatternKey,
    fPatternName,
    fBias,
    fCompany,
    fSector,
    fDate,
    fClose,
    fChange,
    fImage,
    fDescription,
    fFactors,
    fStrength,
    fVolumeRatio,
    fVolumeConfirmed,
    fRangePosition,
    fAtExtreme,
    fPriorTrend,
    fOpen,
    fHigh,
    fLow,
    hitFieldCount
};

struct FieldSlot {
    HitField field;
    int rank;
};

const QHash<QString, FieldSlot> &hitKeys()
{
    static const QHash<QString, FieldSlot> keys = [] {
        QHash<QString, FieldSlot> table;
        const auto add = [&table](HitField field, std::initializer_list<const char *> names) {
            int rank = 0;
            for (const char *name : names)
                table.insert(QLatin1String(name), {field, rank++});
        };
        add(fSymbol, {"symbol", "stockSymbol", "ticker", "s"});
        add(fPatternKey, {"patternKey", "pattern", "key", "pattern_key", "type"});
        add(fPatternName, {"patternName", "patternLabel", "pattern_name", "name"});
        add(fBias, {"bias", "signal"});
        add(fCompany, {"companyName", "stockName", "company"});
        add(fSector, {"sector", "formattedSector"});
        add(fDate, {"date", "detectedDate", "tradingDate", "signalDate"});
        add(fClose, {"close", "closePrice", "closingPrice", "ltp", "price"});
        add(fChange, {"changePercent", "changePct", "percentChange", "change"});
        add(fImage, {"imageUrl", "image", "logo", "icon"});
        add(fDescription, {"description"});
        add(fFactors, {"factors"});
        add(fStrength, {"strength"});
        add(fVolumeRatio, {"volumeRatio"});
        add(fVolumeConfirmed, {"volumeConfirmed"});
        add(fRangePosition, {"rangePosition"});
        add(fAtExtreme, {"atExtreme"});
        add(fPriorTrend, {"priorTrendPct"});
        add(fOpen, {"open"});
        add(fHigh, {"high"});
        add(fLow, {"low"});
        return table;
    }();
    return keys;
}

} // namespace

CandlestickPatternHit CandlestickPatternHit::fromJson(const QJsonObject &json, const HandDown &handDown)
{
    // One pass over the item's keys: for each field the first-ranked key
    // that is present and not null wins.
    std::array<QJsonValue, hitFieldCount> values;
    std::array<int, hitFieldCount> ranks;
    ranks.fill(std::numeric_limits<int>::max());
    // The three required texts take the first key that is not blank instead.
    std::array<QString, 3> texts;
    std::array<int, 3> textRanks;
    textRanks.fill(std::numeric_limits<int>::max());
    const QHash<QString, FieldSlot> &keys = hitKeys();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const auto slot = keys.constFind(it.key());
        if (slot == keys.constEnd())
            continue;
        const QJsonValue value = it.value();
        if (!present(value))
            continue;
        const FieldSlot &at = *slot;
        if (at.field <= fPatternName) {
            if (at.rank < textRanks[at.field]) {
                QString text = asString(value);
                if (!text.isEmpty()) {
                    texts[at.field] = std::move(text);
                    textRanks[at.field] = at.rank;
                }
            }
        } else if (at.rank < ranks[at.field]) {
            values[at.field] = value;
            ranks[at.field] = at.rank;
        }
    }

    CandlestickPatternHit hit;
    hit.symbol = (texts[fSymbol].isEmpty() ? handDown.symbol : texts[fSymbol]).toUpper();
    hit.patternKey = texts[fPatternKey].isEmpty() ? handDown.patternKey : texts[fPatternKey];
    if (texts[fPatternName].isEmpty()) {
        // A reply's hits share a few patterns, often in runs: their names are
        // kept (a few dozen at most), the last one tried first.
        thread_local QHash<QString, QString> names;
        thread_local QString lastKey;
        thread_local QString lastName = candlestick::formatPatternName(QString());
        if (hit.patternKey != lastKey) {
            auto name = names.constFind(hit.patternKey);
            if (name == names.constEnd()) {
                if (names.size() >= 64)
                    names.clear();
                name = names.insert(hit.patternKey, candlestick::formatPatternName(hit.patternKey));
            }
            lastKey = hit.patternKey;
            lastName = *name;
        }
        hit.patternName = lastName;
    } else {
        hit.patternName = texts[fPatternName];
    }
    if (present(values[fBias]))
        hit.bias = candlestick::biasFromWire(values[fBias]);
    else
        hit.bias = handDown.bias.value_or(CandlestickBias::unknown);
    hit.companyName = present(values[fCompany]) ? nullableString(values[fCompany]) : handDown.companyName;
    hit.sector = present(values[fSector]) ? nullableString(values[fSector]) : handDown.sector;
    hit.date = present(values[fDate]) ? dateOf(values[fDate]) : handDown.date;
    hit.close = nullableDouble(values[fClose]);
    hit.changePercent = nullableDouble(values[fChange]);
    hit.imageUrl = nullableString(values[fImage]);
    hit.description = nullableString(values[fDescription]);
    hit.factors = stringList(values[fFactors]);
    hit.strength = nullableDouble(values[fStrength]);
    hit.volumeRatio = nullableDouble(values[fVolumeRatio]);
    hit.volumeConfirmed = values[fVolumeConfirmed].isBool() && values[fVolumeConfirmed].toBool();
    hit.rangePosition = nullableDouble(values[fRangePosition]);
    hit.atExtreme = values[fAtExtreme].isBool() && values[fAtExtreme].toBool();
    hit.priorTrendPct = nullableDouble(values[fPriorTrend]);
    hit.open = nullableDouble(values[fOpen]);
    hit.high = nullableDouble(values[fHigh]);
    hit.low = nullableDouble(values[fLow]);
    return hit;
}

std::optional<double> CandlestickPatternHit::strengthFraction() const
{
    if (!strength)
        return std::nullopt;
    return std::clamp(*strength / 100.0, 0.0, 1.0);
}

QVariant CandlestickPatternHit::strengthFractionValue() const
{
    const auto fraction = strengthFraction();
    return fraction ? QVariant(*fraction) : QVariant();
}

std::optional<QString> CandlestickPatternHit::plainDescription() const
{
    if (!description)
        return std::nullopt;
    return candlestick::stripEmDash(*description);
}

QStringList CandlestickPatternHit::plainFactors() const
{
    QStringList plain;
    plain.reserve(factors.size());
    for (const QString &factor : factors)
        plain.append(candlestick::stripEmDash(factor));
    return plain;
}

bool CandlestickPatternHit::hasCandle() const
{
    return open && high && low && close && *high > *low;
}

QString CandlestickPatternHit::safeImageUrl() const
{
    if (!imageUrl)
        return {};
    const QString address = imageUrl->trimmed();
    return address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ? address : QString();
}

QString CandlestickPatternHit::caption() const
{
    if (companyName)
        return *companyName;
    if (sector)
        return *sector;
    return patternName;
}

QString CandlestickPatternHit::dayKey() const
{
    return date ? MarketTime::dayKey(*date) : QString();
}

CandlestickPatternDefinition CandlestickPatternDefinition::fromJson(const QJsonObject &json)
{
    const auto firstText = [&json](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            QString text = asString(json.value(QLatin1String(name)));
            if (!text.isEmpty())
                return text;
        }
        return QString();
    };
    const auto firstPresent = [&json](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            const QJsonValue value = json.value(QLatin1String(name));
            if (present(value))
                return value;
        }
        return QJsonValue();
    };
    CandlestickPatternDefinition definition;
    definition.key = firstText({"key", "patternKey", "pattern", "id", "slug"});
    definition.name = firstText({"name", "label", "displayName"});
    if (definition.name.isEmpty())
        definition.name = candlestick::formatPatternName(definition.key);
    definition.bias = candlestick::biasFromWire(firstPresent({"bias", "signal"}));
    definition.description = nullableString(firstPresent({"description", "summary", "meaning"}));
    definition.candles = nullableInt(firstPresent({"candles", "candleCount", "length"}));
    return definition;
}

CandlestickPatternDefinition CandlestickPatternDefinition::fromKey(const QString &key)
{
    CandlestickPatternDefinition definition;
    definition.key = key;
    definition.name = candlestick::formatPatternName(key);
    return definition;
}

CandlestickTodayResponse CandlestickTodayResponse::fromJson(const QJsonValue &reply)
{
    CandlestickTodayResponse response;
    response.date = candlestick::readDate(reply);
    response.hits = candlestick::extractHits(reply);
    if (!reply.isObject())
        return response;
    const QJsonObject json = reply.toObject();
    response.live = json.value(QLatin1String("live")) == QJsonValue(true);
    response.forming = json.value(QLatin1String("forming")) == QJsonValue(true);
    const QJsonValue fetchedAt = json.value(QLatin1String("fetchedAt"));
    if (present(fetchedAt))
        response.fetchedAt = asDate(QJsonValue(asString(fetchedAt)));
    const QJsonValue progress = json.value(QLatin1String("sessionProgress"));
    if (progress.isDouble())
        response.sessionProgress = progress.toDouble();
    else if (present(progress))
        throw CandlestickPatternException(QStringLiteral("The candlestick reply could not be read."));
    return response;
}

std::optional<QString> CandlestickTodayResponse::sessionProgressLabel() const
{
    if (!live || !sessionProgress)
        return std::nullopt;
    const double progress = *sessionProgress;
    if (!forming && (!(progress < 0.999)))
        return std::nullopt;
    return QString::number(qint64(std::round(progress * 100))) + QStringLiteral("% of the session");
}

namespace candlestick {

namespace {

// One walk of a reply, with its results and the keys seen.
class HitWalk {
public:
    HitWalk(std::optional<QString> fallbackKey, std::optional<CandlestickBias> fallbackBias)
        : m_fallbackKey(std::move(fallbackKey)), m_fallbackBias(fallbackBias)
    {
    }

    QList<CandlestickPatternHit> hits;

    void readList(const QJsonValue &list, const CandlestickPatternHit::HandDown &context)
    {
        const QJsonArray array = list.toArray();
        for (const QJsonValue &entry : array)
            readItem(entry, context);
    }

    void readItem(const QJsonValue &entry, const CandlestickPatternHit::HandDown &context)
    {
        if (!entry.isObject())
            return;
        const QJsonObject item = entry.toObject();
        QString itemKey = firstTrimmed(item, {"key", "patternKey", "pattern"});
        if (itemKey.isEmpty())
            itemKey = context.patternKey;
        std::optional<CandlestickBias> itemBias;
        const CandlestickBias own = biasFromWire(item.value(QLatin1String("bias")));
        if (own != CandlestickBias::unknown)
            itemBias = own;
        else if (context.bias)
            itemBias = context.bias;
        else if (const CandlestickBias implied = biasForPatternKey(itemKey); implied != CandlestickBias::unknown)
            itemBias = implied;

        const QJsonValue symbol = item.value(QLatin1String("symbol"));
        const QJsonValue patterns = item.value(QLatin1String("patterns"));
        if (patterns.isArray() && !patterns.toArray().isEmpty() && present(symbol)) {
            CandlestickPatternHit::HandDown down;
            down.patternKey = context.patternKey;
            down.bias = context.bias;
            down.symbol = asString(symbol);
            down.companyName = nullableString(item.value(QLatin1String("companyName")));
            down.sector = nullableString(item.value(QLatin1String("sector")));
            down.date = dateOf(item.value(QLatin1String("date")));
            if (!down.date)
                down.date = context.date;
            // The stock's members but its patterns, named once for all of them.
            QList<std::pair<QString, QJsonValue>> base;
            base.reserve(item.size());
            for (auto it = item.constBegin(); it != item.constEnd(); ++it) {
                QString key = it.key();
                if (key != u"patterns")
                    base.emplace_back(std::move(key), it.value());
            }
            const QJsonArray entries = patterns.toArray();
            for (const QJsonValue &pattern : entries) {
                if (!pattern.isObject())
                    continue;
                // The pattern's members laid over the stock's, built from the
                // pattern, which holds most of them: only the stock's members
                // it lacks go in.
                QJsonObject merged = pattern.toObject();
                for (const auto &[key, value] : std::as_const(base)) {
                    if (!merged.contains(key))
                        merged.insert(key, value);
                }
                readItem(merged, down);
            }
            return;
        }
        if (!present(symbol)) {
            const QJsonValue group = firstList(item, true);
            if (group.isArray()) {
                CandlestickPatternHit::HandDown down = context;
                down.patternKey = itemKey;
                down.bias = itemBias;
                if (const auto date = dateOf(item.value(QLatin1String("date"))))
                    down.date = date;
                readList(group, down);
                return;
            }
        }
        CandlestickPatternHit::HandDown down = context;
        if (down.patternKey.isEmpty() && m_fallbackKey)
            down.patternKey = *m_fallbackKey;
        down.bias = itemBias ? itemBias : m_fallbackBias;
        CandlestickPatternHit hit = CandlestickPatternHit::fromJson(item, down);
        if (!hit.symbol.isEmpty())
            hits.append(std::move(hit));
    }

    void readReply(const QJsonObject &reply)
    {
        CandlestickPatternHit::HandDown top;
        QJsonValue key = reply.value(QLatin1String("patternKey"));
        if (!present(key))
            key = reply.value(QLatin1String("pattern"));
        if (present(key))
            top.patternKey = asString(key);
        else if (m_fallbackKey)
            top.patternKey = m_fallbackKey->trimmed();
        if (const CandlestickBias own = biasFromWire(reply.value(QLatin1String("bias")));
            own != CandlestickBias::unknown)
            top.bias = own;
        else if (m_fallbackBias)
            top.bias = m_fallbackBias;
        else if (const CandlestickBias implied = biasForPatternKey(top.patternKey); implied != CandlestickBias::unknown)
            top.bias = implied;
        top.symbol = topText(reply, "symbol").value_or(QString());
        top.companyName = topText(reply, "companyName");
        top.sector = topText(reply, "sector");
        top.date = readDate(reply);

        if (const QJsonValue list = firstList(reply, false); list.isArray())
            readList(list, top);

        QJsonValue groups;
        for (const char *name : {"byPattern", "grouped", "groups", "results"}) {
            groups = reply.value(QLatin1String(name));
            if (present(groups))
                break;
        }
        if (groups.isObject()) {
            const QJsonObject map = groups.toObject();
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                const QString keyText = it.key();
                CandlestickPatternHit::HandDown group;
                group.patternKey = keyText;
                group.date = top.date;
                if (const CandlestickBias named = biasFromWire(QJsonValue(keyText)); named != CandlestickBias::unknown)
                    group.bias = named;
                else if (const CandlestickBias implied = biasForPatternKey(keyText);
                         implied != CandlestickBias::unknown)
                    group.bias = implied;
                else
                    group.bias = m_fallbackBias;
                const QJsonValue value = it.value();
                if (value.isArray())
                    readList(value, group);
                else if (value.isObject())
                    readItem(value, group);
            }
        }

        if (const QJsonValue patterns = reply.value(QLatin1String("patterns")); patterns.isArray()) {
            CandlestickPatternHit::HandDown undated = top;
            undated.date.reset();
            readList(patterns, undated);
        }

        for (const CandlestickBias bias : {CandlestickBias::bullish, CandlestickBias::bearish,
                 CandlestickBias::indecision, CandlestickBias::neutral, CandlestickBias::unknown}) {
            const QJsonValue list = reply.value(biasWire(bias));
            if (!list.isArray())
                continue;
            CandlestickPatternHit::HandDown byBias;
            byBias.patternKey = m_fallbackKey.value_or(QString());
            byBias.bias = bias;
            readList(list, byBias);
        }

        removeRepeats();
    }

    // The same hit under two groups shows once: the first stays. Told by
    // symbol, pattern key and instant, as the text "symbol|key|instant" would
    // tell them: hits with a bar in symbol or key are told by that text.
    void removeRepeats()
    {
        struct Identity {
            QStringView symbol;
            QStringView patternKey;
            qint64 instant;
            bool dated;
            bool operator==(const Identity &) const = default;
        };
        struct IdentityHash {
            size_t operator()(const Identity &identity) const
            {
                return qHashMulti(0, identity.symbol, identity.patternKey, identity.instant, identity.dated);
            }
        };
        std::unordered_set<Identity, IdentityHash> seen;
        seen.reserve(size_t(hits.size()));
        QSet<QString> seenBarred;
        qsizetype kept = 0;
        for (qsizetype i = 0; i < hits.size(); ++i) {
            const CandlestickPatternHit &hit = hits.at(i);
            bool first;
            if (hit.symbol.contains(QLatin1Char('|')) || hit.patternKey.contains(QLatin1Char('|'))) {
                const QString identity = hit.symbol + QLatin1Char('|') + hit.patternKey + QLatin1Char('|')
                    + (hit.date ? QString::number(hit.date->toMSecsSinceEpoch()) : QStringLiteral("null"));
                const qsizetype before = seenBarred.size();
                seenBarred.insert(identity);
                first = seenBarred.size() != before;
            } else {
                first = seen.insert({hit.symbol, hit.patternKey, hit.date ? hit.date->toMSecsSinceEpoch() : 0,
                                        bool(hit.date)})
                            .second;
            }
            if (!first)
                continue;
            if (kept != i)
                hits[kept] = std::move(hits[i]);
            ++kept;
        }
        hits.resize(kept);
    }

private:
    static QString firstTrimmed(const QJsonObject &item, std::initializer_list<const char *> names)
    {
        for (const char *name : names) {
            const QJsonValue value = item.value(QLatin1String(name));
            if (present(value))
                return asString(value);
        }
        return {};
    }

    // The first list of hits; for an item only a non-empty one counts.
    static QJsonValue firstList(const QJsonObject &object, bool nonEmpty)
    {
        for (const char *name : {"stocks", "matches", "content", "items", "signals", "data", "symbols"}) {
            const QJsonValue value = object.value(QLatin1String(name));
            if (value.isArray() && (!nonEmpty || !value.toArray().isEmpty()))
                return value;
        }
        return {};
    }

    static std::optional<QString> topText(const QJsonObject &reply, const char *name)
    {
        const QJsonValue value = reply.value(QLatin1String(name));
        if (!present(value))
            return std::nullopt;
        if (!value.isString())
            throw CandlestickPatternException(QStringLiteral("The candlestick reply could not be read."));
        return value.toString().trimmed();
    }

    std::optional<QString> m_fallbackKey;
    std::optional<CandlestickBias> m_fallbackBias;
};

} // namespace

QList<CandlestickPatternHit> extractHits(const QJsonValue &reply, const std::optional<QString> &fallbackPatternKey,
    std::optional<CandlestickBias> fallbackBias)
{
    HitWalk walk(fallbackPatternKey, fallbackBias);
    if (reply.isArray()) {
        CandlestickPatternHit::HandDown context;
        context.patternKey = fallbackPatternKey.value_or(QString());
        context.bias = fallbackBias;
        walk.readList(reply, context);
    } else if (reply.isObject()) {
        walk.readReply(reply.toObject());
    }
    return std::move(walk.hits);
}

QList<CandlestickPatternDefinition> readDefinitions(const QJsonValue &reply)
{
    QJsonArray list;
    if (reply.isArray()) {
        list = reply.toArray();
    } else if (reply.isObject()) {
        const QJsonObject json = reply.toObject();
        for (const char *name : {"patterns", "data", "content"}) {
            const QJsonValue value = json.value(QLatin1String(name));
            if (value.isArray()) {
                list = value.toArray();
                break;
            }
        }
    }
    QList<CandlestickPatternDefinition> definitions;
    for (const QJsonValue &entry : std::as_const(list)) {
        if (!entry.isObject())
            continue;
        CandlestickPatternDefinition definition = CandlestickPatternDefinition::fromJson(entry.toObject());
        if (!definition.key.isEmpty())
            definitions.append(std::move(definition));
    }
    return definitions;
}

std::optional<QDateTime> readDate(const QJsonValue &reply)
{
    if (!reply.isObject())
        return std::nullopt;
    const QJsonObject json = reply.toObject();
    for (const char *name : {"date", "asOfDate", "asOf", "tradingDate", "latestDate"}) {
        const QJsonValue value = json.value(QLatin1String(name));
        if (present(value))
            return dateOf(value);
    }
    return std::nullopt;
}

std::optional<QString> messageFromBody(const QJsonValue &body)
{
    if (body.isObject()) {
        const QJsonObject json = body.toObject();
        QJsonValue value = json.value(QLatin1String("message"));
        if (!present(value))
            value = json.value(QLatin1String("error"));
        if (value.isString() && !value.toString().trimmed().isEmpty())
            return value.toString();
    }
    if (body.isString() && !body.toString().trimmed().isEmpty())
        return body.toString();
    return std::nullopt;
}

void sortNewestFirst(QList<CandlestickPatternHit> &hits)
{
    const auto instant
        = [](const CandlestickPatternHit &hit) { return hit.date ? hit.date->toMSecsSinceEpoch() : qint64(0); };
    std::stable_sort(hits.begin(), hits.end(),
        [&instant](const CandlestickPatternHit &a, const CandlestickPatternHit &b) { return instant(a) > instant(b); });
}

} // namespace candlestick

} // namespace tessaron

#include "moc_candlestickmodels.cpp"
