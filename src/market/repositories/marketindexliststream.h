#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/marketindexmodel.h"

#include <QList>

#include <optional>

namespace tessaron {

// A live list of index quotes (headline indices or sector sub-indices): the
// last list published and a signal for each new one. Listeners connect, call
// listen() (the first call starts the source) and read latest() for what came
// before them. QML reads the list as `indices`, keyed by the index's key;
// loading until the first list, the error of the last failed load until the
// next list.
class MarketIndexListStream : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MarketIndicesWatch or SectorsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *indices READ indices CONSTANT)
public:
    explicit MarketIndexListStream(QObject *parent = nullptr);
    ~MarketIndexListStream() override;

    const std::optional<QList<MarketIndexModel>> &latest() const { return m_latest; }
    // The last list is a copy from the local cache, not an answer of the
    // backend: any answer is newer.
    bool isLatestCached() const { return m_latestCached; }
    bool isEnded() const { return m_ended; }
    // Filled from the first time it is asked for: a list no view shows is
    // not diffed on every live tick.
    GadgetListModel *indices();
    bool isEmpty() const override { return !m_latest || m_latest->isEmpty(); }
    // A listener arrived; starts the source the first time.
    void listen() { onListen(); }

    // Called by the source: a new list (`cached` when read from the local
    // cache), a failure, the end.
    void publish(QList<MarketIndexModel> list, bool cached = false);
    void fail(const QString &message);
    void end();

Q_SIGNALS:
    void published(const QList<tessaron::MarketIndexModel> &indices);
    // A load failed; `message` is safe to show. The last list stays.
    void failed(const QString &message);
    void ended();

protected:
    virtual void onListen() { }
    // The source has no reload of its own: refresh starts it if it has not started.
    QCoro::Task<> load() override;

private:
    std::optional<QList<MarketIndexModel>> m_latest;
    bool m_latestCached = false;
    GadgetList<MarketIndexModel> m_rows {&MarketIndexModel::key};
    bool m_rowsFollowed = false;
    bool m_ended = false;
};

} // namespace tessaron
