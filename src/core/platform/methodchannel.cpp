/*
 * Carries method calls over a binary messenger in both directions. An outgoing call is encoded,
 * sent and awaited through a state shared by the messenger's callback and the coroutine, so the
 * reply may come before, during or after the suspension, or once the coroutine is gone. For
 * incoming calls the installed handler decodes each message, passes the call on and encodes the
 * result into the reply.
 */
#include "core/platform/methodchannel.h"

#include "core/platform/standardmethodcodec.h"

#include <QLoggingCategory>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcChannel, "tessaron.platform.channel")

namespace tessaron {

namespace {

// The reply of one sent message, filled in by the messenger's callback and
// awaited by the sending coroutine (which may be gone by the time it comes).
struct PendingReply {
    // An empty byte array is a reply too, so arrival is told by the optional and not by the
    // content.
    std::optional<QByteArray> bytes;
    std::coroutine_handle<> waiter;
};

class ReplyAwaiter {
public:
    explicit ReplyAwaiter(std::shared_ptr<PendingReply> state) : m_state(std::move(state)) { }

    // True when the reply came inside send() itself; the coroutine then goes on without
    // suspending.
    bool await_ready() const noexcept { return m_state->bytes.has_value(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { m_state->waiter = waiter; }
    QByteArray await_resume() { return std::move(*m_state->bytes); }

private:
    std::shared_ptr<PendingReply> m_state;
};

// Lives in the coroutine frame: when the awaiting task is destroyed before the
// reply comes, the late reply finds no coroutine to resume.
struct WaiterGuard {
    std::shared_ptr<PendingReply> state;
    ~WaiterGuard() { state->waiter = nullptr; }
};

} // namespace

MethodChannel::MethodChannel(BinaryMessenger &messenger, QString name)
    : m_messenger(&messenger), m_name(std::move(name))
{
}

MethodChannel::~MethodChannel()
{
    // A channel that set no handler leaves the name alone, as another channel object may have
    // installed one there.
    if (m_hasHandler)
        m_messenger->setMessageHandler(m_name, {});
}

QCoro::Task<MethodResult> MethodChannel::invokeMethod(QString method, QVariant arguments)
{
    const auto message = StandardMethodCodec::encodeMethodCall({method, arguments});
    if (!message) {
        qCWarning(lcChannel) << "arguments of" << method << "on" << m_name << "cannot be encoded";
        co_return MethodResult::error(
            QString::fromLatin1(EncodingErrorCode), QStringLiteral("The arguments cannot be encoded"));
    }

    auto state = std::make_shared<PendingReply>();
    m_messenger->send(m_name, *message, [state](const QByteArray &reply) {
        // Only the first reply counts. The optional stays engaged after await_resume moves the
        // bytes out, so a late second reply is still dropped here.
        if (state->bytes)
            return;
        state->bytes = reply;
        // The handle is cleared before resuming, because the resumed coroutine may finish and
        // destroy its frame within this call.
        if (auto waiter = std::exchange(state->waiter, nullptr))
            waiter.resume();
    });

    // From here on only locals and parameters are used, which is what lets the channel be
    // destroyed while the reply is outstanding.
    const WaiterGuard guard {state};
    const QByteArray reply = co_await ReplyAwaiter(state);
    if (auto result = StandardMethodCodec::decodeEnvelope(reply))
        co_return *result;
    qCWarning(lcChannel) << "reply to" << method << "cannot be decoded";
    co_return MethodResult::error(QString::fromLatin1(InvalidReplyCode), QStringLiteral("The reply cannot be decoded"));
}

void MethodChannel::setMethodCallHandler(Handler handler)
{
    if (!handler) {
        if (m_hasHandler)
            m_messenger->setMessageHandler(m_name, {});
        m_hasHandler = false;
        return;
    }
    m_hasHandler = true;
    // The lambda holds copies of the name and handler, not the channel, so a reply given later
    // does not depend on this object.
    m_messenger->setMessageHandler(
        m_name, [name = m_name, handler = std::move(handler)](const QByteArray &message, BinaryMessenger::Reply reply) {
            const auto call = StandardMethodCodec::decodeMethodCall(message);
            if (!call) {
                qCWarning(lcChannel) << "undecodable call on" << name << "answered with the empty reply";
                reply({});
                return;
            }
            handler(*call, [name, reply](const MethodResult &result) {
                if (auto bytes = StandardMethodCodec::encodeResult(result)) {
                    reply(*bytes);
                    return;
                }
                qCWarning(lcChannel) << "result on" << name << "cannot be encoded";
                reply(*StandardMethodCodec::encodeErrorEnvelope(
                    QString::fromLatin1(EncodingErrorCode), QStringLiteral("The result cannot be encoded")));
            });
        });
}

} // namespace tessaron
