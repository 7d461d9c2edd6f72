#pragma once
// The failures that the framework raises. Program code catches them by class,
// as it would any other run-time exception.
#include <stdexcept>
#include <string>

class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message, int errorNumber = 0)
        : std::runtime_error(message), errorNumber_(errorNumber)
    {
    }
    std::string Message() const { return what(); }
    int ErrorNumber() const { return errorNumber_; }

private:
    int errorNumber_;
};

// An object that should exist was missing.
class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// A file or folder operation failed; the message is the system's error text.
class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

// A value handed to the framework that it cannot take, such as an unknown
// property key in a stored layout.
class InvalidArgumentException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};
