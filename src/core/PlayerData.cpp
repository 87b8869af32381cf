#include "core/PlayerData.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace stylora {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
concept Record = requires { typename T::StyloraSelf; };

// Both directions walk the same description: the record's STYLORA_FIELD
// declarations, in order.
Json ToJsonValue(int value) { return value; }
Json ToJsonValue(const std::string& value) { return value; }
template <Record T>
Json ToJsonValue(const T& record);
template <typename T>
Json ToJsonValue(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& item : list) out.push_back(ToJsonValue(item));
    return out;
}
template <Record T>
Json ToJsonValue(const T& record) {
    Json out = Json::object();
    static const T kDefaults{};
    ForEachMember<T>([&]<auto Pointer, typename Option>(Member<Pointer, Option> member) {
        // An optional member at its default is left out, as documents from before it lack it.
        if constexpr (std::is_same_v<Option, OptionalField>)
            if (record.*Pointer == kDefaults.*Pointer) return;
        out[std::string(member.name)] = ToJsonValue(record.*Pointer);
    });
    return out;
}

// Where a value sits in the document ("ListPlayerSkins[3].skins"), spelled
// out only for a value of the wrong type: an album of thousands of entries is
// read without building a path for each of them.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;  // a field, or empty for an index into the parent array
    size_t index = 0;
    std::string Text() const {
        if (!parent && key.empty()) return "";  // the document itself
        std::string head = parent ? parent->Text() : "";
        if (key.empty()) return head + "[" + std::to_string(index) + "]";
        return head.empty() ? std::string(key) : head + "." + std::string(key);
    }
};

// Reads typed values out of a parsed document. A value of the wrong type, or
// a number that does not fit, is noted under its dotted path and leaves the
// target at its default.
class Reader {
public:
    explicit Reader(PlayerData::ReadResult& result) : result_(result) {}

    void Read(const Json& value, const Path& path, int& out) {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                out = static_cast<int>(value.get<std::uint64_t>());
                return;
            }
        } else if (value.is_number_integer()) {
            const auto big = value.get<std::int64_t>();
            if (big >= std::numeric_limits<int>::min() && big <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(big);
                return;
            }
        }
        Refuse(path);
    }
    void Read(const Json& value, const Path& path, std::string& out) {
        if (value.is_string()) out = value.get_ref<const std::string&>();
        else if (value.is_null()) out.clear();  // an absent string
        else Refuse(path);
    }
    template <Record T>
    void Read(const Json& value, const Path& path, T& out) {
        if (!value.is_object()) {
            Refuse(path);
            return;
        }
        ForEachMember<T>([&]<auto Pointer, typename Option>(Member<Pointer, Option> member) {
            Field(value, &path, member.name, out.*Pointer);
        });
    }
    template <typename T>
    void Read(const Json& value, const Path& path, std::vector<T>& out) {
        if (!value.is_array()) {
            Refuse(path);
            return;
        }
        std::vector<T> list(value.size());
        for (size_t i = 0; i < value.size(); ++i) Read(value[i], Path{&path, {}, i}, list[i]);
        out = std::move(list);
    }

    template <typename T>
    void Field(const Json& object, const Path* parent, std::string_view key, T& out) {
        auto it = object.find(key);
        if (it != object.end()) Read(*it, Path{parent, key}, out);
    }

private:
    void Refuse(const Path& path) {
        if (result_.wrongTyped.size() < PlayerData::ReadResult::kNamed) result_.wrongTyped.push_back(path.Text());
        ++result_.wrongTypedCount;
    }
    PlayerData::ReadResult& result_;
};

}  // namespace

std::string PlayerData::ToJson() const {
    // Replace rather than throw on text that is not valid UTF-8: a save must land.
    return ToJsonValue(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerData::ReadResult PlayerData::FromJson(std::string_view text) {
    ReadResult result;
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return result;
    result.parsed = true;

    PlayerData read;
    Reader(result).Read(doc, Path{}, read);
    *this = std::move(read);
    return result;
}

}  // namespace stylora
