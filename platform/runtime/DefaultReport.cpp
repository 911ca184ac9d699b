/*
 * Turns exceptions that escape a handler into RuntimeError and passes them to one process-wide
 * reporter, or to standard error while none is installed. runTrapped runs the handler and catches
 * whatever it throws. currentError then translates the exception, and report delivers the result.
 */
#include "DefaultReport.h"

#include <cstdio>
#include <exception>
#include <new>
#include <utility>

namespace runtime::DefaultReport {

namespace {

Reporter& installedReporter() {
    // Built on first use, so a reporter can be installed even during the static initialisation of
    // another file.
    static Reporter reporter;
    return reporter;
}

void reportToStandardError(const RuntimeError& error) {
    std::fprintf(stderr, "Lanternhold: error %d: %s\n", error.number(), error.what());
    std::fflush(stderr);
}

}  // namespace

void setReporter(Reporter reporter) {
    installedReporter() = std::move(reporter);
}

void report(const RuntimeError& error) {
    if (installedReporter())
        installedReporter()(error);
    else
        reportToStandardError(error);
}

RuntimeError currentError() {
    try {
        // Rethrows the exception being handled to sort it by type; outside a catch block there is
        // none, and the program would terminate.
        throw;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return RuntimeError(kOutOfMemory, "Out of memory");
    } catch (const std::exception& error) {
        return RuntimeError(kInternalError, std::string("Internal error: ") + error.what());
    } catch (...) {
        return RuntimeError(kInternalError, "Internal error");
    }
}

bool runTrapped(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        report(currentError());
        return false;
    }
}

}  // namespace runtime::DefaultReport
