/*
 * Keeps the text in std::runtime_error, where what() finds it, and the number beside it.
 */
#include "RuntimeError.h"

namespace runtime {

RuntimeError::RuntimeError(int number, const std::string& text)
    : std::runtime_error(text), m_number(number) {}

}  // namespace runtime
