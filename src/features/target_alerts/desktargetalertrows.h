/*
 * Gives QML a table model of target alerts and the value type of its rows. The model takes alerts
 * and stocks from two notifiers or straight through setLists, lays pending switches over them, and
 * offers the filtered rows next to totals that ignore the filters. Each row carries its own copy
 * of the alert, with the derived figures stored once and the display forms made by its getters.
 */
#pragma once

#include "core/state/gadgetlist.h"
#include "features/desk_alerts/deskdistance.h"
#include "features/target_alerts/targetalert.h"
#include "market/models/stockmodel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The notifiers are only forward declared here, while the code moc generates for the pointer
// properties needs the full types. This puts the includes into that code alone.
Q_MOC_INCLUDE("features/target_alerts/targetalertnotifier.h")
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class TargetAlertNotifier;
class StockNotifier;

// One row of the desktop target alerts table: the alert with the live
// stock of its symbol, its next level still to reach and the distance to
// it, every figure it shows and sorts by worked out once.
struct DeskTargetAlertRow {
    // A gadget lets QML read the properties of a plain value, with no QObject for each row.
    Q_GADGET
    Q_PROPERTY(QString id READ id)
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isTarget READ isTarget)
    Q_PROPERTY(QString typeWord READ typeWord)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool pending MEMBER pending)
    // "active", "triggered" or "off".
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QVariant ltp READ ltpNumber)
    Q_PROPERTY(QVariant change READ changeNumber)
    Q_PROPERTY(QVariant next READ nextNumber)
    Q_PROPERTY(tessaron::DeskDistance distance MEMBER distance)
    Q_PROPERTY(QVariant distanceKey READ distanceKeyNumber)
    Q_PROPERTY(int triggeredCount READ triggeredCount)
    Q_PROPERTY(int totalLevels READ totalLevels)
    Q_PROPERTY(QString hitText READ hitText)
    // In level order: {text ("1,250.00"), triggered}.
    Q_PROPERTY(QVariantList chips READ chips)
    // The alert as the target alert dialog takes it.
    Q_PROPERTY(QVariantMap alert READ alertMap)
public:
    TargetAlert source;
    QString name;
    // The switch as shown: while pending it may differ from source.enabled.
    bool enabled = true;
    bool pending = false;
    QString status;
    // Empty without a stock or with a price not above 0.
    std::optional<double> ltp;
    std::optional<double> change;
    // Kept as a decimal and turned into a double only in nextNumber.
    std::optional<Decimal> next;
    DeskDistance distance;
    // Empty for off rows, 1000 for triggered ones, else taken from `distance`.
    std::optional<double> distanceKey;

    QString id() const { return source.id; }
    QString symbol() const { return source.symbol; }
    bool isTarget() const { return source.alertType == TargetAlertType::target; }
    // "Target" or "Stop loss".
    QString typeWord() const;
    QVariant ltpNumber() const;
    QVariant changeNumber() const;
    QVariant nextNumber() const;
    QVariant distanceKeyNumber() const;
    int triggeredCount() const { return source.triggeredCount(); }
    int totalLevels() const { return source.totalLevels(); }
    QString hitText() const;
    QVariantList chips() const;
    QVariantMap alertMap() const;
    // Compares field by field, the whole alert included, so a field added later joins in by itself
    // and its type needs an operator== too.
    bool operator==(const DeskTargetAlertRow &) const = default;
};

// "Target" / "Stop loss", the desktop's words for the two kinds.
QString deskTargetTypeLabel(TargetAlertType type);

// `stock` may be null. `enabled` is the state to show and stands in for the alert's own flag;
// `pending` is only passed through to the row.
DeskTargetAlertRow deskTargetAlertRow(const TargetAlert &alert, const StockModel *stock, bool enabled, bool pending);

// The rows of the desktop target alerts page in the server's order, the
// pending switches applied, filtered by status and search text.
class DeskTargetAlertRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TargetAlertNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::StockNotifier *stocks READ stocks WRITE setStocks NOTIFY sourceChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int shown READ shown NOTIFY changed)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY changed)
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
public:
    explicit DeskTargetAlertRows(QObject *parent = nullptr);
    ~DeskTargetAlertRows() override;

    TargetAlertNotifier *source() const;
    void setSource(TargetAlertNotifier *source);
    StockNotifier *stocks() const;
    void setStocks(StockNotifier *stocks);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QString &status() const { return m_status; }
    void setStatus(const QString &status);
    // The address of a member, the same for the object's whole life, which is why the property can
    // be CONSTANT.
    GadgetList<DeskTargetAlertRow> *rowsModel() { return &m_rows; }
    // Counts the rows before the filters, shown() those after them.
    int total() const { return int(m_all.size()); }
    int shown() const { return m_rows.size(); }
    QVariantMap counts() const;
    bool hasList() const { return m_hasList; }

    // Replaces both lists at once. With a notifier set, its next state change overwrites what was
    // given here.
    void setLists(const QList<TargetAlert> &alerts, const QList<StockModel> &stocks, bool hasList);

    // The mark outlives new lists and filter changes; it goes only with clearPending for the same
    // id.
    Q_INVOKABLE void markPending(const QString &id, bool on);
    Q_INVOKABLE void clearPending(const QString &id);
    Q_INVOKABLE void clearFilters();

Q_SIGNALS:
    // Shared by both notifier properties, so a change of one has bindings on the other read again
    // too.
    void sourceChanged();
    void changed();

private:
    void readSources();
    // New data and pending switches are diffed into the rows shown; a changed filter sets them
    // anew.
    enum class Rows { diffed, anew };
    void rebuild(Rows rows = Rows::diffed);

    // Neither notifier is owned; a QPointer turns null when its object is destroyed, and
    // readSources then takes it as absent.
    QPointer<TargetAlertNotifier> m_source;
    QPointer<StockNotifier> m_stocks;
    // Kept so that a setter can cut the link to the old notifier without touching the other.
    QMetaObject::Connection m_sourceConnection;
    QMetaObject::Connection m_stocksConnection;
    // Copies of the last lists read, from which filter and pending changes rebuild without asking
    // the notifiers.
    QList<TargetAlert> m_alerts;
    QList<StockModel> m_stockList;
    bool m_hasList = false;
    QString m_query;
    QString m_status = QStringLiteral("all");
    // Alert id to the state its switch is moving to; an id not in here shows the alert's own flag.
    QHash<QString, bool> m_pending;
    // Every row in the order of the alerts, before the filters; the counts are taken from here.
    QList<DeskTargetAlertRow> m_all;
    // The rows after the filters, each identified by its alert's id.
    GadgetList<DeskTargetAlertRow> m_rows {&DeskTargetAlertRow::id};
};

} // namespace tessaron

// Lets a row travel inside a QVariant. It has to stand outside the namespace, after the complete
// type.
Q_DECLARE_METATYPE(tessaron::DeskTargetAlertRow)
