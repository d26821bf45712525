/*
 * Checks that performance measurement hands results and failures through while feeding a trace,
 * that crash reporting stays silent unless supported, and that the service providers return shared
 * instances. The performance tests use a fixture whose factory makes traces that write into the
 * fixture's own members, so the recorded values can be read after the service is done with the
 * trace. Time comes from a fake clock, which makes durations exact numbers. Tasks are run to their
 * end with the waiting helpers before their effects are asserted.
 */
#include "core/base/applogger.h"
#include "core/di/providercontainer.h"
#include "core/services/crashreportingservice.h"
#include "core/services/performanceservice.h"
#include "core/services/serviceproviders.h"

#include "crashtesting.h"
#include "fakeclock.h"
#include "waitcatching.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

using test::RecordingCrashBackend;

// Writes through pointers because the trace belongs to whoever called the factory and may be gone
// when the test asserts. Both targets must outlive it.
class RecordingTrace final : public PerformanceTrace {
public:
    explicit RecordingTrace(PerformanceService::Metrics *out, bool *stopped) : m_out(out), m_stopped(stopped) { }
    void setMetric(const QString &name, qint64 value) override { m_out->insert(name, value); }
    void stop() override { *m_stopped = true; }

private:
    PerformanceService::Metrics *m_out;
    bool *m_stopped;
};

// The code lets a test tell the original exception from one sliced to, or rebuilt as,
// std::runtime_error.
struct QuoteError : std::runtime_error {
    explicit QuoteError(int c) : std::runtime_error("quote failed"), code(c) { }
    int code;
};

class PerformanceServiceTest : public ::testing::Test {
protected:
    // The returned factory captures this, so the fixture must outlive the service using it. Traces
    // from one fixture share m_metrics and m_stopped.
    PerformanceService::TraceFactory recordingTraces()
    {
        return [this](const QString &name) {
            m_traceNames << name;
            return std::make_unique<RecordingTrace>(&m_metrics, &m_stopped);
        };
    }

    test::FakeClock m_clock;
    QStringList m_traceNames;
    PerformanceService::Metrics m_metrics;
    bool m_stopped = false;
};

} // namespace

TEST_F(PerformanceServiceTest, MeasureOperation_Failure_ReachesTheCallerUnchanged)
{
    PerformanceService service(m_clock, recordingTraces());
    // The co_return is never reached, but it makes the lambda a coroutine: the exception is stored
    // in the task and surfaces when that is awaited, not at the call.
    auto failing = []() -> QCoro::Task<int> {
        throw QuoteError(42);
        co_return 0;
    };
    const auto outcome = test::waitCatching(service.measureOperation(QStringLiteral("quote"), failing));
    // This has to stop the test, because rethrowing a null exception_ptr is undefined.
    ASSERT_TRUE(outcome.failure);
    try {
        std::rethrow_exception(outcome.failure);
    } catch (const QuoteError &e) {
        EXPECT_EQ(e.code, 42);
    } catch (...) {
        ADD_FAILURE() << "the failure changed type";
    }
    // The clock never moves, so the duration is 0; a failed operation still records it, together
    // with the error mark.
    EXPECT_EQ(m_metrics,
        (PerformanceService::Metrics {{QStringLiteral("duration_ms"), 0}, {QStringLiteral("operation_error"), 1}}));
    EXPECT_TRUE(m_stopped);

    // The same must hold with no trace factory and with a plain function that throws directly
    // instead of a coroutine.
    PerformanceService withoutTraces(m_clock);
    const auto sync = test::waitCatching(withoutTraces.measureOperation(QStringLiteral("sync"), [] {
        throw QuoteError(7);
        return 1;
    }));
    EXPECT_THROW(std::rethrow_exception(sync.failure), QuoteError);
}

TEST_F(PerformanceServiceTest, MeasureOperation_Success_ClampsMetricsAndAddsDuration)
{
    PerformanceService service(m_clock, recordingTraces());
    test::FakeClock &clock = m_clock;
    auto task = service.measureOperation(
        QStringLiteral("load_stocks"),
        [&clock]() -> QCoro::Task<QList<int>> {
            co_await clock.sleep(250ms);
            co_return QList<int> {1, 2, 3};
        },
        [](const QList<int> &rows) {
            // The -4 must arrive as 0, while the 3 passes as it is.
            return PerformanceService::Metrics {{QStringLiteral("rows"), rows.size()}, {QStringLiteral("skipped"), -4}};
        });
    // A QCoro::Task starts running when it is called, so the operation is already asleep here.
    // Advancing by exactly its 250 ms lets it finish and gives the duration of 250.
    m_clock.advance(250ms);
    EXPECT_EQ(test::waitFor(std::move(task)), (QList<int> {1, 2, 3}));
    EXPECT_EQ(m_traceNames, QStringList {QStringLiteral("load_stocks")});
    EXPECT_EQ(m_metrics,
        (PerformanceService::Metrics {
            {QStringLiteral("rows"), 3}, {QStringLiteral("skipped"), 0}, {QStringLiteral("duration_ms"), 250}}));
}

TEST_F(PerformanceServiceTest, MeasureOperation_FailingMetrics_KeepsResultAndDurationOnly)
{
    // The metrics function throws after the operation itself succeeded, so this must not count as
    // a failure: no operation_error is recorded.
    PerformanceService service(m_clock, recordingTraces());
    const QString result = test::waitFor(service.measureOperation(
        QStringLiteral("name"), [] { return QStringLiteral("ok"); },
        [](const QString &) -> PerformanceService::Metrics { throw std::runtime_error("bad metrics"); }));
    EXPECT_EQ(result, QStringLiteral("ok"));
    EXPECT_EQ(m_metrics, (PerformanceService::Metrics {{QStringLiteral("duration_ms"), 0}}));
}

TEST(CrashReportingServiceTest, Disabled_IgnoresEveryRequest)
{
    auto backend = std::make_shared<RecordingCrashBackend>();
    // With no support function given the service counts as unsupported, yet each request below
    // must still finish.
    CrashReportingService service(backend);
    EXPECT_FALSE(service.isSupported());
    test::waitFor(service.initialize());
    test::waitFor(service.recordError(QStringLiteral("boom"), QString(), true, QStringLiteral("r")));
    test::waitFor(service.recordUiError({QStringLiteral("layout"), QString(), QString()}, false));
    test::waitFor(service.setUserId(QStringLiteral("u1")));
    EXPECT_FALSE(service.isEnabled());
    EXPECT_TRUE(backend->calls.isEmpty());
}

TEST(CrashReportingServiceTest, Supported_EnablesOnceAndReportsAppLoggerErrorsAsNonFatal)
{
    auto backend = std::make_shared<RecordingCrashBackend>();
    auto service = std::make_shared<CrashReportingService>(backend, [] { return true; });
    test::waitFor(service->initialize());
    // The repeat must add nothing: enabled=1 and build_mode=release stand once in the calls below.
    test::waitFor(service->initialize());
    AppLogger::setNonFatalReporter(CrashReportingService::nonFatalReporter(service));
    AppLogger::e(QStringLiteral("Quote refresh failed"), QStringLiteral("timeout"));
    // Logged without an error text, this line does not reach the backend; only the one with
    // timeout does.
    AppLogger::e(QStringLiteral("no error attached"));
    test::waitFor(service->setUserId(std::nullopt));

    // The reporter is still installed when the test gives up the service, and the line logged next
    // must not show up in the backend's calls.
    service.reset();
    AppLogger::e(QStringLiteral("after shutdown"), QStringLiteral("ignored"));
    // The reporter is global to AppLogger, so it is taken out before other tests log.
    AppLogger::setNonFatalReporter({});

    EXPECT_EQ(backend->calls,
        (QStringList {QStringLiteral("enabled=1"), QStringLiteral("build_mode=release"),
            QStringLiteral("error:timeout:nonfatal:Quote refresh failed"), QStringLiteral("user:")}));
}

TEST(ServiceProvidersTest, Providers_GiveOneSharedInstanceEach)
{
    ProviderContainer container;
    auto clock = std::make_shared<test::FakeClock>();
    // The override comes before the first read, so the services are built on the fake clock; the
    // activity start checked last shows that they were.
    container.overrideWithValue<Clock>(clockProvider, clock);
    auto analytics = container.read(analyticsServiceProvider);
    EXPECT_EQ(analytics, container.read(analyticsServiceProvider));
    EXPECT_EQ(container.read(crashReportingServiceProvider), container.read(crashReportingServiceProvider));
    EXPECT_FALSE(container.read(crashReportingServiceProvider)->isEnabled());
    EXPECT_FALSE(container.read(performanceServiceProvider)->isEnabled());
    EXPECT_EQ(analytics->activityStart(), clock->now());
}
