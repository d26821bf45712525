#pragma once

#include "core/errors/apierror.h"
#include "core/errors/displaytext.h"

#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace tessaron {

// The state a notifier publishes for one load: nothing yet, loading, data,
// or an error. Compared by value; success compares its data deeply.
template <typename T> class AppState {
public:
    // Callbacks for maybeWhen/whenOrNull; any may be left empty.
    template <typename R> struct Cases {
        std::function<R()> initial {};
        std::function<R()> loading {};
        std::function<R(const T &)> success {};
        std::function<R(const ApiError &)> error {};
    };

    AppState() = default;
    static AppState initial() { return AppState(Initial {}); }
    static AppState loading() { return AppState(Loading {}); }
    static AppState success(T data) { return AppState(Success {std::move(data)}); }
    static AppState error(ApiError message) { return AppState(Error {std::move(message)}); }

    // The success case's data; empty in the other cases.
    std::optional<T> data() const
    {
        if (const auto *s = std::get_if<Success>(&m_value))
            return s->data;
        return std::nullopt;
    }
    // The same where it lies, for reading without a copy; null in the other
    // cases. A loop over data() would walk a temporary that is gone.
    const T *successData() const
    {
        const auto *s = std::get_if<Success>(&m_value);
        return s ? &s->data : nullptr;
    }
    bool isSuccess() const { return std::holds_alternative<Success>(m_value); }
    bool isLoading() const { return std::holds_alternative<Loading>(m_value); }

    // Calls the callback of the current case and returns its result.
    template <typename FI, typename FL, typename FS, typename FE>
    auto when(FI &&initial, FL &&loading, FS &&success, FE &&error) const -> std::invoke_result_t<FI &>
    {
        using R = std::invoke_result_t<FI &>;
        switch (m_value.index()) {
        case 0: return static_cast<R>(initial());
        case 1: return static_cast<R>(loading());
        case 2: return static_cast<R>(success(std::get<Success>(m_value).data));
        case 3: return static_cast<R>(error(std::get<Error>(m_value).message));
        }
        throw std::logic_error("Unexpected subclass");
    }

    // The given callback of the current case, else orElse.
    template <typename R> R maybeWhen(const Cases<R> &cases, const std::function<R()> &orElse) const
    {
        switch (m_value.index()) {
        case 0: return cases.initial ? cases.initial() : orElse();
        case 1: return cases.loading ? cases.loading() : orElse();
        case 2: return cases.success ? cases.success(std::get<Success>(m_value).data) : orElse();
        case 3: return cases.error ? cases.error(std::get<Error>(m_value).message) : orElse();
        }
        throw std::logic_error("Unexpected subclass");
    }

    // The given callback of the current case, else nothing.
    template <typename R>
    auto whenOrNull(const Cases<R> &cases) const -> std::conditional_t<std::is_void_v<R>, void, std::optional<R>>
    {
        if constexpr (std::is_void_v<R>) {
            maybeWhen<void>(cases, [] {});
        } else {
            return maybeWhen<std::optional<R>>(
                {
                    cases.initial ? std::function<std::optional<R>()>(cases.initial) : nullptr,
                    cases.loading ? std::function<std::optional<R>()>(cases.loading) : nullptr,
                    cases.success ? std::function<std::optional<R>(const T &)>(cases.success) : nullptr,
                    cases.error ? std::function<std::optional<R>(const ApiError &)>(cases.error) : nullptr,
                },
                [] { return std::optional<R> {}; });
        }
    }

    // "AppState<List<int>>.success(data: [1, 2])" and the like.
    QString toString() const
    {
        const QString prefix = QStringLiteral("AppState<") + TypeDisplayName<T>::name() + QStringLiteral(">.");
        return when([&] { return prefix + QStringLiteral("initial()"); },
            [&] { return prefix + QStringLiteral("loading()"); },
            [&](const T &data) {
                return prefix + QStringLiteral("success(data: ") + displayText(data) + QLatin1Char(')');
            },
            [&](const ApiError &message) {
                return prefix + QStringLiteral("error(message: ") + message.toString() + QLatin1Char(')');
            });
    }

    bool operator==(const AppState &) const = default;

    size_t hash(size_t seed) const
    {
        using ::qHash;
        using tessaron::qHash;
        switch (m_value.index()) {
        case 2: return qHashMulti(seed, 2, std::get<Success>(m_value).data);
        case 3: return qHashMulti(seed, 3, std::get<Error>(m_value).message);
        default: return qHashMulti(seed, m_value.index());
        }
    }

private:
    struct Initial {
        bool operator==(const Initial &) const = default;
    };
    struct Loading {
        bool operator==(const Loading &) const = default;
    };
    struct Success {
        T data;
        bool operator==(const Success &) const = default;
    };
    struct Error {
        ApiError message;
        bool operator==(const Error &) const = default;
    };

    template <typename V> explicit AppState(V value) : m_value(std::move(value)) { }

    std::variant<Initial, Loading, Success, Error> m_value;
};

template <typename T> size_t qHash(const AppState<T> &state, size_t seed = 0)
{
    return state.hash(seed);
}

} // namespace tessaron
