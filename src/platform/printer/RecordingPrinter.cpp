#include "platform/printer/RecordingPrinter.h"

#include "platform/printer/Printers.h"

RecordingPrinter::RecordingPrinter(const RecordingPrintBackend::Options &options)
    : m_backend(std::make_shared<RecordingPrintBackend>(options))
{
    // A printer of the same name left in the list would stay current.
    Printers::remove(options.name);
    Printers::add(m_backend->info(), [backend = m_backend] { return backend; });
    Printers::select(options.name);
}

RecordingPrinter::~RecordingPrinter()
{
    Printers::remove(m_backend->info().deviceName);
}
