#pragma once

#include <QString>

#include <deque>
#include <vector>

namespace nbl {

// A checker's records of its lines: they live in one pool (no allocation each), and those of removed
// lines are taken again. `Record` has a `raw` text and a default state.
template <typename Record> class RecordPool {
public:
    Record* take(const QString& raw) {
        Record* r;
        if (!m_free.empty()) {
            r = m_free.back();
            m_free.pop_back();
            *r = Record();
        } else {
            r = &m_pool.emplace_back();
        }
        r->raw = raw;
        return r;
    }
    void giveBack(Record* record) { m_free.push_back(record); }
    void clear() {
        m_free.clear();
        m_pool.clear();
    }

private:
    std::deque<Record> m_pool;
    std::vector<Record*> m_free;
};

} // namespace nbl
