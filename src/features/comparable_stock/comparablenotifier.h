#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/comparable_stock/comparablemodels.h"
#include "features/comparable_stock/comparablerepository.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tessaron {

// The picked stock and its peers. Nothing loads until a stock is picked; a
// new pick drops the answer of the one before.
class ComparableNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ComparableWatch")
    Q_PROPERTY(QString symbol READ symbol NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(QVariant target READ target NOTIFY stateChanged)
    Q_PROPERTY(QString sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(tessaron::GadgetListModel *peers READ peersModel CONSTANT)
public:
    explicit ComparableNotifier(ComparableRepository &repository, QObject *parent = nullptr);

    // Empty before the first pick.
    const QString &symbol() const { return m_symbol; }
    bool hasResult() const { return m_result.has_value(); }
    const std::optional<ComparableResult> &result() const { return m_result; }
    // The picked stock's figures; undefined without a result.
    QVariant target() const;
    QString sector() const { return m_result ? m_result->sector : QString(); }
    GadgetList<ComparablePeer> *peers() { return &m_peers; }
    GadgetListModel *peersModel() { return &m_peers; }
    bool isEmpty() const override { return !m_result; }

    // Trimmed and upper-cased; blanks change nothing.
    Q_INVOKABLE void select(const QString &symbol);
    // The current pick again; nothing before the first.
    Q_INVOKABLE void retry();

protected:
    QCoro::Task<> load() override;

private:
    ComparableRepository &m_repository;
    QString m_symbol;
    std::optional<ComparableResult> m_result;
    GadgetList<ComparablePeer> m_peers {&ComparablePeer::symbol};
    LatestCall m_call;
};

// The day's top gainers and losers with the patterns the server reads in
// them. The first load starts by itself; a failed reload keeps the lists.
class MoversNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MoversWatch")
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(QString asOfDate READ asOfDate NOTIFY stateChanged)
    // The server's movers per side, 0 when it sent none.
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // Bumped with every new answer, for bindings over the side readers.
    Q_PROPERTY(int revision READ revision NOTIFY stateChanged)
public:
    explicit MoversNotifier(ComparableRepository &repository, QObject *parent = nullptr);

    bool hasResult() const { return m_result.has_value(); }
    const std::optional<MoversResult> &result() const { return m_result; }
    QString asOfDate() const { return m_result ? m_result->asOfDate : QString(); }
    int count() const { return m_result ? int(m_result->count) : 0; }
    int revision() const { return m_revision; }
    bool isEmpty() const override { return !m_result; }
    // The side's lists; empty without a result.
    const MoversSide &side(bool gainers) const;

    Q_INVOKABLE QVariantList movers(bool gainers) const;
    Q_INVOKABLE QVariantList patterns(bool gainers) const;
    Q_INVOKABLE QString read(bool gainers) const;
    Q_INVOKABLE QVariantList patternsOf(bool gainers, const QString &symbol) const;
    // The side's pattern of the key; undefined when none has it.
    Q_INVOKABLE QVariant pattern(bool gainers, const QString &key) const;
    Q_INVOKABLE int moverCount(bool gainers) const { return int(side(gainers).movers.size()); }

protected:
    QCoro::Task<> load() override;

private:
    ComparableRepository &m_repository;
    std::optional<MoversResult> m_result;
    int m_revision = 0;
    LatestCall m_call;
};

// The movers of one side, or of one of its patterns, as a table's rows. A
// pattern key the side does not have filters nothing.
class MoverRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MoversNotifier *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool gainers READ gainers WRITE setGainers NOTIFY filterChanged)
    Q_PROPERTY(QString patternKey READ patternKey WRITE setPatternKey NOTIFY filterChanged)
    // The chosen pattern when the side has it.
    Q_PROPERTY(bool patternChosen READ patternChosen NOTIFY rowsChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
public:
    explicit MoverRows(QObject *parent = nullptr);

    MoversNotifier *source() const { return m_source; }
    void setSource(MoversNotifier *source);
    bool gainers() const { return m_gainers; }
    void setGainers(bool gainers);
    const QString &patternKey() const { return m_patternKey; }
    void setPatternKey(const QString &key);
    bool patternChosen() const { return m_patternChosen; }
    GadgetList<Mover> *rows() { return &m_rows; }
    GadgetListModel *rowsModel() { return &m_rows; }

Q_SIGNALS:
    void sourceChanged();
    void filterChanged();
    void rowsChanged();

private:
    void rebuild();

    QPointer<MoversNotifier> m_source;
    QMetaObject::Connection m_connection;
    bool m_gainers = true;
    QString m_patternKey;
    bool m_patternChosen = false;
    GadgetList<Mover> m_rows {&Mover::symbol};
};

inline const auto comparableProvider
    = construct<ComparableNotifier>("comparableProvider", ProviderLifetime::KeepAlive, comparableRepositoryProvider);
inline const auto moversProvider
    = construct<MoversNotifier>("moversProvider", ProviderLifetime::KeepAlive, comparableRepositoryProvider);

// QML: ComparableWatch { id: peers } gives peers.value, the notifier.
class ComparableWatch : public ProviderWatchOf<ComparableNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ComparableNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ComparableWatch(QObject *parent = nullptr) : ProviderWatchOf(comparableProvider, parent) { }
};

class MoversWatch : public ProviderWatchOf<MoversNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MoversNotifier *value READ value NOTIFY valueChanged)
public:
    explicit MoversWatch(QObject *parent = nullptr) : ProviderWatchOf(moversProvider, parent) { }
};

} // namespace tessaron
