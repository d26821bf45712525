/*
 * Checks the price fields of an alert before it is saved and words the result for two kinds of
 * form. checkTargetLevels holds the rules and stops at the first one that fails; check and
 * deskCheck both call it and repack its result into maps that QML can read. The functions keep no
 * state, so the same fields give the same answer.
 */
#include "features/target_alerts/targetalertform.h"

#include <QRegularExpression>
#include <QVariantList>

namespace tessaron {

QString filteredLevelText(const QString &typed)
{
    // Every part of the pattern is optional, so it matches any text, if need be with nothing: "-5"
    // and "abc" both become empty, while ".5" stays.
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d{0,2}"));
    return leading.match(typed).captured(0);
}

TargetLevelCheck checkTargetLevels(const QStringList &fields, bool hasStock)
{
    TargetLevelCheck check;
    for (int i = 0; i < fields.size(); ++i) {
        const QString text = fields[i].trimmed();
        if (text.isEmpty())
            continue;
        const auto price = Decimal::fromString(text);
        // The index recorded is that of the field, blank ones counted, so the form can mark the
        // right one. With "", "abc" and "12", field 1 is invalid.
        if (!price || price->isNegative() || price->isZero())
            check.invalid.append(i);
        else
            check.prices.append(*price);
    }
    // Bad fields are reported without a sentence in error, so a caller must look at invalid as
    // well. The prices that did read are dropped, which keeps a partial list from being saved.
    if (!check.invalid.isEmpty()) {
        check.prices.clear();
        return check;
    }
    if (check.prices.isEmpty()) {
        check.error = QStringLiteral("Add at least one price level");
        return check;
    }
    for (qsizetype i = 0; i < check.prices.size(); ++i) {
        // indexOf finds the first equal price, so a different index means a repeat. For 10, 12 and
        // 10.00 the third finds index 0 and stops the check.
        if (check.prices.indexOf(check.prices[i]) != i) {
            check.error = QStringLiteral("Remove duplicate price levels");
            return check;
        }
    }
    if (!hasStock) {
        check.error = QStringLiteral("Please select a stock");
        check.missingStock = true;
    }
    return check;
}

QVariantMap TargetAlertForm::check(const QStringList &fields, bool hasStock) const
{
    const TargetLevelCheck result = checkTargetLevels(fields, hasStock);
    QVariantList invalid;
    for (const int i : result.invalid)
        invalid.append(i);
    QStringList prices;
    // Prices leave as text, so that they don't pass through a double on their way back to the
    // notifier.
    for (const Decimal price : result.prices)
        prices.append(price.toString());
    return {{QStringLiteral("invalid"), invalid}, {QStringLiteral("error"), result.error},
        {QStringLiteral("prices"), prices}};
}

QVariantMap TargetAlertForm::deskCheck(const QStringList &fields, bool isNew, bool hasStock) const
{
    // An alert being edited already has its stock, so the stock rule can fail only for a new one.
    const TargetLevelCheck result = checkTargetLevels(fields, hasStock || !isNew);
    QVariantMap levelErrors;
    // Map keys are texts, so field 2 is found under "2".
    for (const int i : result.invalid)
        levelErrors.insert(QString::number(i), QStringLiteral("Invalid price"));
    QVariantList prices;
    for (const Decimal price : result.prices)
        prices.append(price.toString());
    const QString error = result.missingStock ? QStringLiteral("Pick a stock first") : result.error;
    // The stock field is marked whenever a new alert has none, whatever the message.
    const bool stockError = result.invalid.isEmpty() && !error.isEmpty() && isNew && !hasStock;
    return {{QStringLiteral("levelErrors"), levelErrors}, {QStringLiteral("error"), error},
        {QStringLiteral("stockError"), stockError}, {QStringLiteral("prices"), prices}};
}

QString TargetAlertForm::fieldText(double price) const
{
    // A price that has no Decimal form leaves the field empty.
    const auto exact = Decimal::fromDouble(price);
    return exact ? exact->toFixed(2) : QString();
}

QString TargetAlertForm::deleteQuestion(const QString &alertType, const QString &symbol) const
{
    return QStringLiteral("Remove ") + alertType.toLower() + QStringLiteral(" alert for ") + symbol
        + QStringLiteral("?");
}

} // namespace tessaron

#include "moc_targetalertform.cpp"
