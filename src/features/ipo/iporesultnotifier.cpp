#include "features/ipo/iporesultnotifier.h"

#include "core/base/clock.h"
#include "core/base/ownedcall.h"
#include "market/vault/credentials.h"

#include <QPointer>

namespace tessaron {

namespace {

QVariantMap companyRow(const IpoCdscCompany &company)
{
    return {{QStringLiteral("id"), company.id}, {QStringLiteral("name"), company.name},
        {QStringLiteral("scrip"), company.scrip}, {QStringLiteral("tag"), iporesult::scripTag(company.scrip)},
        {QStringLiteral("published"), company.published}};
}

QString statusName(IpoCheckStatus status)
{
    switch (status) {
    case IpoCheckStatus::pending: return QStringLiteral("pending");
    case IpoCheckStatus::checking: return QStringLiteral("checking");
    case IpoCheckStatus::done: return QStringLiteral("done");
    }
    return QStringLiteral("pending");
}

QString failureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const IpoCdscBridgeException &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return QStringLiteral("unknown error");
}

} // namespace

IpoResultNotifier::IpoResultNotifier(IpoCdscBridge &bridge, CaptchaReader &reader, Clock &clock, QObject *parent)
    : QObject(parent), m_bridge(bridge), m_reader(reader), m_clock(clock)
{
}

IpoResultNotifier::~IpoResultNotifier() = default;

QString IpoResultNotifier::bootStateName() const
{
    switch (m_boot) {
    case BootState::loadingWebview: return QStringLiteral("loadingWebview");
    case BootState::fetchingList: return QStringLiteral("fetchingList");
    case BootState::ready: return QStringLiteral("ready");
    case BootState::error: return QStringLiteral("error");
    }
    return QStringLiteral("error");
}

QVariantList IpoResultNotifier::companyRows() const
{
    QVariantList rows;
    for (const IpoCdscCompany &company : m_companies)
        rows.append(companyRow(company));
    return rows;
}

QVariantMap IpoResultNotifier::selectedCompanyRow() const
{
    return m_selected ? companyRow(*m_selected) : QVariantMap();
}

std::optional<IpoCheckResult> IpoResultNotifier::resultOf(const QString &credId) const
{
    const auto it = m_results.constFind(credId);
    return it == m_results.cend() ? std::nullopt : std::optional(*it);
}

QVariantList IpoResultNotifier::tiles() const
{
    QVariantList rows;
    for (const IpoBoidModel &boid : m_boids) {
        QVariantMap row {{QStringLiteral("credId"), boid.credId}, {QStringLiteral("label"), boid.label},
            {QStringLiteral("boid"), boid.boid}, {QStringLiteral("masked"), maskBoid(boid.boid)},
            {QStringLiteral("status"), QStringLiteral("idle")}};
        if (const auto result = resultOf(boid.credId)) {
            row.insert(QStringLiteral("status"), statusName(result->status));
            if (result->status == IpoCheckStatus::done) {
                const IpoCheckOutcome outcome = iporesult::shownOutcome(result->outcome);
                row.insert(QStringLiteral("outcome"), iporesult::outcomeName(outcome));
                row.insert(QStringLiteral("chip"), iporesult::chipText(outcome));
                row.insert(QStringLiteral("message"), result->message);
                row.insert(QStringLiteral("units"), result->units.value_or(0));
            }
        }
        rows.append(row);
    }
    return rows;
}

bool IpoResultNotifier::canShareBatch() const
{
    return m_selected && !iporesult::shareEntries(m_boids, m_results.values()).isEmpty();
}

void IpoResultNotifier::setBoids(QList<IpoBoidModel> boids)
{
    m_boids = std::move(boids);
    m_boidsLoading = false;
    Q_EMIT changed();
}

QCoro::QmlTask IpoResultNotifier::start()
{
    return startTask();
}

QCoro::Task<> IpoResultNotifier::startTask()
{
    if (m_bootstrapping)
        co_return;
    m_bootstrapping = true;
    m_boot = BootState::loadingWebview;
    m_bootError.clear();
    Q_EMIT changed();
    QString failure;
    QList<IpoCdscCompany> companies;
    try {
        // A failure is thrown again only while the notifier is there.
        auto opened = co_await whileOwned(this, m_bridge.openSite());
        if (!opened)
            co_return; // the page went
        m_boot = BootState::fetchingList;
        Q_EMIT changed();
        auto listed = co_await whileOwned(this, m_bridge.companies());
        if (!listed)
            co_return;
        companies = *listed;
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    m_bootstrapping = false;
    if (!failure.isEmpty()) {
        m_boot = BootState::error;
        m_bootError = failure;
    } else {
        m_companies = companies;
        m_boot = BootState::ready;
        if (m_selected && !m_companies.contains(*m_selected))
            m_selected.reset();
    }
    Q_EMIT changed();
}

QVariantList IpoResultNotifier::searchCompanies(const QString &query) const
{
    const QString needle = query.trimmed();
    QVariantList rows;
    for (const IpoCdscCompany &company : m_companies) {
        if (needle.isEmpty() || company.name.contains(needle, Qt::CaseInsensitive)
            || company.scrip.contains(needle, Qt::CaseInsensitive))
            rows.append(companyRow(company));
    }
    return rows;
}

void IpoResultNotifier::selectCompany(int id)
{
    for (const IpoCdscCompany &company : std::as_const(m_companies)) {
        if (company.id == id) {
            if (m_selected && m_selected->id == id)
                return;
            m_selected = company;
            // Another company's answers mean nothing here; a run going on is dropped.
            ++m_run;
            m_checking = false;
            m_progress.clear();
            m_results.clear();
            Q_EMIT changed();
            return;
        }
    }
}

QCoro::QmlTask IpoResultNotifier::checkAll()
{
    return checkAllTask();
}

QCoro::Task<> IpoResultNotifier::checkAllTask()
{
    if (!m_selected || m_boids.isEmpty())
        co_return;
    const int run = ++m_run;
    const IpoCdscCompany company = *m_selected;
    const QList<IpoBoidModel> boids = m_boids;
    m_checking = true;
    m_results.clear();
    for (const IpoBoidModel &boid : boids)
        m_results.insert(boid.credId, IpoCheckResult {boid, IpoCheckStatus::pending, {}, {}, {}, {}});
    Q_EMIT changed();
    for (qsizetype i = 0; i < boids.size(); ++i) {
        m_results[boids[i].credId].status = IpoCheckStatus::checking;
        m_progress = QStringLiteral("Checking %1 of %2…").arg(i + 1).arg(boids.size());
        Q_EMIT changed();
        auto result
            = co_await whileOwned(this, ipocheck::checkOne(this, m_bridge, m_reader, m_clock, company, boids[i]));
        if (!result)
            co_return; // the page went
        if (run != m_run)
            co_return; // a newer run took over
        m_results.insert(boids[i].credId, *result);
        Q_EMIT changed();
    }
    m_checking = false;
    m_progress.clear();
    Q_EMIT changed();
}

QVariantMap IpoResultNotifier::detailOf(const QString &credId, const QString &webSite) const
{
    const auto result = resultOf(credId);
    if (!m_selected || !result || result->status != IpoCheckStatus::done)
        return {};
    const IpoCheckOutcome outcome = iporesult::shownOutcome(result->outcome);
    QVariantMap detail {
        {QStringLiteral("company"), companyRow(*m_selected)},
        {QStringLiteral("label"), result->boid.label},
        {QStringLiteral("boid"), result->boid.boid},
        {QStringLiteral("masked"), maskBoid(result->boid.boid)},
        {QStringLiteral("outcome"), iporesult::outcomeName(outcome)},
        {QStringLiteral("chip"), iporesult::chipText(outcome)},
        {QStringLiteral("heroTitle"), iporesult::heroTitle(outcome)},
        {QStringLiteral("headline"), iporesult::headline(outcome)},
        {QStringLiteral("meaning"), iporesult::meaningText(*result)},
        {QStringLiteral("units"), result->units.value_or(0)},
        {QStringLiteral("caption"), iporesult::caption(*m_selected, outcome, webSite)},
        {QStringLiteral("contentKey"), iporesult::contentKey(*m_selected, *result)},
        {QStringLiteral("checked"), result->checkedAt ? iporesult::checkedText(*result->checkedAt) : QString()},
    };
    return detail;
}

QVariantMap IpoResultNotifier::batchCard() const
{
    if (!m_selected)
        return {};
    const iporesult::BatchSelection selection
        = iporesult::selectBatch(iporesult::shareEntries(m_boids, m_results.values()));
    QVariantList rows;
    for (const IpoShareEntry &entry : selection.shown) {
        rows.append(
            QVariantMap {{QStringLiteral("label"), entry.label}, {QStringLiteral("masked"), maskBoid(entry.boid)},
                {QStringLiteral("outcome"), iporesult::outcomeName(entry.outcome)},
                {QStringLiteral("status"), iporesult::rowStatus(entry)}});
    }
    return {{QStringLiteral("name"), m_selected->name}, {QStringLiteral("scrip"), m_selected->scrip},
        {QStringLiteral("tag"), iporesult::scripTag(m_selected->scrip)}, {QStringLiteral("rows"), rows},
        {QStringLiteral("moreLine"), selection.moreLine}, {QStringLiteral("allotted"), selection.allottedCount},
        {QStringLiteral("total"), selection.total}};
}

} // namespace tessaron

#include "moc_iporesultnotifier.cpp"
