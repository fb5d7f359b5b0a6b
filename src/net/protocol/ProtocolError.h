// Why a received text is not a message this program accepts: the code it carried, the field that
// failed (1 for the first field, 0 for the message as a whole) and a short reason.
#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <utility>
#include <variant>

struct [[nodiscard]] ProtocolError {
    QString code;
    int field = 0;
    QString reason;
    // Set when the record was sound but this copy could not keep it (its disk refused the file):
    // what to tell in place of a fault of the message, naming the file and the system's reason.
    QString notKept;

    // "Protocol Error: GPR field 3", the text the recovery box shows.
    QString describe() const;
};

// Thrown inside a decoder or a handler's own cross-checks, and turned into a ProtocolError value
// before it reaches the dispatcher.
class ProtocolFailure : public std::exception {
public:
    explicit ProtocolFailure(ProtocolError error)
        : error_(std::move(error))
    {
    }
    const ProtocolError& error() const { return error_; }
    const char* what() const noexcept override { return "protocol error"; }

private:
    ProtocolError error_;
};

// A value or the ProtocolError that kept it from being made.
template <typename T> class ProtocolResult {
public:
    ProtocolResult(T value)
        : state_(std::move(value))
    {
    }
    ProtocolResult(ProtocolError error)
        : state_(std::move(error))
    {
    }
    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const ProtocolError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, ProtocolError> state_;
};
