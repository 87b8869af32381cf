#pragma once
#include <memory>

#include "platform/Prefs.h"

namespace stylora::test {

// Settings in memory whose writes fail while the disk is "full", as the
// SQLite store's do when the disk fills up: reads still work.
class FullDiskPrefsBackend final : public PrefsBackend {
public:
    explicit FullDiskPrefsBackend(std::shared_ptr<bool> full) : full_(std::move(full)) {}

    std::optional<PrefValue> Get(std::string_view key) const override { return values_.Get(key); }
    void Set(std::string_view key, const PrefValue& value) override {
        Check();
        values_.Set(key, value);
    }
    void Delete(std::string_view key) override {
        Check();
        values_.Delete(key);
    }
    void DeleteAll() override {
        Check();
        values_.DeleteAll();
    }
    std::map<std::string, PrefValue> All() const override { return values_.All(); }

private:
    void Check() const {
        if (*full_) throw PrefsError("Could not save to the settings file \"prefs.db\": the disk is full.");
    }
    std::shared_ptr<bool> full_;
    MemoryPrefsBackend values_;
};

}  // namespace stylora::test
