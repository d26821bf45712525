#pragma once

#include <QAbstractItemModel>
#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class Clock;
class ClockTimer;

// The row selection and clicks of the desktop scanner frame. One click
// selects a row (and, when the inspector column is not shown, asks for the
// quick look 350 ms later); two clicks on the same row within 350 ms, or a
// double click as the platform tells it, open it instead. The frame hands it
// the row keys whenever the rows change.
class DeskScanSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's rows and the role that names each row's stock.
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString keyRole READ keyRole WRITE setKeyRole NOTIFY modelChanged)
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)
    // The model row carrying the selected key; -1 when none does.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The inspector column is shown: no quick look.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)
public:
    static constexpr std::chrono::milliseconds doubleClick {350};
    static constexpr std::chrono::milliseconds previewDelay {350};

    explicit DeskScanSelection(QObject *parent = nullptr);
    // For tests: the clock instead of the application's.
    explicit DeskScanSelection(Clock &clock, QObject *parent = nullptr);
    ~DeskScanSelection() override;

    QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    const QString &keyRole() const { return m_keyRole; }
    void setKeyRole(const QString &role);
    const QString &selected() const { return m_selected; }
    int selectedRow() const { return int(m_keys.indexOf(m_selected)); }
    int count() const { return int(m_keys.size()); }
    bool wide() const { return m_wide; }
    void setWide(bool wide);

    // The keys of the rows now shown; an empty list keeps the selection.
    Q_INVOKABLE void syncRows(const QStringList &keys);
    Q_INVOKABLE void rowTapped(const QString &key);
    // The platform's double click, by its own interval and the events' times:
    // it opens however long the first click kept the application busy.
    Q_INVOKABLE void rowDoubleTapped(const QString &key);
    // The model row of a key; -1 when no row has it.
    Q_INVOKABLE int rowOf(const QString &key) const { return int(m_keys.indexOf(key)); }

Q_SIGNALS:
    void modelChanged();
    void selectedChanged();
    void countChanged();
    void wideChanged();
    // Once per newly selected key, when the event loop comes round (after
    // the frame that shows it) and a row still has the key.
    void reportSelected(const QString &key);
    void openRequested(const QString &key);
    void previewRequested(const QString &key);

private:
    Clock &clock() const;
    void select(const QString &key);
    void readModel();
    void scheduleReport();

    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    QString m_keyRole = QStringLiteral("symbol");
    Clock *m_clock = nullptr;
    mutable std::shared_ptr<Clock> m_appClock;
    QStringList m_keys;
    QString m_selected;
    QString m_lastTapKey;
    QDateTime m_lastTapAt;
    std::unique_ptr<ClockTimer> m_preview;
    bool m_wide = true;
    QString m_notified;
};

} // namespace tessaron
