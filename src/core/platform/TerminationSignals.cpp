/*
 * Hands the cleanup callback to the platform layer on construction and puts an empty one there on
 * destruction.
 */
#include "core/platform/TerminationSignals.h"

#include "core/platform/OsLayer.h"

namespace nbl {

TerminationSignals::TerminationSignals(std::function<void()> cleanup) {
    osLayer().setTerminationHandler(std::move(cleanup));
}

TerminationSignals::~TerminationSignals() {
    osLayer().setTerminationHandler({});
}

} // namespace nbl
