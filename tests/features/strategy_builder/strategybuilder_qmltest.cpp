// The strategy pages' store and scanners in the QML tests: the saved list,
// failed saves and each scanner's answer are scripted from QML through the
// CannedStrategies singleton (Tessaron.StrategyBuilderTest).
#include "core/di/providercontainer.h"
#include "features/strategy_builder/strategynotifiers.h"
#include "qmltestoverrides.h"

#include <QHash>
#include <QJsonDocument>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <stdexcept>

namespace tessaron {
namespace {

struct Script {
    QList<Strategy> strategies;
    QString saveFailure; // a save fails with this message; none: it succeeds
    QString loadFailure; // the list's reads fail with this message; none: they answer
    QStringList removals;
    QHash<QString, QByteArray> answers; // path -> JSON body; none: no row
};

Script &script()
{
    static Script instance;
    return instance;
}

class CannedStore final : public StrategyStore {
public:
    QCoro::Task<QList<Strategy>> load() override
    {
        if (!script().loadFailure.isEmpty())
            throw std::runtime_error(script().loadFailure.toStdString());
        QList<Strategy> copy = script().strategies; // a returned lvalue would be moved from
        co_return copy;
    }
    QCoro::Task<> save(Strategy strategy) override
    {
        if (!script().saveFailure.isEmpty())
            throw std::runtime_error(script().saveFailure.toStdString());
        QList<Strategy> &all = script().strategies;
        all.removeIf([&](const Strategy &s) { return s.id == strategy.id; });
        all.prepend(strategy);
        co_return;
    }
    QCoro::Task<> remove(QString id) override
    {
        script().removals.append(id);
        script().strategies.removeIf([&](const Strategy &s) { return s.id == id; });
        co_return;
    }
};

class CannedScans final : public StrategyRepository {
public:
    explicit CannedScans(Clock &clock) : StrategyRepository(clock) { }

protected:
    QCoro::Task<RestResponse> get(RuleRequest request) override
    {
        RestResponse response;
        response.statusCode = 200;
        response.body = script().answers.value(request.path, QByteArrayLiteral(R"({"results": []})"));
        response.data = QJsonDocument::fromJson(response.body).object();
        co_return response;
    }
};

} // namespace

class CannedStrategies : public QObject {
    Q_OBJECT
public:
    // Strategies as their JSON form ({id, name, rules, color}); no scanner answers.
    Q_INVOKABLE void reset(const QVariantList &strategies)
    {
        script() = Script {};
        for (const QVariant &entry : strategies) {
            if (std::optional<Strategy> strategy = Strategy::fromJson(entry.toMap()))
                script().strategies.append(*strategy);
        }
    }
    // The scanner at this path answers these rows ({symbol, ...} maps).
    Q_INVOKABLE void answerRows(const QString &path, const QVariantList &rows)
    {
        script().answers.insert(
            path, QJsonDocument(QJsonObject {{QStringLiteral("results"), QJsonArray::fromVariantList(rows)}}).toJson());
    }
    // The scanner at this path refuses with an "error" member.
    Q_INVOKABLE void refuse(const QString &path, const QString &error)
    {
        script().answers.insert(path, QJsonDocument(QJsonObject {{QStringLiteral("error"), error}}).toJson());
    }
    Q_INVOKABLE void failSaves(const QString &message) { script().saveFailure = message; }
    Q_INVOKABLE void failLoads(const QString &message) { script().loadFailure = message; }
    Q_INVOKABLE QStringList removals() const { return script().removals; }
    Q_INVOKABLE QStringList savedNames() const
    {
        QStringList names;
        for (const Strategy &strategy : script().strategies)
            names.append(strategy.name);
        return names;
    }
};

namespace {

const int registered = qmlRegisterSingletonType<CannedStrategies>("Tessaron.StrategyBuilderTest", 1, 0,
    "CannedStrategies", [](QQmlEngine *, QJSEngine *) -> QObject * { return new CannedStrategies; });

const test::QmlTestOverride cannedStrategies("features/strategy_builder", [](ProviderContainer &container) {
    container.overrideWithValue<StrategyStore>(strategyStoreProvider, std::make_shared<CannedStore>());
    container.overrideProvider(
        strategyRepositoryProvider, [](Ref &ref) { return std::make_shared<CannedScans>(*ref.watch(clockProvider)); });
});

// The desktop shell's tests list the saved strategies from the same store;
// the trade lab's scans keep the shell's failing API.
const test::QmlTestOverride shellStrategies("desktop/shell", [](ProviderContainer &container) {
    container.overrideWithValue<StrategyStore>(strategyStoreProvider, std::make_shared<CannedStore>());
});

} // namespace
} // namespace tessaron

#include "strategybuilder_qmltest.moc"
