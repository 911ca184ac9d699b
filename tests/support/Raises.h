#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/runtime/RuntimeError.h"

// Passes when the operation raises the runtime error with that number and a
// text that mentions each of the given words; a failure shows what was raised.
template <class Operation>
::testing::AssertionResult raises(int number, Operation operation,
                                  std::initializer_list<std::string> mentions = {}) {
    try {
        operation();
    } catch (const runtime::RuntimeError& error) {
        if (error.number() != number)
            return ::testing::AssertionFailure()
                   << "raised " << error.number() << " (" << error.text() << "), not " << number;
        for (const std::string& word : mentions) {
            if (error.text().find(word) == std::string::npos)
                return ::testing::AssertionFailure()
                       << "the text '" << error.text() << "' does not mention '" << word << "'";
        }
        return ::testing::AssertionSuccess() << error.text();
    }
    return ::testing::AssertionFailure() << "raised nothing, expected " << number;
}
