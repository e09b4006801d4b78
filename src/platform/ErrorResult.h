#pragma once

#include <exception>
#include <utility>

// The one way code turns an error into a result of its own (a problem in the
// report, a value kept, a default) instead of letting it go on to the edge
// of the command (CommandGuard::run), which tells the user. Only an error of
// the type named is turned; any other goes on.
namespace ErrorResult {

// work's value; onError's, given the error, when work throws an Error.
template <class Error = std::exception, class Work, class OnError>
auto orElse(Work &&work, OnError &&onError) -> decltype(work())
{
    try {
        return std::forward<Work>(work)();
    } catch (const Error &error) {
        return std::forward<OnError>(onError)(error);
    }
}

// Runs undo, which must not throw, and swallows what it throws: for a
// destructor, which nothing may escape.
template <class Undo>
void quietly(Undo &&undo) noexcept
{
    try {
        std::forward<Undo>(undo)();
    } catch (...) {
    }
}

} // namespace ErrorResult
