#pragma once

#include "core/state/gadgetlist.h"
#include "market/models/brokermodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class BrokerModelsNotifier;

namespace brokerfocus {
// The broker a page opens with: the one whose member number written as text
// is `memberCode`, else the first; none for an empty list.
std::optional<BrokerModel> firstPick(const QList<BrokerModel> &brokers, const QString &memberCode);
// The brokers whose name (in lower case) or member number contains `search`,
// in list order; an empty search keeps all. Case does not matter.
QList<BrokerModel> matching(const QList<BrokerModel> &brokers, const QString &search);
} // namespace brokerfocus

// The broker list of the focus page and its search sheet, read from the
// broker list notifier:
//   BrokerFocusBrokers { id: choice; source: brokerList.value; search: field.text }
//   choice.matches (the rows), choice.firstPick(code) (a BrokerModel or undefined)
class BrokerFocusBrokers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::BrokerModelsNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY matchesChanged)
    // The list has loaded (possibly empty).
    Q_PROPERTY(bool available READ available NOTIFY matchesChanged)
    Q_PROPERTY(int total READ total NOTIFY matchesChanged)
    Q_PROPERTY(tessaron::GadgetListModel *matches READ matches CONSTANT)
public:
    explicit BrokerFocusBrokers(QObject *parent = nullptr);
    ~BrokerFocusBrokers() override;

    BrokerModelsNotifier *source() const;
    void setSource(BrokerModelsNotifier *source);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    bool available() const;
    int total() const { return int(m_all.size()); }
    GadgetList<BrokerModel> *matches() { return &m_matches; }

    Q_INVOKABLE QVariant firstPick(const QString &memberCode) const;

Q_SIGNALS:
    void sourceChanged();
    void matchesChanged();

private:
    void reread();

    QPointer<BrokerModelsNotifier> m_source;
    QMetaObject::Connection m_follow;
    QString m_search;
    QList<BrokerModel> m_all;
    GadgetList<BrokerModel> m_matches {&BrokerModel::memberCode};
};

} // namespace tessaron
