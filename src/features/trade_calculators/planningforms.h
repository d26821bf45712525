#pragma once

#include "features/trade_calculators/calculatorforms.h"

#include <QList>

namespace tessaron {

// The price after a bonus or a right issue. A right share is subscribed at
// its Rs 100 issue price: (price + 100 x p) / (1 + p) for the fraction p.
class AdjustmentCalculatorForm : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CalculatorField *marketPrice READ marketPrice CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *percentage READ percentage CONSTANT)
    Q_PROPERTY(QString adjustmentType READ adjustmentType WRITE setAdjustmentType NOTIFY choiceChanged)
    Q_PROPERTY(QString adjustedPrice READ adjustedPrice NOTIFY resultChanged)
public:
    explicit AdjustmentCalculatorForm(QObject *parent = nullptr);

    CalculatorField *marketPrice() const { return m_marketPrice; }
    CalculatorField *percentage() const { return m_percentage; }
    const QString &adjustmentType() const { return m_type; }
    void setAdjustmentType(const QString &type);
    QString adjustedPrice() const { return m_adjusted.toFixed(2); }
    Decimal adjustedValue() const { return m_adjusted; }

    Q_INVOKABLE QString calculate();

Q_SIGNALS:
    void choiceChanged();

private:
    CalculatorField *m_marketPrice;
    CalculatorField *m_percentage;
    QString m_type = QStringLiteral("Bonus Share");
    Decimal m_adjusted;
};

// A systematic investment plan: one instalment a month (or a year), the
// return credited on the balance before it. The schedule is `rows` as
// {period, sipAmount, returnOnInvestment, balanceAmount} texts.
class SipCalculatorForm : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CalculatorField *amount READ amount CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *annualReturn READ annualReturn CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *years READ years CONSTANT)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY choiceChanged)
    Q_PROPERTY(QVariantList summary READ summary NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap footer READ footer NOTIFY resultChanged)
public:
    // The longest plan worked out; one row a month makes 600 rows.
    static constexpr int MaxYears = 50;
    // What a longer plan is told, here and on the desktop calculator.
    static QString yearsLimitMessage();

    struct ScheduleRow {
        int period = 0;
        Decimal sipAmount;
        Decimal returnOnInvestment;
        Decimal balanceAmount;
        friend bool operator==(const ScheduleRow &, const ScheduleRow &) = default;
    };

    explicit SipCalculatorForm(QObject *parent = nullptr);

    CalculatorField *amount() const { return m_amount; }
    CalculatorField *annualReturn() const { return m_annualReturn; }
    CalculatorField *years() const { return m_years; }
    const QString &frequency() const { return m_frequency; }
    void setFrequency(const QString &frequency);
    QVariantList summary() const;
    // Empty without schedule rows.
    QVariantMap footer() const;

    const QList<ScheduleRow> &schedule() const { return m_schedule; }
    Decimal totalInvested() const { return m_invested; }
    Decimal totalExpected() const { return m_expected; }
    Decimal totalGain() const { return m_expected - m_invested; }

    Q_INVOKABLE QString calculate();

Q_SIGNALS:
    void choiceChanged();

private:
    CalculatorField *m_amount;
    CalculatorField *m_annualReturn;
    CalculatorField *m_years;
    QString m_frequency = QStringLiteral("Monthly");
    QList<ScheduleRow> m_schedule;
    Decimal m_invested;
    Decimal m_expected;
};

// sqrt(22.5 x EPS x book value), shown with twelve decimals.
class GrahamCalculatorForm : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CalculatorField *eps READ eps CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *bookValue READ bookValue CONSTANT)
    Q_PROPERTY(QString grahamNumber READ grahamNumber NOTIFY resultChanged)
public:
    explicit GrahamCalculatorForm(QObject *parent = nullptr);

    CalculatorField *eps() const { return m_eps; }
    CalculatorField *bookValue() const { return m_bookValue; }
    QString grahamNumber() const { return m_text; }

    Q_INVOKABLE QString calculate();

private:
    CalculatorField *m_eps;
    CalculatorField *m_bookValue;
    QString m_text;
};

// One purchase of the averaging tab.
class AveragingEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AveragingCalculatorForm")
    Q_PROPERTY(tessaron::CalculatorField *units READ units CONSTANT)
    Q_PROPERTY(tessaron::CalculatorField *price READ price CONSTANT)
public:
    AveragingEntry(CalculatorField *units, CalculatorField *price, QObject *parent)
        : QObject(parent), m_units(units), m_price(price)
    {
    }
    CalculatorField *units() const { return m_units; }
    CalculatorField *price() const { return m_price; }

private:
    CalculatorField *m_units;
    CalculatorField *m_price;
};

// The average price of several purchases; entries missing a number count not.
class AveragingCalculatorForm : public CalculatorForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY entriesChanged)
    Q_PROPERTY(QString totalUnits READ totalUnits NOTIFY resultChanged)
    Q_PROPERTY(QString averagePrice READ averagePrice NOTIFY resultChanged)
public:
    explicit AveragingCalculatorForm(QObject *parent = nullptr);

    QList<QObject *> entries() const;
    bool canDelete() const { return m_entries.size() >= 2; }
    QString totalUnits() const { return m_units.toFixed(0); }
    QString averagePrice() const { return m_average.toFixed(2); }

    Q_INVOKABLE void addEntry();
    Q_INVOKABLE void removeEntry(int index);
    Q_INVOKABLE QString calculate();

Q_SIGNALS:
    void entriesChanged();

private:
    QList<AveragingEntry *> m_entries;
    Decimal m_units;
    Decimal m_average;
};

} // namespace tessaron
