#pragma once
#include <string>
#include <vector>

#include "platform/skeleton/Attachment.h"

namespace stylora {

// A named set of attachments keyed by (slot, attachment name). A skin made by
// merging others holds the same pointers; the skeleton data owns the attachments.
class SkeletonSkin {
public:
    struct Entry {
        int slot = -1;
        int nameId = -1;  // the skeleton data's id of the attachment name
        const Attachment* attachment = nullptr;
    };

    explicit SkeletonSkin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Adds or replaces the attachment of (slot, nameId).
    void Set(int slot, int nameId, const Attachment* attachment);
    // Null when the skin has nothing for (slot, nameId).
    const Attachment* Find(int slot, int nameId) const;
    // Copies every attachment of other; a later skin's attachment replaces an
    // earlier one in the same slot and name. Allocates only beyond the capacity.
    void AddSkin(const SkeletonSkin& other);
    // Empties the skin and keeps its storage, so a refill does not allocate.
    void Clear() { entries_.clear(); }
    void Reserve(size_t entries) { entries_.reserve(entries); }

    const std::vector<Entry>& entries() const { return entries_; }
    size_t capacity() const { return entries_.capacity(); }

private:
    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace stylora
