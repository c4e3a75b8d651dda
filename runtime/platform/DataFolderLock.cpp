#include "runtime/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

namespace rt::platform {

namespace {

struct HeldLocks {
    std::mutex mutex;
    // Folder (as first asked for, made absolute) and the descriptor that holds its lock; kept open for the
    // whole process.
    std::map<std::filesystem::path, int> descriptors;
};

HeldLocks& Held() {
    static HeldLocks held;
    return held;
}

std::filesystem::path KeyFor(const std::filesystem::path& folder) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(folder, error);
    return error ? std::filesystem::absolute(folder) : canonical;
}

} // namespace

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
    HeldLocks& held = Held();
    const std::lock_guard guard(held.mutex);
    const auto key = KeyFor(folder);
    if (held.descriptors.contains(key)) return true;
    const auto file = key / FILE_NAME;
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // No lock file can be made in a read-only folder; nothing can be written there either.
    if (descriptor < 0) return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        return reason != EWOULDBLOCK;
    }
    held.descriptors.emplace(key, descriptor);
    return true;
}

} // namespace rt::platform
