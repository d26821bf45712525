#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class SmStocksBySymbol;

// The rows a smart-money tool shows: the view's rows in their own order,
// narrowed to those whose search roles hold the query (trimmed, ignoring
// case, anywhere in the text); a blank query keeps every row. Given the live
// stock map, the company name of the row's symbol is searched too.
//   SmToolRows { sourceModel: view.rows; keyRole: "symbol"; searchRoles: ["symbol", "brokerName"]; query: text }
//   SmToolRows { ...; companyNames: live.value; symbolRole: "symbol" }
class SmToolRows : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QStringList searchRoles READ searchRoles WRITE setSearchRoles NOTIFY searchRolesChanged)
    Q_PROPERTY(QString keyRole READ keyRole WRITE setKeyRole NOTIFY keyRoleChanged)
    Q_PROPERTY(QString symbolRole READ symbolRole WRITE setSymbolRole NOTIFY symbolRoleChanged)
    Q_PROPERTY(
        tessaron::SmStocksBySymbol *companyNames READ companyNames WRITE setCompanyNames NOTIFY companyNamesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int total READ total NOTIFY countChanged)
public:
    explicit SmToolRows(QObject *parent = nullptr);

    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QStringList &searchRoles() const { return m_searchRoles; }
    void setSearchRoles(const QStringList &roles);
    const QString &keyRole() const { return m_keyRole; }
    void setKeyRole(const QString &role);
    const QString &symbolRole() const { return m_symbolRole; }
    void setSymbolRole(const QString &role);
    SmStocksBySymbol *companyNames() const;
    void setCompanyNames(SmStocksBySymbol *names);
    // The trimmed query, as the empty state quotes it.
    Q_INVOKABLE QString trimmedQuery() const { return m_query.trimmed(); }

    int count() const { return rowCount(); }
    int total() const { return sourceModel() ? sourceModel()->rowCount() : 0; }

    // The key of a shown row; empty outside the rows.
    Q_INVOKABLE QString keyAt(int row) const;
    // The shown row with the key, -1 when none.
    Q_INVOKABLE int indexOfKey(const QString &key) const;
    // A row as the table hands it (modelData, else a map of its roles), by
    // its key: a shown one first, else one the query hides; null when no
    // row has the key.
    Q_INVOKABLE QVariant rowOfKey(const QString &key) const;
    Q_INVOKABLE QVariant rowAt(int row) const;

Q_SIGNALS:
    void queryChanged();
    void searchRolesChanged();
    void keyRoleChanged();
    void symbolRoleChanged();
    void companyNamesChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void resolveRoles();
    QVariant sourceRow(int row) const;
    int sourceRowOfKey(const QString &key) const;

    QString m_query;
    QString m_needle;
    QStringList m_searchRoles;
    QString m_keyRole = QStringLiteral("symbol");
    QString m_symbolRole = QStringLiteral("symbol");
    QPointer<SmStocksBySymbol> m_companyNames;
    QList<int> m_searchRoleIds;
    int m_keyRoleId = -1;
    int m_symbolRoleId = -1;
};

} // namespace tessaron
