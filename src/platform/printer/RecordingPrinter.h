#pragma once

#include "platform/printer/RecordingPrintBackend.h"

#include <memory>

// For tests: adds a recording printer to the printer list and makes it the
// current printer for as long as it lives; then the default printer is
// current again. Reports printed meanwhile can be read back primitive by
// primitive.
class RecordingPrinter
{
public:
    explicit RecordingPrinter(const RecordingPrintBackend::Options &options = RecordingPrintBackend::Options());
    ~RecordingPrinter();
    RecordingPrinter(const RecordingPrinter &) = delete;
    RecordingPrinter &operator=(const RecordingPrinter &) = delete;

    RecordingPrintBackend &record() const { return *m_backend; }
    RecordingPrintBackend *operator->() const { return m_backend.get(); }

private:
    std::shared_ptr<RecordingPrintBackend> m_backend;
};
