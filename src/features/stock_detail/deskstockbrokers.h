#pragma once

#include "core/state/gadgetlist.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class BrokerAnalysisNotifierBase;
struct BrokerAnalysisState;
struct BrokerStockEntry;

// One broker of a top-broker table of the stock page's brokers tab. Missing
// sort keys are NaN, which the desk table sorts last either way.
struct DeskBrokerRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(double idKey MEMBER idKey)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString shortName MEMBER shortName)
    Q_PROPERTY(double qty MEMBER qty)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double avgRate MEMBER avgRate)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QString shareText MEMBER shareText)
    Q_PROPERTY(QString qtyText MEMBER qtyText)
    Q_PROPERTY(QString amountText MEMBER amountText)
    Q_PROPERTY(QString avgRateText MEMBER avgRateText)
public:
    QString key;
    int rank = 0;
    QString brokerId;
    double idKey = 0;
    QString name; // "" for the "Broker 58" placeholder
    QString shortName;
    double qty = 0;
    double amount = 0;
    double avgRate = 0;
    double share = 0;
    QString shareText; // "12%" or "-"
    // The figures as the table shows them: "20,000", "1.01 Cr", "505.00".
    QString qtyText;
    QString amountText;
    QString avgRateText;

    bool operator==(const DeskBrokerRow &) const;
};

namespace deskstockbrokers {

// The brokers tab shows buy and sell side by side from this width, and the
// inspector (top view only) from the second.
inline constexpr double WideFrom = 1280;
inline constexpr double InspectorFrom = 1600;
// The top-broker table adds "Avg rate" from this table width.
inline constexpr double AvgRateFrom = 540;

// The entry's broker name trimmed; "" for the "Broker " + id placeholder.
QString brokerName(const BrokerStockEntry &entry);
// The short name, else "Broker " + id.
QString brokerTitle(const BrokerStockEntry &entry);
// "No. 58  ·  Top seller #3  ·  1 week"
QString detailLine(const QString &brokerId, int flow, int rank, int timeframe);
// The lists shown: [holding] wide in net mode, [buy, sell] wide, else [flow].
QList<int> visibleFlows(double width, bool netMode, int flow);
const QList<BrokerStockEntry> &listOf(const BrokerAnalysisState &state, int flow);

struct Selection {
    int flow = 0;
    int index = 0; // rank − 1
    bool operator==(const Selection &) const = default;
};
// The stored broker while its flow is shown and it is still listed; else,
// with the inspector, the first broker of the first shown list with any.
std::optional<Selection> resolve(const BrokerAnalysisState &state, const QList<int> &flows, bool inspector,
    std::optional<int> storedFlow, const QString &storedId);

struct Balance {
    qint64 bought = 0;
    qint64 sold = 0;
    int buyPercent = 50;
};
Balance balance(const BrokerAnalysisState &state);

QList<DeskBrokerRow> rows(const QList<BrokerStockEntry> &entries, int flow);

} // namespace deskstockbrokers

// The brokers tab's reading of the stock's broker analysis: its layout by
// width, the resolved selection, the balance and the detail texts.
class DeskStockBrokers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static bool wide(double width) { return width >= deskstockbrokers::WideFrom; }
    Q_INVOKABLE static bool inspectorShown(bool topView, double width)
    {
        return topView && width >= deskstockbrokers::InspectorFrom;
    }
    Q_INVOKABLE static bool avgRateShown(double tableWidth) { return tableWidth >= deskstockbrokers::AvgRateFrom; }
    // A plain list: a Repeater over a list of ints drew nothing once compiled.
    Q_INVOKABLE static QVariantList visibleFlows(double width, bool netMode, int flow)
    {
        QVariantList flows;
        for (const int shown : deskstockbrokers::visibleFlows(width, netMode, flow))
            flows.append(shown);
        return flows;
    }
    // {flow, rank, entry} of the resolved selection, or an empty map.
    // storedFlow below 0: none stored. The flows as visibleFlows gives them:
    // compiled bindings refuse a QML list where C++ takes a list of ints.
    Q_INVOKABLE static QVariantMap resolve(
        QObject *analysis, const QVariant &flows, bool inspector, int storedFlow, const QString &storedId);
    // {bought, sold, buyPercent, sellPercent, net, netText, netTone ("up", "down", "flat")}
    Q_INVOKABLE static QVariantMap balance(QObject *analysis);
    Q_INVOKABLE static QString detailLine(const QString &brokerId, int flow, int rank, int timeframe)
    {
        return deskstockbrokers::detailLine(brokerId, flow, rank, timeframe);
    }
    Q_INVOKABLE static QString brokerTitle(const QJSValue &entry);
    // The entry's whole percent of its list's side, or -1.
    Q_INVOKABLE static int shareOfList(const QJSValue &entry, int flow, QObject *analysis);
};

// One flow's list of the analysis as table rows with their ranks and shares.
class DeskStockBrokerList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *analysis READ analysis WRITE setAnalysis NOTIFY changed)
    Q_PROPERTY(int flow READ flow WRITE setFlow NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // The flow's BrokerStockEntry values in order, for the share picture.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
public:
    explicit DeskStockBrokerList(QObject *parent = nullptr);
    ~DeskStockBrokerList() override;

    QObject *analysis() const;
    void setAnalysis(QObject *analysis);
    int flow() const { return m_flow; }
    void setFlow(int flow);
    GadgetList<DeskBrokerRow> *rows() { return &m_rows; }
    int count() const { return int(m_rows.size()); }
    QVariantList entries() const;
    // The analysis entry of a row's rank, for the dialog and inspector.
    Q_INVOKABLE QVariant entryAt(int rank) const;

Q_SIGNALS:
    void changed();

private:
    void recompute();

    QPointer<BrokerAnalysisNotifierBase> m_analysis;
    QMetaObject::Connection m_connection;
    int m_flow = 0;
    GadgetList<DeskBrokerRow> m_rows {&DeskBrokerRow::key};
};

} // namespace tessaron
