#pragma once

#include "core/base/decimal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// One typed text of a calculator, the controller of its CustomFormField.
class CalculatorField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from a calculator form")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit CalculatorField(QString text, QObject *parent) : QObject(parent), m_text(std::move(text)) { }
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    // The text as a decimal; none when it does not read as one.
    std::optional<Decimal> number() const;
    // The number, or 0 for text that does not read.
    Decimal numberOrZero() const { return number().value_or(Decimal()); }

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

// What every calculator tab shares: its fields, a result shown only after
// "Calculate" and hidden again by the next edit, and the result as labelled
// rows ({label, value, tone}: tone "plain", "emphasis", "gain" or "loss").
class CalculatorForm : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showResult READ showResult NOTIFY resultChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY resultChanged)
public:
    explicit CalculatorForm(QObject *parent = nullptr) : QObject(parent) { }

    bool showResult() const { return m_showResult; }
    const QVariantList &rows() const { return m_rows; }

Q_SIGNALS:
    void resultChanged();

protected:
    CalculatorField *addField(const QString &initial = {});
    void hideResult();
    void showRows(QVariantList rows);
    static QVariantMap row(const QString &label, const QString &value, const char *tone = "plain");

private:
    bool m_showResult = false;
    QVariantList m_rows;
};

// The buy tab: units and price, the rates in percent and the DP fee.
class BuyCalculatorForm : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CalculatorField *units READ units CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *price READ price CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *sebonRate READ sebonRate CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *brokerRate READ brokerRate CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *dpFee READ dpFee CONSTANT)
public:
    explicit BuyCalculatorForm(QObject *parent = nullptr);

    CalculatorField *units() const { return m_units; }
    CalculatorField *price() const { return m_price; }
    CalculatorField *sebonRate() const { return m_sebonRate; }
    CalculatorField *brokerRate() const { return m_brokerRate; }
    CalculatorField *dpFee() const { return m_dpFee; }

    // Shows the result; an error sentence instead (nothing else changes).
    Q_INVOKABLE QString calculate();

private:
    CalculatorField *m_units;
    CalculatorField *m_price;
    CalculatorField *m_sebonRate;
    CalculatorField *m_brokerRate;
    CalculatorField *m_dpFee;
};

// The sell tab: the buy tab's fields with the purchase and sale prices, the
// buy type (kept with the form, no part of the arithmetic), seller and hold.
class SellCalculatorForm : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CalculatorField *units READ units CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *purchasedPrice READ purchasedPrice CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *sellingPrice READ sellingPrice CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *sebonRate READ sebonRate CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *brokerRate READ brokerRate CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *dpFee READ dpFee CONSTANT)
    Q_PROPERTY(QString buyType READ buyType WRITE setBuyType NOTIFY choiceChanged)
    Q_PROPERTY(QString sellerType READ sellerType WRITE setSellerType NOTIFY choiceChanged)
    Q_PROPERTY(QString holdTime READ holdTime WRITE setHoldTime NOTIFY choiceChanged)
public:
    explicit SellCalculatorForm(QObject *parent = nullptr);

    CalculatorField *units() const { return m_units; }
    CalculatorField *purchasedPrice() const { return m_purchasedPrice; }
    CalculatorField *sellingPrice() const { return m_sellingPrice; }
    CalculatorField *sebonRate() const { return m_sebonRate; }
    CalculatorField *brokerRate() const { return m_brokerRate; }
    CalculatorField *dpFee() const { return m_dpFee; }
    const QString &buyType() const { return m_buyType; }
    QString sellerType() const;
    QString holdTime() const;
    void setBuyType(const QString &type);
    // "Individual" is an individual, any other choice an institution.
    void setSellerType(const QString &label);
    // "Less than 1 year" is short, any other choice long.
    void setHoldTime(const QString &label);

    Q_INVOKABLE QString calculate();

Q_SIGNALS:
    void choiceChanged();

private:
    CalculatorField *m_units;
    CalculatorField *m_purchasedPrice;
    CalculatorField *m_sellingPrice;
    CalculatorField *m_sebonRate;
    CalculatorField *m_brokerRate;
    CalculatorField *m_dpFee;
    QString m_buyType = QStringLiteral("IPO");
    bool m_institutional = false;
    bool m_shortHold = false;
};

} // namespace tessaron
