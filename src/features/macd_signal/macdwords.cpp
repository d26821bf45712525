/*
 * Turns signal, divergence and timeframe keys into labels, tones and icons, and holds the quick
 * scans, result titles and learn text. The methods are static and keep no state apart from
 * constant lookup tables, so they can be called in any order. Divergence keys arrive as QVariant
 * because QML can hand over null, and the helpers at the top settle how null, empty and "none" are
 * read. presets() takes its tones from signalTone(), and presetIndex() matches a query back
 * against that same list, so a changed preset reaches both.
 */
#include "features/macd_signal/macdwords.h"

#include "features/scanner_kit/mobilescannerkit.h"

#include <QHash>

namespace tessaron {

namespace {

// Settles for sameDivergence() and hasDivergence() what counts as no divergence: null, invalid,
// empty text or exactly "none". The comparison is case-sensitive, so "None" would count as a
// present key.
bool macdAbsent(const QVariant &key)
{
    if (key.isNull() || !key.isValid())
        return true;
    const QString text = key.toString();
    return text.isEmpty() || text == u"none";
}

// Gives the prefix tests a plain string. Null and invalid become empty text, which starts with
// neither "bullish" nor "bearish", so the caller falls through to its default; "none" passes
// unchanged and ends in the same default.
QString macdKeyText(const QVariant &key)
{
    return key.isNull() || !key.isValid() ? QString() : key.toString();
}

// Shares the six known keys with macdBullishSignal(), and no key may be in both. signalTone() asks
// this function alone, so a new bearish key left out here would read "gain" there and "info" in
// deskTone().
bool macdBearishSignal(const QString &key)
{
    return key == u"bearish_crossover" || key == u"below_zero" || key == u"histogram_contracting";
}

bool macdBullishSignal(const QString &key)
{
    return key == u"bullish_crossover" || key == u"above_zero" || key == u"histogram_expanding";
}

// Both texts are read as Latin-1, one character per byte, so they have to stay plain ASCII. A
// UTF-8 dash or curly quote would show up as several wrong characters.
QVariantMap macdTerm(const char *term, const char *meaning)
{
    return {{QStringLiteral("term"), QLatin1String(term)}, {QStringLiteral("meaning"), QLatin1String(meaning)}};
}

} // namespace

QString MacdWords::signalLabel(const QString &key)
{
    // Built once at the first call and only read afterwards. The keys must match those in
    // signalIcon() and the two tone helpers letter for letter.
    static const QHash<QString, QString> labels {
        {QStringLiteral("bullish_crossover"), QStringLiteral("Bullish Crossover")},
        {QStringLiteral("bearish_crossover"), QStringLiteral("Bearish Crossover")},
        {QStringLiteral("above_zero"), QStringLiteral("MACD Above Zero")},
        {QStringLiteral("below_zero"), QStringLiteral("MACD Below Zero")},
        {QStringLiteral("histogram_expanding"), QStringLiteral("Histogram Expanding")},
        {QStringLiteral("histogram_contracting"), QStringLiteral("Histogram Contracting")},
    };
    const auto found = labels.constFind(key);
    // An unknown key is still shown readably: "signal_flip" becomes "Signal Flip". An empty key
    // gives an empty label, which signalWord() relies on for its early return.
    return found != labels.constEnd() ? *found : prettyKey(key);
}

QString MacdWords::signalTone(const QString &key)
{
    // There is no neutral result here: empty and unknown keys read "gain", where deskTone()
    // answers "info".
    return macdBearishSignal(key) ? QStringLiteral("loss") : QStringLiteral("gain");
}

QString MacdWords::signalIcon(const QString &key)
{
    static const QHash<QString, QString> icons {
        {QStringLiteral("bullish_crossover"), QStringLiteral("trending-up")},
        {QStringLiteral("bearish_crossover"), QStringLiteral("trending-down")},
        {QStringLiteral("above_zero"), QStringLiteral("arrow-up-from-line")},
        {QStringLiteral("below_zero"), QStringLiteral("arrow-down-to-line")},
        {QStringLiteral("histogram_expanding"), QStringLiteral("chart-bar-increasing")},
        {QStringLiteral("histogram_contracting"), QStringLiteral("chart-bar-decreasing")},
    };
    // An unknown key gets the tool's own icon, so the result is never empty.
    return icons.value(key, toolIcon());
}

QString MacdWords::divergenceTone(const QVariant &key)
{
    // Null, "none" and unknown text fail the prefix test and read "gain"; deskDivergenceTone() is
    // the one that sets them apart.
    return macdKeyText(key).startsWith(u"bearish") ? QStringLiteral("loss") : QStringLiteral("gain");
}

QString MacdWords::divergenceIcon(const QVariant &key)
{
    // Testing prefixes instead of whole keys lets "bullish_divergence" and "bullish_confirmation"
    // share an icon. An absent key matches neither prefix and gets the tool's icon.
    const QString text = macdKeyText(key);
    if (text.startsWith(u"bullish"))
        return QStringLiteral("trending-up");
    if (text.startsWith(u"bearish"))
        return QStringLiteral("trending-down");
    return toolIcon();
}

bool MacdWords::sameDivergence(const QVariant &a, const QVariant &b)
{
    // Absence is settled before any text is compared, because null, "" and "none" are equal in
    // meaning but not as strings. ("none", null) gives true, ("bullish_divergence", null) gives
    // false, and swapping the arguments changes nothing.
    if (!macdAbsent(b))
        return !macdAbsent(a) && a.toString() == b.toString();
    return macdAbsent(a);
}

bool MacdWords::hasDivergence(const QVariant &key)
{
    return !macdAbsent(key);
}

QString MacdWords::prettyKey(const QString &key)
{
    // SkipEmptyParts guarantees that each word has a first character, which word[0] below needs.
    // "above__zero_" splits into "above" and "zero" and gives "Above Zero"; an empty key gives an
    // empty string.
    QStringList words = key.split(u'_', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

QString MacdWords::frameWord(const QString &timeframe)
{
    // Case is dropped first, so "1M" and "1m" both mean monthly. Empty or unrecognised text ends
    // as "Daily".
    const QString t = timeframe.toLower();
    if (t == u"weekly" || t == u"1w")
        return QStringLiteral("Weekly");
    if (t == u"monthly" || t == u"1m")
        return QStringLiteral("Monthly");
    return QStringLiteral("Daily");
}

QString MacdWords::timeframeLabel(const QString &timeframe)
{
    const QString t = timeframe.toLower();
    if (t == u"weekly")
        return QStringLiteral("1W");
    if (t == u"monthly")
        return QStringLiteral("1M");
    return QStringLiteral("1D");
}

// The numbers are the positions timeframeOf() turns back into keys, so the two must change
// together. Running a timeframe through both makes it canonical: "1W" gives 1, and 1 gives
// "weekly".
int MacdWords::timeframeIndex(const QString &timeframe)
{
    const QString t = timeframe.toLower();
    if (t == u"1w" || t == u"weekly")
        return 1;
    if (t == u"1m" || t == u"monthly")
        return 2;
    return 0;
}

QString MacdWords::timeframeOf(int index)
{
    if (index == 1)
        return QStringLiteral("weekly");
    if (index == 2)
        return QStringLiteral("monthly");
    return QStringLiteral("daily");
}

bool MacdWords::framesFitSegments(const QStringList &offered, const QString &timeframe)
{
    // The query is made canonical, the offered list is not: "1W" fits when the list holds
    // "weekly", but not when it holds "1W" or "Weekly". An unknown timeframe is looked up as
    // "daily".
    return offered.size() <= 3 && offered.contains(timeframeOf(timeframeIndex(timeframe)));
}

QVariantList MacdWords::presets()
{
    // The tone is derived from the signal and not passed in, so a quick scan has the same tone as
    // its signal elsewhere on the phone.
    const auto preset = [](const char *label, const char *signal, const QVariant &divergence, const QString &icon) {
        const QString key = QLatin1String(signal);
        return QVariantMap {{QStringLiteral("label"), QLatin1String(label)}, {QStringLiteral("signal"), key},
            {QStringLiteral("divergence"), divergence}, {QStringLiteral("icon"), icon},
            {QStringLiteral("tone"), signalTone(key)}};
    };
    // A QVariant holding nullptr reaches QML as null; a default-constructed one would arrive as
    // undefined.
    const QVariant none = QVariant::fromValue(nullptr);
    // The order matters, since presetIndex() returns positions in this list. The first and last
    // entries share the signal "bullish_crossover" and differ only in divergence, so that pair
    // must stay distinct.
    return {preset("Bullish cross", "bullish_crossover", none, QStringLiteral("trending-up")),
        preset("Bearish cross", "bearish_crossover", none, QStringLiteral("trending-down")),
        preset("Building up", "histogram_expanding", none, signalIcon(QStringLiteral("histogram_expanding"))),
        preset("Above zero", "above_zero", none, signalIcon(QStringLiteral("above_zero"))),
        preset("Reversal watch", "bullish_crossover", QStringLiteral("bullish_divergence"), toolIcon())};
}

int MacdWords::presetIndex(const QString &signal, const QVariant &divergence)
{
    const QVariantList all = presets();
    for (int i = 0; i < all.size(); ++i) {
        const QVariantMap preset = all.at(i).toMap();
        // Both parts have to match. "bullish_crossover" with null or "none" gives 0, with
        // "bullish_divergence" it gives 4, and with "bearish_divergence" it matches nothing and
        // gives -1.
        if (preset.value(QStringLiteral("signal")).toString() == signal
            && sameDivergence(divergence, preset.value(QStringLiteral("divergence"))))
            return i;
    }
    return -1;
}

QVariantList MacdWords::divergenceOptions()
{
    const auto option = [](const char *label, const QVariant &key, bool bearish) {
        return QVariantMap {{QStringLiteral("label"), QLatin1String(label)}, {QStringLiteral("key"), key},
            {QStringLiteral("bearish"), bearish}};
    };
    // "Any" carries null, the value the quick scans use for no divergence, so choosing it can
    // still match one of them.
    return {option("Any", QVariant::fromValue(nullptr), false),
        option("Bullish", QStringLiteral("bullish_divergence"), false),
        option("Bearish", QStringLiteral("bearish_divergence"), true)};
}

QString MacdWords::resultTitle(int count, const QString &signalKey)
{
    // Only a count of exactly 1 is singular, so 0 reads "0 stocks". The crossover titles count
    // crossovers instead and do not use this noun.
    const QString noun = count == 1 ? QStringLiteral("1 stock") : QStringLiteral("%1 stocks").arg(count);
    const QString crossings = count == 1 ? QStringLiteral("crossover") : QStringLiteral("crossovers");
    if (signalKey == u"bullish_crossover")
        return QStringLiteral("%1 bullish %2").arg(count).arg(crossings);
    if (signalKey == u"bearish_crossover")
        return QStringLiteral("%1 bearish %2").arg(count).arg(crossings);
    if (signalKey == u"above_zero")
        return noun + QStringLiteral(" above zero");
    if (signalKey == u"below_zero")
        return noun + QStringLiteral(" below zero");
    if (signalKey == u"histogram_expanding")
        return noun + QStringLiteral(", histogram rising");
    if (signalKey == u"histogram_contracting")
        return noun + QStringLiteral(", histogram falling");
    // An unknown or empty signal key leaves the bare count, such as "12 stocks".
    return noun;
}

QString MacdWords::signalWord(const QString &key, const QString &label)
{
    // A label passed by the caller wins over the built-in one; the key is consulted only when the
    // label is empty.
    const QString text = label.isEmpty() ? signalLabel(key) : label;
    if (text.isEmpty())
        return text;
    QStringList words = text.split(u' ');
    // Starts at 1 so that the first word keeps its capital: "Bullish Crossover" becomes "Bullish
    // crossover". "MACD" is exempt at later positions too, but only in that exact spelling.
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i] != u"MACD")
            words[i] = words[i].toLower();
    }
    return words.join(u' ');
}

QString MacdWords::deskTone(const QString &key)
{
    if (macdBullishSignal(key))
        return QStringLiteral("gain");
    if (macdBearishSignal(key))
        return QStringLiteral("loss");
    // Reached by keys in neither group, including an empty one.
    return QStringLiteral("info");
}

QString MacdWords::deskDivergenceTone(const QVariant &key)
{
    const QString text = macdKeyText(key);
    if (text.startsWith(u"bullish"))
        return QStringLiteral("gain");
    if (text.startsWith(u"bearish"))
        return QStringLiteral("loss");
    return QStringLiteral("info");
}

QString MacdWords::divergenceChip(const QString &key)
{
    // Whatever does not start with "bullish" reads as bearish here, empty text included, so
    // callers should check hasDivergence() first. divergenceTag() works the same way.
    return key.startsWith(u"bullish") ? QStringLiteral("Bull div") : QStringLiteral("Bear div");
}

QString MacdWords::divergenceTag(const QString &key)
{
    return key.startsWith(u"bullish") ? QStringLiteral("Bullish") : QStringLiteral("Bearish");
}

QString MacdWords::readingLine(const QString &symbol, const QString &name, const QString &description)
{
    const QString quoted = u'"' + name.toLower() + u'"';
    // With no description to quote, a general sentence about momentum takes its place, so the line
    // never has a gap between two full stops.
    if (description.isEmpty()) {
        return symbol + QStringLiteral(" matched the ") + quoted
            + QStringLiteral(" signal. MACD is only a hint about momentum. Check the chart before you act.");
    }
    return symbol + QStringLiteral(" matched ") + quoted + QStringLiteral(". ") + plainCopy(description)
        + QStringLiteral(". Check the chart before you act.");
}

QString MacdWords::fineTuneLine(const QString &signalName, const QVariant &divergence)
{
    // This check has to come first, because the choice below knows two outcomes and would call an
    // absent divergence bearish.
    if (!hasDivergence(divergence))
        return signalName;
    return signalName
        + (divergence.toString().startsWith(u"bullish") ? QStringLiteral(" · bullish divergence")
                                                        : QStringLiteral(" · bearish divergence"));
}

// The map's keys are the contract with the page that shows it: texts under their names, and
// "glossary" as a list of {term, meaning} maps from macdTerm(). Renaming a key here needs the same
// change in the QML that reads it.
QVariantMap MacdWords::education()
{
    return {{QStringLiteral("title"), QStringLiteral("MACD Filter")},
        {QStringLiteral("subtitle"), QStringLiteral("See when a stock's momentum is picking up or slowing down.")},
        {QStringLiteral("icon"), toolIcon()},
        {QStringLiteral("whatItIs"),
            QStringLiteral("MACD looks at a stock's recent average price and its slightly older average price. When "
                           "the recent one pulls away, the stock is speeding up. When the two lines cross, the "
                           "momentum is changing. This tool finds stocks where that is happening now.")},
        {QStringLiteral("howToRead"),
            QStringLiteral("Pick the kind of move you want to find. A bullish cross is an early sign buyers are "
                           "stepping in. A bearish cross is the opposite. Each stock shows the MACD line, its signal "
                           "line, and the gap between them. A wider gap means the move is getting stronger.")},
        {QStringLiteral("newToThis"),
            QStringLiteral("MACD is a hint about momentum. It is not a promise. It reacts a little late, and in a "
                           "quiet, sideways market it can be wrong. Treat a cross as a reason to look at the chart, "
                           "not to buy or sell right away.")},
        {QStringLiteral("ifYouTrade"),
            QStringLiteral("Use \"Fine-tune\" to pick the signal you want: a cross, above or below the zero line, or "
                           "the gap growing or shrinking. You can also ask for divergence, where the price and MACD "
                           "move in different directions. The settings used (like 12/26/9) are shown on the "
                           "results.")},
        {QStringLiteral("glossary"),
            QVariantList {macdTerm("MACD line",
                              "The main momentum line. It comes from the gap between a fast and slow price average."),
                macdTerm("Signal line", "A smoother copy of the MACD line. The two crossing is the signal."),
                macdTerm("Histogram",
                    "The gap between the MACD line and the signal line. A growing gap means momentum is building."),
                macdTerm("Cross", "When the MACD line crosses its signal line. Up is bullish, down is bearish."),
                macdTerm("Divergence",
                    "When the price and MACD do not agree. It can be an early warning that the move may turn.")}}};
}

} // namespace tessaron

#include "moc_macdwords.cpp"
