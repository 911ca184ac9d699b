#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "platform/runtime/RuntimeError.h"

// The runtime error that the call raises. A call that raises none fails the
// test and yields error 0, so the caller's checks on number and text fail too.
template <class Call>
runtime::RuntimeError raisedError(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (const runtime::RuntimeError& error) {
        return error;
    }
    ADD_FAILURE() << "no runtime error raised";
    return runtime::RuntimeError(0, "");
}
