#pragma once

#include "platform/ErrorResult.h"

#include <exception>
#include <utility>

// Work undone when its scope is left by an error (a half-made file removed,
// controls given back), the error going on unchanged: a scope guard, never a
// catch that rethrows. What the undo throws itself is dropped: the error
// that left the scope is the one to tell.
template <class Undo>
class OnFailure
{
public:
    explicit OnFailure(Undo undo) : m_undo(std::move(undo)), m_errors(std::uncaught_exceptions()) {}
    ~OnFailure()
    {
        if (std::uncaught_exceptions() > m_errors)
            ErrorResult::quietly(m_undo);
    }
    OnFailure(const OnFailure &) = delete;
    OnFailure &operator=(const OnFailure &) = delete;

private:
    Undo m_undo;
    int m_errors;
};
