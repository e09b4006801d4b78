#pragma once

#include <string>
#include <vector>

// A program run with its arguments, as the build runs it: its exit status,
// and what it wrote to its standard output when asked for.
class Command
{
public:
    explicit Command(std::vector<std::string> arguments) : m_arguments(std::move(arguments)) {}

    // Runs it with the standard streams of this process; returns its status.
    int run() const;
    // Runs it with its standard output read into output; returns its status.
    int capture(std::string &output) const;

private:
    std::vector<std::string> m_arguments;
};
