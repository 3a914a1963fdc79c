/*
 * Keeps one process-wide context, built on first use; nested scopes swap it and restore it in
 * reverse order.
 */
#include "core/platform/Context.h"

namespace nbl {

Context& context() {
    static Context c;
    return c;
}

ContextScope::ContextScope(Context replacement) : m_saved(std::move(context())) {
    context() = std::move(replacement);
}

ContextScope::~ContextScope() {
    context() = std::move(m_saved);
}

} // namespace nbl
