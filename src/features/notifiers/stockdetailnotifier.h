#pragma once

#include "core/errors/appstate.h"
#include "features/models/stockmodel.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class StockRepository;

// What QML reads of one security's detail state.
struct StockDetailStatus {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasStock MEMBER hasStock)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(QString companyName MEMBER companyName)

public:
    bool isLoading = false;
    bool hasStock = false;
    QString errorMessage;
    QString symbol;
    double ltp = 0;
    double change = 0;
    double changePercent = 0;
    QString companyName;

    bool hasError() const { return !errorMessage.isEmpty(); }
    bool operator==(const StockDetailStatus &) const = default;
};

// One security fetched on its own for the stock page. Success with no record
// means the repository knows none. Fetches when made and on refresh; a reply
// that an earlier refresh started is dropped when a later one runs.
class StockDetailNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::StockDetailStatus status READ status NOTIFY stateChanged)
public:
    using State = AppState<std::optional<StockModel>>;
    using RepositoryAccess = std::function<std::shared_ptr<StockRepository>()>;

    StockDetailNotifier(QString symbol, RepositoryAccess repository, QObject *parent = nullptr);
    ~StockDetailNotifier() override;

    const State &state() const { return m_state; }
    const QString &symbol() const { return m_symbol; }
    StockDetailStatus status() const;

    // Shows loading and fetches the security again.
    QCoro::Task<> refresh(QString symbol);
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void stateChanged();

private:
    QCoro::Task<> fetchStockDetail(QString symbol);
    void setState(State state);

    QString m_symbol;
    RepositoryAccess m_repository;
    State m_state = State::loading();
    quint64 m_generation = 0;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::StockDetailStatus)
