#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

// A list of listeners called in the order they were added. Listeners may add or remove listeners while it is
// being raised; a listener removed during the call is not called afterwards.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener)
    {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id)
    {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const
    {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (IsListed(entry.id)) {
                (*entry.listener)(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    bool IsListed(ListenerId id) const
    {
        for (const Entry& e : listeners_) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace rt
