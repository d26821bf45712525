#pragma once

#include "core/routers/routerentry.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class Router;

// A router's page stack for QML, bottom first. The router keeps it in step.
class RouterStackModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every router has its own stack model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        LocationRole,
        DisplayLocationRole, // the location with secrets masked, for showing
        PathRole,
        RouteNameRole,
        PageNameRole,
        PageArgumentsRole,
        PageUrlRole,
        FramedRole,
        OwnPageRole,
        ErrorRole,
    };

    explicit RouterStackModel(Router *router);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_entries.size()); }

    Q_INVOKABLE QVariantMap get(int row) const;
    // What the view hands the page host of a row: the page's component, the
    // route's arguments for the page, the values any page may take and the
    // entry's presentation flags.
    Q_INVOKABLE QVariantMap hostProperties(int row) const;
    // How many of the shown pages (entry ids, bottom first) stay: the rest
    // are replaced by the rows from there on.
    Q_INVOKABLE int keptCount(const QVariantList &shownIds) const;

    void reset(const QList<RouterEntry> &entries);
    void pushed(const RouterEntry &entry);
    void popped();
    void replacedTop(const RouterEntry &entry);

Q_SIGNALS:
    void countChanged();

private:
    QVariantMap pageProperties(const RouterEntry &entry) const;

    Router *m_router;
    QList<RouterEntry> m_entries;
};

} // namespace tessaron
