#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/PrefKey.h"

namespace stylora {

// One stored value: a key holds either an int or a string.
using PrefValue = std::variant<int, std::string>;

// Where the settings live. Each write must be on disk when the call returns.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every key with its value, sorted by key.
    virtual std::map<std::string, PrefValue> All() const = 0;
};

// Raised when the settings file cannot be opened or written; the text names
// the path and what the player can do about it.
class PrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MemoryPrefsBackend final : public PrefsBackend {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const PrefValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    std::map<std::string, PrefValue> All() const override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

// SQLite file "prefs.db" in the data folder. A file that is not a readable
// database of these settings (damaged, another program's database, not a
// plain file) is renamed aside with a timestamp and a fresh one is started.
// The backend holds the file exclusively while it lives, so a second game on
// the same data folder is refused instead of overwriting this one's saves.
class SqlitePrefsBackend final : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.db";

    // How long opening waits for another program to let go of the file.
    static constexpr int kBusyTimeoutMs = 2000;

    // Creates the data folder when needed. Throws PrefsError; so do the
    // reads and writes below when the file fails underneath them.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& dataDir,
                                                    int busyTimeoutMs = kBusyTimeoutMs);
    // For looking only: creates nothing, sets nothing aside and needs no write
    // access; writes throw. An absent file reads as an empty store. Throws
    // PrefsError when the file is unusable, naming what is wrong.
    static std::unique_ptr<PrefsBackend> OpenForReading(const std::filesystem::path& dataDir);
    // Whether `path` is the settings file of `dataDir` or one of its SQLite
    // companions, by any name (a relative path, a link).
    static bool IsStoreFile(const std::filesystem::path& dataDir, const std::filesystem::path& path);
    ~SqlitePrefsBackend() override;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const PrefValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    std::map<std::string, PrefValue> All() const override;

    const std::filesystem::path& path() const { return path_; }

private:
    struct Db;
    SqlitePrefsBackend(std::filesystem::path path, std::unique_ptr<Db> db);
    std::filesystem::path path_;
    std::unique_ptr<Db> db_;
};

// The settings store the game reads and writes: ints read 0 and strings read
// "" when absent, and a key of the other type reads as absent.
class Prefs {
public:
    using WriteListener = std::function<void(std::string_view key, const PrefValue& value)>;

    explicit Prefs(std::unique_ptr<PrefsBackend> backend);

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, const std::string& fallback = "") const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, const std::string& value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // The game's own keys, each only with its type.
    int GetInt(IntKey key, int fallback = 0) const { return GetInt(key.name, fallback); }
    std::string GetString(TextKey key, const std::string& fallback = "") const { return GetString(key.name, fallback); }
    void SetInt(IntKey key, int value) { SetInt(key.name, value); }
    void SetString(TextKey key, const std::string& value) { SetString(key.name, value); }
    bool HasKey(IntKey key) const { return HasKey(key.name); }
    bool HasKey(TextKey key) const { return HasKey(key.name); }
    void DeleteKey(IntKey key) { DeleteKey(key.name); }
    void DeleteKey(TextKey key) { DeleteKey(key.name); }
    int GetInt(TextKey key, int fallback = 0) const = delete;
    std::string GetString(IntKey key, const std::string& fallback = "") const = delete;
    void SetInt(TextKey key, int value) = delete;
    void SetString(IntKey key, const std::string& value) = delete;

    // The whole store as one JSON object, keys sorted. Bytes of a key or a
    // text that are not UTF-8 are written as "\xNN"; `escapedKeys` (when
    // given) receives the keys where that happened.
    nlohmann::ordered_json Dump(std::vector<std::string>* escapedKeys = nullptr) const;

    // Called after every SetInt and SetString has landed (the trace records
    // them). Deletes are not reported: a listener sees values, never absence.
    void SetWriteListener(WriteListener listener) { listener_ = std::move(listener); }

private:
    void Write(std::string_view key, const PrefValue& value);
    std::unique_ptr<PrefsBackend> backend_;
    WriteListener listener_;
};

}  // namespace stylora
