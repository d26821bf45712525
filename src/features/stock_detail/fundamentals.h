#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "market/repositories/resultnotifier.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

class RestClient;

// One filed financial report of a company; every field may be absent.
struct FundamentalReport {
    std::optional<QString> fiscalYear; // Nepali, as the server writes it ("2080-81")
    std::optional<QString> quarterShort; // "Q1" ... "Q4"
    std::optional<QString> reportType;
    std::optional<double> eps, peValue, paidUpCapital, profitAmount, netWorthPerShare;
    std::optional<QString> submittedDate;

    // The period's short label: "2080-81 Q2", "2080-81 Annual" or the year alone.
    QString columnLabel() const;

    static FundamentalReport fromJson(const QJsonObject &json);
    bool operator==(const FundamentalReport &) const = default;
};

namespace fundamentals {

// "2080-2081" gives "2080-81", "80-81" gives "0080-81"; a text that is not two
// parts joined by "-" stays as it is; none or empty gives "—".
QString shortFiscalYear(const std::optional<QString> &year);
// "First Quarter" ... "Fourth Quarter" (any case, blanks around) give "Q1" ... "Q4".
std::optional<QString> quarterOf(const std::optional<QString> &text);

} // namespace fundamentals

// A company's filed reports in the reply's order. None (404), an unexpected
// status the client hands back and a body that is not an object all give an
// empty list (the last two logged); malformed entries and the failures the
// client raises fail the call.
class FundamentalsService {
public:
    explicit FundamentalsService(std::shared_ptr<RestClient> client);
    virtual ~FundamentalsService();

    // Virtual so that tests hold the replies.
    virtual QCoro::Task<QList<FundamentalReport>> getFinancials(QString symbol);

protected:
    FundamentalsService() = default;

private:
    std::shared_ptr<RestClient> m_client;
};

// One symbol's reports, fetched once per run and shared by their readers
// until something refreshes them.
class FundamentalsDocument : public ResultNotifier<QList<FundamentalReport>> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    FundamentalsDocument(QString symbol, std::shared_ptr<FundamentalsService> service, QObject *parent = nullptr);
    ~FundamentalsDocument() override;

    const QString &symbol() const { return m_symbol; }
    // The reports of the last load that landed; empty before.
    QList<FundamentalReport> reports() const { return value().value_or(QList<FundamentalReport>()); }
    bool isEmpty() const override { return reports().isEmpty(); }

protected:
    QCoro::Task<QList<FundamentalReport>> fetch() override;
    void show(const QList<FundamentalReport> &) override { }

private:
    QString m_symbol;
    std::shared_ptr<FundamentalsService> m_service;
};

inline const auto fundamentalsServiceProvider = construct<FundamentalsService>(
    "fundamentalsServiceProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto fundamentalsProvider = constructFamily<FundamentalsDocument, QString>(
    "fundamentalsProvider", ProviderLifetime::KeepAlive, fundamentalsServiceProvider);

} // namespace tessaron
