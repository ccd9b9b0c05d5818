#pragma once

#include <stdexcept>

#include "engine/core/object.h"

/// The game cannot go on: a broken asset, no display, a save in use. `main` prints the text and exits.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Call from a catch block. Logs the exception under the culprit's name, or rethrows it if it is a `FatalError`.
void ReportException(ObjectId culprit);

/// Calls game code so that an exception ends only that call.
template <class Call>
void Guarded(ObjectId culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportException(culprit);
    }
}
