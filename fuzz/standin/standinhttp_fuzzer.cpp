// Feeds arbitrary bytes to the stand-in's server as what a client sends on
// one loopback connection, then ends the client's side. Every request the
// parser hands on has an upper-case method, a path from "/" and lower-case
// header names, within the limits; whatever the server sends back is a
// sequence of HTTP/1.1 answers.
#include "core/base/clock.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"

#include "../loopbackexchange.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cstdlib>

namespace {

using namespace tessaron;
using namespace tessaron::standin;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Fixture {
    SystemClock clock;
    Server server {clock};
    QList<Request> requests;

    Fixture()
    {
        HttpConnection::Limits limits;
        limits.maxHeadBytes = 4096;
        limits.maxBodyBytes = 64 * 1024;
        server.setLimits(limits);
        server.addRoute(QStringLiteral("*"), QStringLiteral("/*"), [this](const Request &request) {
            requests.append(request);
            return Response::json(200, QJsonObject {{QStringLiteral("ok"), true}});
        });
        check(server.listen());
    }
};

// Made at the first input and kept for the run.
Fixture *makeFixture()
{
    static int argc = 1;
    static char name[] = "standin_http_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // A line per request would take most of the run.
    QLoggingCategory::setFilterRules(QStringLiteral("standin.*=false"));
    return new Fixture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Fixture *const fixture = makeFixture();
    fixture->requests.clear();
    // The server closes when the client has ended.
    const QByteArray answer = tessaron::fuzzing::exchangeOverLoopback(
        fixture->server.port(), QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), 5000);

    const HttpConnection::Limits &limits = fixture->server.limits();
    for (const Request &request : std::as_const(fixture->requests)) {
        check(request.method == request.method.toUpper());
        check(request.rawPath.startsWith('/'));
        check(request.body.size() <= limits.maxBodyBytes);
        for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
            check(it.key() == it.key().toLower() && !it.key().isEmpty());
        request.jsonObject();
        request.form();
    }
    check(answer.isEmpty() || answer.startsWith("HTTP/1.1 "));
    return 0;
}
