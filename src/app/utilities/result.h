#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "base/format.h"

namespace redoubt {

/// The outcome of something that may fail without throwing. A failure always has a text, which may be shown to the
/// player, and a success never has one.
class Result {
public:
    static Result Success() { return Result(std::nullopt); }
    static Result Failure(std::string error) { return Result(std::move(error)); }

    /// Turns an exception into a failure with `errorMessage`, or else with the exception's own.
    static Result Try(const std::function<void()>& action, const std::optional<std::string>& errorMessage = {}) {
        try {
            action();
            return Success();
        } catch (const std::exception& exception) {
            return Failure(errorMessage.value_or(exception.what()));
        }
    }

    bool IsSuccess() const { return !_error; }
    bool IsFailure() const { return _error.has_value(); }
    /// Empty for a success.
    std::string Error() const { return _error.value_or(""); }

    auto Match(auto onSuccess, auto onFailure) const { return _error ? onFailure(*_error) : onSuccess(); }

    std::string ToString() const { return _error ? "Failure: " + *_error : "Success"; }

private:
    explicit Result(std::optional<std::string> error) : _error(std::move(error)) {}

    std::optional<std::string> _error;
};

/// A result whose success carries a value. A failure holds a default `T`.
template <class T>
class ResultOf : public Result {
public:
    ResultOf(T value) : ResultOf(Result::Success(), std::move(value)) {}

    static ResultOf Success(T value) { return value; }
    static ResultOf Failure(std::string error) { return {Result::Failure(std::move(error)), T{}}; }

    static ResultOf Try(const std::function<T()>& func, const std::optional<std::string>& customError = {}) {
        T value{};
        Result outcome = Result::Try([&] { value = func(); }, customError);
        return {std::move(outcome), std::move(value)};
    }

    const T& Value() const { return _value; }

    auto Match(auto onSuccess, auto onFailure) const { return IsSuccess() ? onSuccess(_value) : onFailure(Error()); }

    /// Goes on with a step that may fail too. A failure is handed on without calling it.
    auto Bind(auto func) const {
        using Next = decltype(func(_value));
        return IsSuccess() ? func(_value) : Next::Failure(Error());
    }

    auto Map(auto func) const {
        return Bind([&](const T& value) { return ResultOf<std::decay_t<decltype(func(value))>>(func(value)); });
    }

    const ResultOf& OnSuccess(auto action) const {
        if (IsSuccess()) action(_value);
        return *this;
    }

    const ResultOf& OnFailure(auto action) const {
        if (IsFailure()) action(Error());
        return *this;
    }

    std::string ToString() const { return IsSuccess() ? Format("Success: {0}", _value) : Result::ToString(); }

private:
    ResultOf(Result outcome, T value) : Result(std::move(outcome)), _value(std::move(value)) {}

    T _value;
};

}  // namespace redoubt
