/*
 * Gathers the text a user can see in a Qt Quick item tree and judges the resulting list of
 * strings. collectTexts fills the list depth first, a parent before its children; the checks work
 * on that list alone and need no live page. numberStyleFaults and formatCensus share one compiled
 * pattern and read its groups by number, so renumbering a group means changing both.
 */
#include "app/startup/screentext.h"

#include <QMap>
#include <QQuickItem>
#include <QRegularExpression>

namespace tessaron {

namespace {

void collectTexts(const QQuickItem &item, QStringList &texts)
{
    // opacity() is the item's own value, not combined with its parents', so returning before the
    // children are visited is what leaves out everything inside a faded-out item.
    if (!item.isVisible() || item.opacity() <= 0 || item.objectName() == QLatin1String("placeholderPage"))
        return;
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        const QString text = item.property("text").toString().trimmed();
        if (!text.isEmpty())
            texts << text;
    }
    for (const QQuickItem *child : item.childItems())
        collectTexts(*child, texts);
}

} // namespace

QStringList shownTexts(const QQuickItem &root)
{
    QStringList texts;
    collectTexts(root, texts);
    return texts;
}

// match() stops at the first hit, so a text with several leaks gives one entry. A page name needs
// a capitalised word before a capital "Page": "HomePage" is reported, "Homepage" and "Page 2" are
// not.
QStringList textFaults(const QStringList &texts)
{
    // Whole words only: "Nullable" or "nulled" are words, not a leak.
    static const QRegularExpression leak(
        QStringLiteral(R"(\b(NaN|undefined|null)\b|\[object|\b[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]*)*Page\b)"));
    QStringList faults;
    for (const QString &text : texts) {
        const QRegularExpressionMatch found = leak.match(text);
        if (found.hasMatch())
            faults << QStringLiteral("%1 in \"%2\"").arg(found.captured(0), text.left(80));
    }
    return faults;
}

namespace {

// A figure with what marks it: a sign, a currency before it, a unit or a
// percent after it. Dates, times and ranges ("2081-09-14", "13:30") are not
// figures of money or quantity and are left out. Groups: 1 and 3 signs, 2 the
// currency, 4 the whole part, 5 the decimals, 6 the space before a unit, 7 the
// unit, 8 a percent.
const QRegularExpression &figurePattern()
{
    // The look-behind and look-ahead reject pieces of a longer token, even after backtracking: in
    // "13:30" the 13 is followed by a colon, the shorter 1 by a digit, and the 30 comes after a
    // colon. "5 Kg" still matches as a bare 5, because K needs a word end after it.
    static const QRegularExpression figure(QStringLiteral(
        R"((?<![\w.:/\-])([+\-−]?)(?:(Rs\.?|NPR)\s?)?([+\-−]?)(\d+(?:,\d+)*)(?:\.(\d+))?(?:(\s?)(K|L|Cr)\b|\s?(%))?(?![\w:/]|-\d|\.\d))"));
    return figure;
}

// Lakh grouping keeps three digits only in the last group.
bool groupedByThrees(const QString &whole)
{
    const QStringList groups = whole.split(u',');
    // The last group has three digits in both styles and is skipped. "1,234,567" is caught at its
    // second group; "12,34,567" passes, and so does "12,345", which reads the same either way.
    for (qsizetype i = 0; i + 1 < groups.size(); ++i) {
        if (groups.at(i).size() == 3)
            return true;
    }
    return false;
}

} // namespace

QStringList numberStyleFaults(const QStringList &texts)
{
    QStringList faults;
    for (const QString &text : texts) {
        // An input's example shows what to type, not a figure the page writes.
        if (text.startsWith(QLatin1String("e.g. ")))
            continue;
        for (auto matches = figurePattern().globalMatch(text); matches.hasNext();) {
            const QRegularExpressionMatch m = matches.next();
            const QString whole = m.captured(4);
            const QString mark = m.captured(2);
            QString fault;
            // The first rule that fits names the fault, so a figure gives one entry at most: "Rs.
            // 236,220" is reported for its mark, not for its grouping.
            if (mark == QLatin1String("Rs."))
                fault = mark;
            else if (groupedByThrees(whole))
                fault = QStringLiteral("grouping by threes");
            else if (m.captured(7) == QLatin1String("K") && whole == QLatin1String("0"))
                fault = QStringLiteral("K under a thousand");
            else if (!whole.contains(u',') && whole.size() >= 4 && m.captured(8).isEmpty()
                && (!m.captured(5).isEmpty() || !mark.isEmpty()))
                fault = QStringLiteral("ungrouped amount");
            // One arg() call fills both places at once, so a "%1" in the page's own text is left
            // as it stands.
            if (!fault.isEmpty())
                faults << QStringLiteral("%1 in \"%2\"").arg(fault, text.simplified().left(80));
        }
    }
    return faults;
}

QString formatCensus(const QStringList &texts)
{
    const QRegularExpression &figure = figurePattern();
    QMap<QString, int> counts;
    QMap<int, int> decimals;
    // Sets the order of the output and what appears in it: a counter whose name is not listed here
    // would be counted but not printed.
    QStringList order = {QStringLiteral("grouped"), QStringLiteral("ungrouped"), QStringLiteral("Rs"),
        QStringLiteral("Rs."), QStringLiteral("NPR"), QStringLiteral("K"), QStringLiteral("L"), QStringLiteral("Cr"),
        QStringLiteral("unit unspaced"), QStringLiteral("signed %"), QStringLiteral("unsigned %")};
    for (const QString &text : texts) {
        auto matches = figure.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            const QString whole = m.captured(4);
            const QString digits = QString(whole).remove(u',');
            const bool signedFigure = !m.captured(1).isEmpty() || !m.captured(3).isEmpty();
            const QString unit = m.captured(8).isEmpty() ? m.captured(7) : m.captured(8);
            const bool hasDecimals = !m.captured(5).isEmpty();
            // A bare four-figure whole number is most likely a year.
            const bool year = digits.size() == 4 && !hasDecimals && unit.isEmpty() && m.captured(2).isEmpty()
                && !signedFigure && digits.toInt() >= 1900 && digits.toInt() <= 2100;
            // A bare 2024 is left out of the decimals too, while "Rs 2024" is an amount and gives
            // "ungrouped 1, Rs 1, decimals 0:1".
            if (year)
                continue;
            if (whole.contains(u','))
                ++counts[QStringLiteral("grouped")];
            else if (digits.size() >= 4)
                ++counts[QStringLiteral("ungrouped")];
            if (!m.captured(2).isEmpty())
                ++counts[m.captured(2)];
            if (unit == QLatin1String("%")) {
                ++counts[signedFigure ? QStringLiteral("signed %") : QStringLiteral("unsigned %")];
            } else if (!unit.isEmpty()) {
                ++counts[unit];
                // Group 6 is captured only before K, L or Cr, so "5K" counts here and percentages
                // have no spacing count.
                if (m.captured(6).isEmpty())
                    ++counts[QStringLiteral("unit unspaced")];
            }
            ++decimals[hasDecimals ? int(m.captured(5).size()) : 0];
        }
    }
    QStringList parts;
    for (const QString &name : order) {
        if (counts.value(name) > 0)
            parts << QStringLiteral("%1 %2").arg(name).arg(counts.value(name));
    }
    if (!decimals.isEmpty()) {
        QStringList places;
        for (auto it = decimals.cbegin(); it != decimals.cend(); ++it)
            places << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
        parts << QStringLiteral("decimals ") + places.join(u' ');
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

} // namespace tessaron
