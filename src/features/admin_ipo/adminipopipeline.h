#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/ipo/ipopipelinenotifiers.h"
#include "features/ipo/ipopipelinerepository.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class Clock;

// The staff list of "ipo_pipeline", newest application first, with its type
// filter, and the writes of its entry sheet and delete. Every write reloads
// the list, so what is shown is what the store holds.
class AdminIpoPipeline : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminIpoPipelineWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // -1 for every type, else an index into the type labels.
    Q_PROPERTY(int typeFilter READ typeFilter WRITE setTypeFilter NOTIFY changed)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    // The cards of the chosen type (entryRow maps).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    AdminIpoPipeline(IpoPipelineRepository &repository, Clock &clock, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    const QString &error() const { return m_error; }
    int typeFilter() const { return m_typeFilter; }
    void setTypeFilter(int index);
    QStringList typeLabels() const;
    QVariantList rows() const;
    bool saving() const { return m_saving; }
    const QList<IpoPipelineModel> &records() const { return m_records; }

    // The sheet's starting fields for a record ("" for a new one).
    Q_INVOKABLE QVariantMap formFor(const QString &id) const;
    // Resolves to {"ok", "message"} or, when nothing was written for bad
    // input, {"ok": false, "errors", "dateError"}.
    Q_INVOKABLE QCoro::QmlTask save(const QVariantMap &fields, const QString &id);
    // Resolves to {"ok", "message"}; a failure's message is "Error: " and its text.
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);
    Q_INVOKABLE QCoro::QmlTask refresh();

    QCoro::Task<> refreshTask();
    QCoro::Task<QVariantMap> saveTask(QVariantMap fields, QString id);
    QCoro::Task<QVariantMap> removeTask(QString id);

Q_SIGNALS:
    void changed();

private:
    std::optional<IpoPipelineModel> find(const QString &id) const;

    IpoPipelineRepository &m_repository;
    Clock &m_clock;
    bool m_loading = true;
    bool m_saving = false;
    QString m_error;
    int m_typeFilter = -1;
    QList<IpoPipelineModel> m_records;
    int m_generation = 0;
};

inline const auto adminIpoPipelineProvider = construct<AdminIpoPipeline>(
    "adminIpoPipelineProvider", ProviderLifetime::AutoDispose, ipoPipelineRepositoryProvider, clockProvider);

// QML: AdminIpoPipelineWatch { id: pipeline } gives pipeline.value.
class AdminIpoPipelineWatch : public ProviderWatchOf<AdminIpoPipeline> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminIpoPipeline *value READ value NOTIFY valueChanged)
public:
    explicit AdminIpoPipelineWatch(QObject *parent = nullptr) : ProviderWatchOf(adminIpoPipelineProvider, parent) { }
};

} // namespace tessaron
