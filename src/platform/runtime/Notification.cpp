/*
 * Keeps a list of handlers and calls them in the order they were added. A list is never changed
 * once it is in place: adding, removing and dropping stale handlers each build a copy and swap it
 * in. Handlers may therefore attach or detach during a raise, which shows from the next raise on.
 */
#include "platform/runtime/Notification.h"

#include <algorithm>

namespace platform {

void Notification::Attach(const void* target, std::string_view operation, std::function<void()> call) {
    // The prefix must match the one in Detach. Attaching the same pair twice keeps both, and both
    // are called.
    Add({target, "inline:" + std::string(operation), std::move(call)});
}

void Notification::Detach(const void* target, std::string_view operation) {
    Remove(target, "inline:" + std::string(operation));
}

void Notification::Add(Handler handler) {
    auto next = handlers_ ? std::make_shared<HandlerList>(*handlers_) : std::make_shared<HandlerList>();
    next->push_back(std::move(handler));
    handlers_ = std::move(next);
}

void Notification::Remove(const void* target, const std::string& operation) {
    if (!handlers_) return;
    // Searches from the end, so one call removes only the latest match.
    for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
        if (it->target == target && it->operation == operation) {
            auto next = std::make_shared<HandlerList>(*handlers_);
            // Turns the reverse position into an index: for the middle one of three handlers the
            // distance is 2, giving index 1.
            next->erase(next->begin() + (std::distance(it, handlers_->rend()) - 1));
            // This may free the list the iterator points into, so the search ends here.
            handlers_ = std::move(next);
            return;
        }
    }
}

void Notification::DropStaleHandlers() const {
    // Copies the list only if something in it is stale.
    if (!handlers_ || std::none_of(handlers_->begin(), handlers_->end(), [](const Handler& h) { return h.IsStale(); }))
        return;
    auto next = std::make_shared<HandlerList>(*handlers_);
    std::erase_if(*next, [](const Handler& h) { return h.IsStale(); });
    handlers_ = std::move(next);
}

void Notification::Raise() const {
    DropStaleHandlers();
    if (!handlers_ || handlers_->empty()) return;
    // Holds the list alive while handlers swap in new ones.
    const std::shared_ptr<const HandlerList> snapshot = handlers_;
    // A handler may destroy another one's target at once (DestroyImmediate):
    // that one is skipped now and dropped at the next raise.
    for (const Handler& handler : *snapshot) {
        if (!handler.IsStale()) handler.call();
    }
}

}  // namespace platform
