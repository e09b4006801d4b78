#pragma once

#include "platform/ReplacingFile.h"

#include <memory>

#include <unistd.h>

// The exit code of a process ended at a step of a file's writing.
constexpr int KilledAtStep = 86;

// Ends the process with _exit at the stop-th step of writing any file
// (ReplacingFile::Step), as a kill there would: no destructor runs and
// nothing is tidied. Run it inside a death test (EXPECT_EXIT with
// testing::ExitedWithCode(KilledAtStep)), which runs the statement in a child
// process, then look at the folder as the next start finds it.
inline ReplacingFile::StepHook endingAtStep(int stop)
{
    auto steps = std::make_shared<int>(0);
    return [steps, stop](ReplacingFile::Step, const QString &) {
        if (++*steps == stop)
            ::_exit(KilledAtStep);
        return 0;
    };
}

inline void endProcessAtStep(int stop)
{
    ReplacingFile::setStepHook(endingAtStep(stop));
}
