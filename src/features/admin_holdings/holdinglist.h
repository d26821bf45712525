#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stockproviders.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockNotifier;

// Every listed stock with its holding information, in the stock list's
// order, narrowed by the search text. It follows the stock list, so a saved
// or cleared stock shows once the list carries it.
class HoldingList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from HoldingListWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(int count READ rowCountShown NOTIFY countChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY countChanged)
public:
    enum Role { SymbolRole = Qt::UserRole + 1, NameRole, HasInfoRole, PublicRole, PromoterRole };

    explicit HoldingList(StockNotifier &stocks, QObject *parent = nullptr);
    // Over a list given by setStocks only.
    explicit HoldingList(QObject *parent = nullptr);

    bool loading() const;
    QString error() const;
    int rowCountShown() const { return static_cast<int>(m_shown.size()); }
    const QString &search() const { return m_search; }
    // Trimmed and lower-cased before it is matched.
    void setSearch(const QString &text);
    void setStocks(const QList<StockModel> &stocks);

    // The sheet's opening texts of a shown row: "symbol", "hasInfo", the four
    // numbers and the two days ("" when unset or unreadable).
    Q_INVOKABLE QVariantMap draft(int row) const;
    // Reads the stock list again after a failure.
    Q_INVOKABLE void retry();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void stateChanged();
    void countChanged();

private:
    struct Row {
        StockModel stock;
        QString name;
        QString haystack;
        bool hasInfo = false;
    };
    void readStocks();
    void refilter();

    QPointer<StockNotifier> m_stocks;
    QList<Row> m_rows;
    QList<qsizetype> m_shown;
    QString m_search;
};

inline const auto holdingListProvider
    = construct<HoldingList>("holdingListProvider", ProviderLifetime::AutoDispose, stockProvider);

// QML: HoldingListWatch { id: list } gives list.value.
class HoldingListWatch : public ProviderWatchOf<HoldingList> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::HoldingList *value READ value NOTIFY valueChanged)
public:
    explicit HoldingListWatch(QObject *parent = nullptr) : ProviderWatchOf(holdingListProvider, parent) { }
};

} // namespace tessaron
