#pragma once

#include "core/di/providerwatch.h"
#include "core/state/latestcall.h"
#include "core/state/statenotifier.h"
#include "market/depository/depositoryproviders.h"

#include <QVariantList>

#include <qcoroqmltask.h>

namespace tessaron {

// The depository's participants for the picker, loaded once for the run;
// refresh() loads them again after a failure.
class DepositoryParticipantsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DepositoryParticipantsWatch")
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    explicit DepositoryParticipantsNotifier(MeroShareClient &client, QObject *parent = nullptr);

    int count() const { return int(m_participants.size()); }
    bool isEmpty() const override { return m_participants.isEmpty(); }
    const QList<MeroShareDp> &participants() const { return m_participants; }

    // The participants the query finds, in list order: {code, id, name,
    // before, mark, after}, the name's first occurrence of the query marked.
    Q_INVOKABLE QVariantList shown(const QString &query) const;
    // "<total> brokers", or "<shown> of <total>" while some are left out.
    Q_INVOKABLE QString caption(const QString &query) const;
    // "Nothing matches "<query>". Try part of the name, ..."
    Q_INVOKABLE static QString nothingMatches(const QString &query);

    // The name in three pieces around the first occurrence of the trimmed,
    // lower-cased query; all of it in `before` without one.
    static QVariantMap highlighted(const QString &name, const QString &query);

protected:
    QCoro::Task<> load() override;

private:
    MeroShareClient &m_client;
    QList<MeroShareDp> m_participants;
    LatestCall m_call;
};

inline const auto meroShareDpsProvider = construct<DepositoryParticipantsNotifier>(
    "meroShareDpsProvider", ProviderLifetime::KeepAlive, meroShareClientProvider);

// QML: DepositoryParticipantsWatch { id: dps } gives dps.value.
class DepositoryParticipantsWatch : public ProviderWatchOf<DepositoryParticipantsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DepositoryParticipantsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DepositoryParticipantsWatch(QObject *parent = nullptr) : ProviderWatchOf(meroShareDpsProvider, parent) { }
};

} // namespace tessaron
