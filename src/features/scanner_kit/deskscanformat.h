#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

class DeskPalette;

// The wording of desktop scan cells and inspector lines. A missing value or
// not-a-number gives "-".
QString deskPct1(std::optional<double> value);
// "+2.3%", "−0.8%" (a true minus sign), "0.0%" for zero: one decimal of the magnitude.
QString deskSignedPct(double value);
QString deskPlainPctC(std::optional<double> value);
// Zero counts as missing: a price of 0 is never real.
QString deskPriceC(std::optional<double> value);
// An ISO-8601 date (or date and time) as the desk date; any other text as it came.
QString deskIsoDay(const std::optional<QString> &text, const QDateTime &now);
QString deskDaysAgo(std::optional<qint64> days);
// The app-wide percentage text: "+" for zero and above (a negative number
// carries its minus), two decimals, "%": +0.00%, -1.26%.
QString formatPercentage(double value);
// An ISO day as "Mar 5"; any other text (an empty one too) as it came.
QString scanDayLabel(const QString &text);
// "closed 12 Jan" becomes "closed Jan 12".
QString deskMonthFirst(const QString &text);
// "Bullish Engulfing" becomes "Bullish engulfing"; inner words of four or
// more letters with inner capitals (acronyms) stay.
QString deskSentence(const QString &text);
// "NPAT growth" stays, "EPS growth" becomes "Eps growth": only acronyms of
// four or more capitals survive.
QString deskSentenceCase(const QString &text);

// Interface-kit colours translated into the desk palette's tones. The C form
// keeps the brand green and maps info and primary text to palette entries.
QColor deskTone(const DeskPalette &palette, const QColor &colour);
QColor deskToneC(const DeskPalette &palette, const QColor &colour);

// One column as the fitting sees it: a fixed width (none for a flexible
// column) and a priority (0 or less: never dropped; larger goes first).
struct DeskFitColumn {
    std::optional<double> width;
    int priority = 0;
};

inline constexpr double deskDefaultMinFlexWidth = 190;

// The positions of the columns that fit `width`, in their given order.
QList<int> deskFitColumns(
    double width, const QList<DeskFitColumn> &columns, double minFlexWidth = deskDefaultMinFlexWidth);
// The same over a tool's own column records (any with `width` and `priority`).
template <typename Column>
QList<Column> deskFittedColumns(double width, const QList<Column> &columns, double minFlexWidth)
{
    QList<DeskFitColumn> fit;
    for (const Column &column : columns)
        fit.append({column.width, column.priority});
    QList<Column> kept;
    for (const int index : deskFitColumns(width, fit, minFlexWidth))
        kept.append(columns.at(index));
    return kept;
}

} // namespace tessaron
