/*
 * Turns the raw content of a holdings file into text, rows, header keys and exact numbers. The
 * functions share no state and report unusable input through their results instead of throwing. A
 * caller decodes the bytes, splits the text into rows, matches header cells by key and then reads
 * single cells as numbers.
 */
#include "market/portfolio_import/portfolioimportgrammar.h"

#include <algorithm>

namespace tessaron {

QString decodeImportText(const QByteArray &bytes)
{
    // Qt's decoder never fails: malformed input becomes U+FFFD.
    return QString::fromUtf8(bytes);
}

QList<QStringList> splitImportCsv(QStringView text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // The only state carried between characters besides the open field and row. A quote that is
    // never closed makes the rest of the text part of one field.
    bool quoted = false;
    const auto endField = [&] {
        row.append(field.trimmed());
        field.clear();
    };
    const auto endRow = [&] {
        for (const QString &cell : std::as_const(row)) {
            if (!cell.isEmpty()) {
                rows.append(row);
                break;
            }
        }
        row.clear();
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            // The pair is tested before the toggle, otherwise a doubled quote would close and
            // reopen the field and be lost: "a ""b""" gives a "b".
            if (quoted && i + 1 < size && text[i + 1] == u'"') {
                field.append(u'"');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (quoted) {
            field.append(c);
        } else if (c == u',') {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            endField();
            endRow();
        } else {
            field.append(c);
        }
    }
    // The last row may lack a line break. After a final break both are empty and nothing is added.
    if (!field.isEmpty() || !row.isEmpty()) {
        endField();
        endRow();
    }
    return rows;
}

QString importHeaderKey(QStringView cell)
{
    QString key;
    key.reserve(cell.size());
    for (const QChar c : cell.toString().toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            key.append(c);
    return key;
}

std::optional<Decimal> parseImportNumber(QStringView cell)
{
    QString text = cell.toString();
    text.remove(u',');
    text.remove(QStringLiteral("rs."));
    text.remove(QStringLiteral("rs"));
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    // [+-] digits [. digits] [(e|E) [+-] digits], with digits on one side of the point at least.
    qsizetype i = 0;
    const qsizetype size = trimmed.size();
    const auto isDigit = [&](qsizetype at) { return at < size && trimmed[at] >= u'0' && trimmed[at] <= u'9'; };
    QString sign;
    if (trimmed[0] == u'+' || trimmed[0] == u'-') {
        if (trimmed[0] == u'-')
            sign = QStringLiteral("-");
        ++i;
    }
    QString digits;
    while (isDigit(i))
        digits.append(trimmed[i++]);
    // Position of the decimal point within `digits`, which holds the digits without it: "1.25e1"
    // gives "125" with point 1, moved by the exponent to 2, so 12.5.
    qint64 point = digits.size();
    bool fractionDigits = false;
    if (i < size && trimmed[i] == u'.') {
        ++i;
        while (isDigit(i)) {
            digits.append(trimmed[i++]);
            fractionDigits = true;
        }
    }
    if (point == 0 && !fractionDigits)
        return std::nullopt; // ".", "+", "e5"
    if (i < size && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < size && (trimmed[i] == u'+' || trimmed[i] == u'-'))
            negative = trimmed[i++] == u'-';
        if (!isDigit(i))
            return std::nullopt;
        qint64 exponent = 0;
        while (isDigit(i)) {
            // Capped so that a long exponent cannot overflow; the cap is far beyond the limits of
            // 40 places below.
            exponent = std::min<qint64>(exponent * 10 + (trimmed[i++].unicode() - u'0'), 1'000'000);
        }
        // The exponent moves the point within the digits, so the value stays exact.
        point += negative ? -exponent : exponent;
    }
    if (i != size)
        return std::nullopt;
    // Zero is settled before the range checks, so "0e99" is 0 and not out of range.
    qsizetype firstDigit = 0;
    while (firstDigit < digits.size() && digits[firstDigit] == u'0')
        ++firstDigit;
    if (firstDigit == digits.size())
        return Decimal();
    // Far past the range, or far below the twelfth place.
    if (point - firstDigit > 40)
        return std::nullopt;
    if (point < -40)
        return Decimal();
    // "5e2" has digit 5 and point 3, so two zeros are added to give 500. The limits above keep
    // this padding short.
    if (point > digits.size())
        digits.append(QString(point - digits.size(), u'0'));
    // ".5e-1" has digit 5 and point -1, so one zero goes in front and the result is 0.05.
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    QString plain = sign + (point == 0 ? QStringLiteral("0") : digits.left(point));
    if (point < digits.size())
        plain += u'.' + digits.mid(point);
    return Decimal::fromString(plain);
}

} // namespace tessaron
