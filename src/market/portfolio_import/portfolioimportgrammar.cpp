#include "market/portfolio_import/portfolioimportgrammar.h"

#include <QRegularExpression>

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
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral(R"(^([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt; // ".", "+", "e5"
    // The exponent moves the point within the digits, so the value is exact.
    QString digits = whole + fraction;
    const qsizetype firstDigit = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    if (firstDigit < 0)
        return Decimal();
    qint64 point = whole.size();
    if (!match.captured(4).isEmpty()) {
        bool ok = false;
        const qint64 exponent = match.captured(4).toLongLong(&ok);
        if (!ok || exponent > 100)
            return std::nullopt; // far past the range
        if (exponent < -100)
            return Decimal(); // far below the twelfth place
        point += exponent;
    }
    if (point > digits.size())
        digits.append(QString(point - digits.size(), u'0'));
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    QString plain = match.captured(1) + (point == 0 ? QStringLiteral("0") : digits.left(point));
    if (point < digits.size())
        plain += u'.' + digits.mid(point);
    return Decimal::fromString(plain);
}

} // namespace tessaron
