#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// Two list models end to end as one, so that one list view scrolls through
// both and makes delegates only as they come into view. Each role name of
// either list is a role; "part" is 0 on a row of the first, 1 on the second.
// A source's inserts, removes, moves and changes pass on as the same steps at
// the joined rows; its reset or new layout is its old rows removed and its new
// ones inserted, so that a view keeps the other list's delegates and its
// place. With `firstShown` false the first list counts as empty.
class JoinedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *first READ first WRITE setFirst NOTIFY sourcesChanged)
    Q_PROPERTY(QAbstractItemModel *second READ second WRITE setSecond NOTIFY sourcesChanged)
    Q_PROPERTY(bool firstShown READ firstShown WRITE setFirstShown NOTIFY sourcesChanged)

public:
    enum : int { PartRole = Qt::UserRole };

    explicit JoinedListModel(QObject *parent = nullptr);

    QAbstractItemModel *first() const { return m_firstSource.model; }
    QAbstractItemModel *second() const { return m_secondSource.model; }
    bool firstShown() const { return m_firstShown; }
    void setFirst(QAbstractItemModel *model);
    void setSecond(QAbstractItemModel *model);
    void setFirstShown(bool shown);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sourcesChanged();

private:
    struct Source {
        QPointer<QAbstractItemModel> model;
        QHash<int, int> toSource; // joined role -> the source's
        QHash<int, int> fromSource; // the source's role -> joined
        QList<QMetaObject::Connection> connections;
        bool between = false; // counts as empty between its reset's two signals
    };

    // A source's rows as joined (none while hidden or being reset).
    int rowsOf(const Source &source) const;
    // Whether the joined rows show the source's rows.
    bool follows(const Source &source) const;
    int offsetOf(const Source &source) const;
    void replace(Source &source, QAbstractItemModel *model);
    void connectTo(Source &source);
    void remapRoles();

    Source m_firstSource;
    Source m_secondSource;
    bool m_firstShown = true;
    QHash<int, QByteArray> m_names;
};

} // namespace tessaron
