#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// The error that every platform and system procedure raises: a number the
// platform's users know (6 overflow, 9 subscript, 94 invalid use of Null,
// 3xxx database engine) and a text that names the file or object concerned.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& text);

    int number() const noexcept { return m_number; }
    std::string text() const { return what(); }

private:
    int m_number;
};

// Numbers of the runtime's own errors.
enum ErrorNumber : int {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kInternalError = 51,
    kBadFileName = 52,
    kFileNotFound = 53,
    kDeviceUnavailable = 68,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kInvalidUseOfNull = 94,
};

}  // namespace runtime
