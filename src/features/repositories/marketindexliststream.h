#pragma once

#include "features/models/marketindexmodel.h"

#include <QList>
#include <QObject>

#include <optional>

namespace tessaron {

// A live list of index quotes (headline indices or sector sub-indices): the
// last list published and a signal for each new one. Listeners connect, call listen() (the first call starts the
// source) and read latest() for what came before them.
class MarketIndexListStream : public QObject {
    Q_OBJECT
public:
    explicit MarketIndexListStream(QObject *parent = nullptr);
    ~MarketIndexListStream() override;

    const std::optional<QList<MarketIndexModel>> &latest() const { return m_latest; }
    bool isEnded() const { return m_ended; }
    // A listener arrived; starts the source the first time.
    void listen() { onListen(); }

    // Called by the source: a new list, a failure, the end.
    void publish(QList<MarketIndexModel> list);
    void fail(const QString &message);
    void end();

Q_SIGNALS:
    void published(const QList<tessaron::MarketIndexModel> &indices);
    // A load failed; `message` is safe to show. The last list stays.
    void failed(const QString &message);
    void ended();

protected:
    virtual void onListen() { }

private:
    std::optional<QList<MarketIndexModel>> m_latest;
    bool m_ended = false;
};

} // namespace tessaron
