#pragma once

#include <functional>

namespace nbl {

// While it lives, the system's request to end the program (a termination signal, or the console's
// close) runs `cleanup` in the event loop, nested loops included, through the context's layer. The
// manager holds one while a start has the bot's sources hooked, so a killed manager still takes its
// hooks out.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> cleanup);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
};

} // namespace nbl
