#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The errors that the runtime reports for a failing operation inside an event procedure.
// None is handled by the game: the runtime reports it and ends the program.
enum class ErrorKind {
    Overflow = 6,
    DivisionByZero = 11,
    TypeMismatch = 13,
    InvalidFloatingPointResult = 16,
    ControlArrayElementMissing = 340,
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, const std::string& detail);

    ErrorKind kind() const { return m_kind; }

private:
    ErrorKind m_kind;
};

// "Overflow", "Type mismatch", ...
const char* describe(ErrorKind kind);

}
