// The one error type, the logger that reports it, and the trap that routines put around their steps.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/messages.h"

namespace velmora {

// The usual automation error numbers.
enum class ErrorCode : int32_t {
    InvalidArgument = 5,
    Overflow = 6,
    OutOfMemory = 7,
    Subscript = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    Internal = 51,
    BadFileNumber = 52,
    FileNotFound = 53,
    DeviceIo = 57,
    DiskFull = 61,
    PastEndOfFile = 62,
    PermissionDenied = 70,
    FileAccess = 75,
    PathNotFound = 76,
    InvalidUseOfNull = 94,
    InvalidPropertyValue = 380,
    ObjectRequired = 424,
    CannotCreateObject = 429,
    NoSuchMember = 438,
    Automation = 440,
    Printer = 482,
};

class Error : public std::exception {
public:
    // One of our own errors. The detail, a file's name for instance, follows the usual description.
    explicit Error(ErrorCode code, const std::wstring& detail = {});
    // An error that another component raised.
    Error(int32_t number, std::wstring source, std::wstring description);

    // The exception being handled, whatever its type. Call it inside a catch block only.
    static Error Current();

    const char* what() const noexcept override { return "VelmoraPrinter error"; }

    int32_t number;
    std::wstring source;
    std::wstring description;
};

// Appends the error to the log file and asks the user what to do: Retry or Cancel.
Answer ErrorLogger(const char* module, const char* routine, int line, const Error& error);

// For operations that answer with a number in place of throwing: 0, or that of the error.
template <typename Action>
int32_t ErrorNumberOf(Action&& action) {
    try {
        action();
        return 0;
    } catch (...) {
        return Error::Current().number;
    }
}

// For work done in a working file beside the one that the user knows, whose name would mean nothing to them:
// whatever the action throws comes out as the same error, naming the user's file.
template <typename Action>
auto NamingFile(const std::wstring& path, Action&& action) {
    try {
        return action();
    } catch (...) {
        throw Error(static_cast<ErrorCode>(Error::Current().number), path);
    }
}

inline constexpr const char* kPaginor = "PAGINOR";
inline constexpr const char* kAuxilor = "AUXILOR";
inline constexpr const char* kPdfWriter = "clsPdfWriter";

// Names a routine for the logger and traps its steps, which are numbered 10, 20, 30:
//
//     constexpr Routine routine{kPaginor, "LF"};
//     if (!routine.Step(10, [&] { ... })) return;
//
// Retry runs the step again, so a step that fails must leave no effect that would then happen twice.
struct Routine {
    const char* module;
    const char* name;

    // False when the step failed and the user cancelled: the routine is to be left.
    template <typename Action>
    bool Step(int line, Action&& action) const {
        for (;;) {
            try {
                action();
                return true;
            } catch (...) {
                if (!AskToRetry(line)) return false;
            }
        }
    }

    // A routine of a single step that gives a result: zero, false or empty after Cancel.
    template <typename Action>
    auto Result(Action&& action) const {
        decltype(action()) result{};
        Step(10, [&] { result = action(); });
        return result;
    }

private:
    bool AskToRetry(int line) const noexcept;
};

}  // namespace velmora
