// ResourceTable: the handle-to-record map behind each kind of device resource.
//
// Hands out ids from 1 upwards and never reuses one during a run, so a stale
// handle reads as unknown instead of reaching a newer resource. Get throws a
// std::invalid_argument naming the kind and the id. Used by the GL and the
// null back ends alike; depends on the standard library only.
#pragma once

#include <cstdint>
#include <fmt/format.h>
#include <stdexcept>
#include <unordered_map>

namespace platform {

template <class Id, class Record>
class ResourceTable {
public:
    explicit ResourceTable(const char* kind) : kind_(kind) {}

    Id Add(Record record) {
        const Id id{nextId_++};
        records_.emplace(id.value, std::move(record));
        return id;
    }

    Record* Find(Id id) {
        const auto it = records_.find(id.value);
        return it == records_.end() ? nullptr : &it->second;
    }
    const Record* Find(Id id) const { return const_cast<ResourceTable*>(this)->Find(id); }

    Record& Get(Id id) {
        if (Record* record = Find(id)) return *record;
        throw std::invalid_argument(fmt::format("unknown {} #{}", kind_, id.value));
    }
    const Record& Get(Id id) const { return const_cast<ResourceTable*>(this)->Get(id); }

    void Remove(Id id) { records_.erase(id.value); }

    template <class Fn>
    void ForEach(Fn&& fn) {
        for (auto& [id, record] : records_) fn(record);
    }

private:
    const char* kind_;
    std::uint32_t nextId_ = 1;
    std::unordered_map<std::uint32_t, Record> records_;
};

}  // namespace platform
