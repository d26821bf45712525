#pragma once

#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class Clock;

namespace FiscalYearOptions {
// Four fiscal-year labels, newest first ("2025/2026" ...): from the first of
// July the newest is the year that ends in that July.
QStringList recentYears(const QDate &today);
} // namespace FiscalYearOptions

// The dividend leaderboard page's own state: which card is open (by symbol,
// at most one) and the fiscal years on offer, read from the device's clock.
class DividendLeaderboardPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString expandedSymbol READ expandedSymbol WRITE setExpandedSymbol NOTIFY expandedSymbolChanged)
    Q_PROPERTY(QStringList fiscalYears READ fiscalYears NOTIFY fiscalYearsChanged)
public:
    explicit DividendLeaderboardPageState(QObject *parent = nullptr);
    DividendLeaderboardPageState(std::shared_ptr<Clock> clock, QObject *parent = nullptr);
    ~DividendLeaderboardPageState() override;

    void classBegin() override { }
    void componentComplete() override;

    const QString &expandedSymbol() const { return m_expanded; }
    void setExpandedSymbol(const QString &symbol);
    // Opens the card of `symbol`, or closes it when it is the open one.
    Q_INVOKABLE void toggle(const QString &symbol);
    QStringList fiscalYears() const;

Q_SIGNALS:
    void expandedSymbolChanged();
    void fiscalYearsChanged();

private:
    std::shared_ptr<Clock> m_clock;
    QString m_expanded;
};

// The leaderboard's figures and where a row leads, for QML as the singleton
// DividendText.
class DividendText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // "15.00%".
    Q_INVOKABLE static QString percentText(double value);
    // "1250.00".
    Q_INVOKABLE static QString priceText(double value);
};

} // namespace tessaron
