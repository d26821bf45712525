#pragma once

#include "features/home/livemarketsource.h"
#include "features/market_info/nepse52week.h"
#include "market/notifiers/computedvalue.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

// The phone 52-week page's five tables, each cut by the list's tab rule and
// an optional sector.
namespace whighlow {

// The tab strip's labels, in tab order.
QStringList tabLabels();
QStringList headers(Nepse52WeekTab tab);
// {columnIndex, type} per sortable column; type is a SortTypes::SortType.
QVariantList sortableColumns(Nepse52WeekTab tab);
// Two decimals, no grouping; "—" when absent.
QString number(const std::optional<double> &value);
QString percent(const std::optional<double> &value);
QStringList cells(Nepse52WeekTab tab, const Nepse52WeekEntry &entry);

} // namespace whighlow

// QML: WHighLowModel { id: weeks } gives weeks.tables[tab] (rows of texts),
// the sector pills and the list's state.
class WHighLowModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error" or "success".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    // The error's sentence after "Error loading data: ".
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // "All" and the stock list's sectors; empty without a stock list.
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY changed)
    // The chosen sector, "" for all.
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY changed)
    // One list of rows (each a list of cell texts) per tab.
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed)
public:
    explicit WHighLowModel(QObject *parent = nullptr);
    ~WHighLowModel() override;

    const QString &status() const { return m_status; }
    const QString &error() const { return m_error; }
    const QStringList &sectors() const { return m_sectors; }
    const QString &sector() const { return m_sector; }
    // "All" clears the choice.
    void setSector(const QString &sector);
    const QVariantList &tables() const { return m_tables; }

    Q_INVOKABLE QStringList tabLabels() const { return whighlow::tabLabels(); }
    Q_INVOKABLE QStringList headersOf(int tab) const;
    Q_INVOKABLE QVariantList sortableColumnsOf(int tab) const;
    Q_INVOKABLE QCoro::QmlTask refresh();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<Nepse52WeekNotifier> m_list;
    ProviderSubscription<ComputedValue<QHash<QString, QString>>> m_symbolSectors;
    ProviderSubscription<ComputedValue<QStringList>> m_availableSectors;
    QString m_status = QStringLiteral("loading");
    QString m_error;
    QStringList m_sectors;
    QString m_sector;
    QVariantList m_tables;
};

} // namespace tessaron
