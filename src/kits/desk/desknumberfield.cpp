/*
 * Converts between the text typed in a number field and its value. Typed text is filtered to
 * digits, then parsed to an optional number; a value set from outside is written back only where
 * the text does not already mean it. The singleton wraps the same functions for QML, with null for
 * no number.
 */
#include "kits/desk/desknumberfield.h"

#include "kits/desk/desknumber.h"

#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

namespace tessaron {

QString DeskNumberText::filter(const QString &text, bool decimal)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // Only ASCII digits pass, and each dot is kept: "1.2.3" comes through whole and is then
        // refused by parse.
        if ((c >= u'0' && c <= u'9') || (decimal && c == u'.'))
            kept.append(c);
    }
    return kept;
}

std::optional<double> DeskNumberText::parse(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^[0-9]+$"));
    // Takes unfinished input such as "5." and ".5", but not a lone "." or an empty text.
    static const QRegularExpression real(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qlonglong whole = text.toLongLong(&ok);
        // Too long for an integer: it still reads as a real number.
        if (ok)
            return double(whole);
    }
    if (!real.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString DeskNumberText::of(std::optional<double> value, bool decimal)
{
    if (!value || !std::isfinite(*value))
        return {};
    const bool integral = std::trunc(*value) == *value;
    // The bound keeps the cast within qlonglong, which ends near 9.2e18.
    if (integral && !decimal && std::abs(*value) < 1e18)
        return QString::number(qlonglong(*value));
    // Fixed notation, the fewest digits that read back to the same value.
    std::array<char, 400> buffer {};
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value, std::chars_format::fixed);
    QString text = error == std::errc() ? QString::fromLatin1(buffer.data(), end - buffer.data())
                                        : QString::number(*value, 'f', 1);
    // Marks the text as a real number: 5 in a decimal field reads "5.0".
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

QString DeskNumberText::synced(
    const QString &text, std::optional<double> oldValue, std::optional<double> newValue, bool decimal)
{
    // Keeps what the user is typing: "2.50" stays when the value becomes 2.5, and "." stays when
    // there is no value, since it parses to none.
    if (newValue == oldValue || parse(text) == newValue)
        return text;
    return of(newValue, decimal);
}

QString DeskNumberTextSingleton::filter(const QString &text, bool decimal) const
{
    return DeskNumberText::filter(text, decimal);
}

QVariant DeskNumberTextSingleton::parse(const QString &text) const
{
    const std::optional<double> number = DeskNumberText::parse(text);
    return number ? QVariant(*number) : QVariant::fromValue(nullptr);
}

QString DeskNumberTextSingleton::of(const QVariant &value, bool decimal) const
{
    return DeskNumberText::of(deskNumber(value), decimal);
}

QString DeskNumberTextSingleton::synced(
    const QString &text, const QVariant &oldValue, const QVariant &newValue, bool decimal) const
{
    return DeskNumberText::synced(text, deskNumber(oldValue), deskNumber(newValue), decimal);
}

} // namespace tessaron

#include "moc_desknumberfield.cpp"
