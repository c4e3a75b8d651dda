#pragma once

#include "runtime/platform/PreferenceBacking.h"

namespace rt::platform {

// Keeps committed values in memory, for tests: they can look at what has really been saved and how often.
class MemoryPreferenceBacking : public PreferenceBacking {
public:
    MemoryPreferenceBacking() = default;
    explicit MemoryPreferenceBacking(Values initial);

    Values Load() override;
    void Commit(bool clearAll, const Changes& changes) override;

    const Values& Committed() const { return committed; }
    int CommitCount() const { return commitCount; }

private:
    Values committed;
    int commitCount = 0;
};

} // namespace rt::platform
