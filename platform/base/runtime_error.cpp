/*
 * Names each runtime error kind and builds a RuntimeError's message from the kind's number, its
 * name and an optional detail.
 */
#include "platform/base/runtime_error.h"

namespace platform {

const char* describe(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Overflow:
        return "Overflow";
    case ErrorKind::DivisionByZero:
        return "Division by zero";
    case ErrorKind::TypeMismatch:
        return "Type mismatch";
    case ErrorKind::InvalidFloatingPointResult:
        return "Invalid floating-point result";
    case ErrorKind::ControlArrayElementMissing:
        return "Control array element does not exist";
    }
    return "Unknown error";
}

// Overflow with detail "1 + 2" reads "Run-time error 6: Overflow (1 + 2)"; an empty detail drops
// the parentheses.
RuntimeError::RuntimeError(ErrorKind kind, const std::string& detail)
    : std::runtime_error("Run-time error " + std::to_string(static_cast<int>(kind)) + ": " + describe(kind)
        + (detail.empty() ? std::string() : " (" + detail + ")"))
    , m_kind(kind)
{
}

}
