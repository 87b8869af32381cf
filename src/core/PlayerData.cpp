#include "core/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/JsonEvents.h"

namespace stylora {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
concept Record = requires { typename T::StyloraSelf; };

// Both directions walk the same description: the record's STYLORA_FIELD
// declarations, in order. The text is written straight into one string, as
// nlohmann's dump would write the record's tree, without making the tree.
void Append(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
void Append(std::string& out, const std::string& value) {
    const bool plain = std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u >= 0x80 || c == '"' || c == '\\';
    });
    if (!plain) {
        // Escapes, other scripts and text that is not valid UTF-8 (replaced rather than thrown on: a save must land).
        out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += value;
    out += '"';
}
template <Record T>
void Append(std::string& out, const T& record);
template <typename T>
void Append(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        Append(out, list[i]);
    }
    out += ']';
}
template <Record T>
void Append(std::string& out, const T& record) {
    out += '{';
    bool first = true;
    static const T kDefaults{};
    ForEachMember<T>([&]<auto Pointer, typename Option>(Member<Pointer, Option> member) {
        // An optional member at its default is left out, as records from before it lack it.
        if constexpr (std::is_same_v<Option, OptionalField>)
            if (record.*Pointer == kDefaults.*Pointer) return;
        if (!first) out += ',';
        first = false;
        out += '"';
        out += member.name;
        out += "\":";
        Append(out, record.*Pointer);
    });
    out += '}';
}

// Reads the stored text straight from the reader's events into a record,
// with no document tree in between: every object or array being read is a
// frame that knows where its values go. A value of the wrong type, or a number
// that does not fit, is noted under its dotted path ("ListPlayerSkins[3].skins",
// spelled out only then) and leaves its target at the default; what it holds
// is skipped.
class RecordReader {
public:
    explicit RecordReader(PlayerData& record, PlayerData::ReadResult& result) : root_(record), result_(result) { frames_.reserve(8); }

    // A value that is neither an object nor an array.
    struct Scalar {
        enum class Type { Int, Unsigned, String, Null, Other } type;
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        std::string_view text;
    };

    // The events of json::ReadEvents.
    bool Null() { return Value({Scalar::Type::Null}); }
    bool Bool(bool) { return Value({Scalar::Type::Other}); }
    bool Integer(std::int64_t v) { return Value({Scalar::Type::Int, v}); }
    bool Unsigned(std::uint64_t v) { return Value({Scalar::Type::Unsigned, 0, v}); }
    bool Float() { return Value({Scalar::Type::Other}); }
    bool String(std::string_view v) { return Value({Scalar::Type::String, 0, 0, v}); }
    bool StartObject() { return Open(true); }
    bool StartArray() { return Open(false); }
    bool EndObject() { return Close(); }
    bool EndArray() { return Close(); }
    bool Key(std::string_view name) {
        if (skip_ == 0) frames_.back().kind->member(frames_.back(), name);
        return true;
    }

    // One object or array being read, and where its next value goes.
    struct Frame;
    struct Kind {
        void (*member)(Frame& frame, std::string_view key);  // records: the key of the value that comes next
        void (*scalar)(RecordReader& reader, Frame& frame, const Scalar& value);
        void (*open)(RecordReader& reader, Frame& frame, bool object);
    };
    struct Frame {
        void* target;
        const Kind* kind;
        bool array = false;
        int member = -1;          // records: the member the next value is for, -1 for none
        std::string_view key;     // its name
        size_t index = 0;         // arrays: the element being read
    };

    // How a value of type T is read.
    template <typename T>
    struct Of;

    void Refuse() {
        if (result_.wrongTyped.size() < PlayerData::ReadResult::kNamed) result_.wrongTyped.push_back(PathText());
        ++result_.wrongTypedCount;
    }
    // Ignores what a refused object or array holds.
    void SkipOpened() { skip_ = 1; }
    void Push(Frame frame) { frames_.push_back(frame); }

private:
    bool Value(const Scalar& value) {
        if (skip_ > 0) return true;
        if (frames_.empty()) return false;  // the document is no object
        frames_.back().kind->scalar(*this, frames_.back(), value);
        return true;
    }
    bool Open(bool object);
    bool Close() {
        if (skip_ > 0) --skip_;
        else frames_.pop_back();
        return true;
    }
    std::string PathText() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.array) path += "[" + std::to_string(frame.index) + "]";
            else path += (path.empty() ? "" : ".") + std::string(frame.key);
        }
        return path;
    }

    PlayerData& root_;
    PlayerData::ReadResult& result_;
    std::vector<Frame> frames_;
    int skip_ = 0;  // depth inside a skipped object or array
};

template <>
struct RecordReader::Of<int> {
    static void Scalar(RecordReader& r, int& out, const RecordReader::Scalar& v) {
        constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        if (v.type == Scalar::Type::Int && v.integer >= lo && v.integer <= hi) out = static_cast<int>(v.integer);
        else if (v.type == Scalar::Type::Unsigned && v.unsignedInteger <= static_cast<std::uint64_t>(hi)) out = static_cast<int>(v.unsignedInteger);
        else r.Refuse();
    }
    static void Open(RecordReader& r, int&, bool) {
        r.Refuse();
        r.SkipOpened();
    }
};

template <>
struct RecordReader::Of<std::string> {
    static void Scalar(RecordReader& r, std::string& out, const RecordReader::Scalar& v) {
        if (v.type == Scalar::Type::String) out.assign(v.text);
        else if (v.type == Scalar::Type::Null) out.clear();  // an absent string
        else r.Refuse();
    }
    static void Open(RecordReader& r, std::string&, bool) {
        r.Refuse();
        r.SkipOpened();
    }
};

template <Record T>
struct RecordReader::Of<T> {
    // Calls use(member) for the member at `index` of T.
    template <typename Use>
    static void AtMember(int index, Use&& use) {
        int i = 0;
        ForEachMember<T>([&]<auto Pointer, typename Option>(Member<Pointer, Option> member) {
            if (i++ == index) use(member);
        });
    }
    static constexpr Kind kKind{
        [](Frame& frame, std::string_view key) {
            frame.member = -1;
            int i = 0;
            ForEachMember<T>([&]<auto Pointer, typename Option>(Member<Pointer, Option> member) {
                if (frame.member < 0 && member.name == key) frame.member = i, frame.key = member.name;
                ++i;
            });
        },
        [](RecordReader& r, Frame& frame, const RecordReader::Scalar& v) {
            T& record = *static_cast<T*>(frame.target);
            AtMember(frame.member, [&]<auto Pointer, typename Option>(Member<Pointer, Option>) {
                Of<std::remove_cvref_t<decltype(record.*Pointer)>>::Scalar(r, record.*Pointer, v);
            });
        },
        [](RecordReader& r, Frame& frame, bool object) {
            if (frame.member < 0) return r.SkipOpened();  // a key this version does not know
            T& record = *static_cast<T*>(frame.target);
            AtMember(frame.member, [&]<auto Pointer, typename Option>(Member<Pointer, Option>) {
                Of<std::remove_cvref_t<decltype(record.*Pointer)>>::Open(r, record.*Pointer, object);
            });
        },
    };
    static void Scalar(RecordReader& r, T&, const RecordReader::Scalar&) { r.Refuse(); }
    static void Open(RecordReader& r, T& out, bool object) {
        if (!object) {
            r.Refuse();
            return r.SkipOpened();
        }
        r.Push({&out, &kKind});
    }
};

template <typename U>
struct RecordReader::Of<std::vector<U>> {
    static constexpr Kind kKind{
        [](Frame&, std::string_view) {},
        [](RecordReader& r, Frame& frame, const RecordReader::Scalar& v) {
            auto& list = *static_cast<std::vector<U>*>(frame.target);
            frame.index = list.size();
            Of<U>::Scalar(r, list.emplace_back(), v);
        },
        [](RecordReader& r, Frame& frame, bool object) {
            auto& list = *static_cast<std::vector<U>*>(frame.target);
            frame.index = list.size();
            Of<U>::Open(r, list.emplace_back(), object);
        },
    };
    static void Scalar(RecordReader& r, std::vector<U>&, const RecordReader::Scalar&) { r.Refuse(); }
    static void Open(RecordReader& r, std::vector<U>& out, bool object) {
        if (object) {
            r.Refuse();
            return r.SkipOpened();
        }
        out.clear();
        r.Push({&out, &kKind, true});
    }
};

bool RecordReader::Open(bool object) {
    if (skip_ > 0) {
        ++skip_;
        return true;
    }
    if (frames_.empty()) {
        if (!object) return false;  // the document is no object
        Push({&root_, &Of<PlayerData>::kKind});
        return true;
    }
    frames_.back().kind->open(*this, frames_.back(), object);
    return true;
}

}  // namespace

std::string PlayerData::AlbumToJson(const std::vector<PlayerSkins>& looks) {
    std::string out;
    Append(out, looks);
    return out;
}

PlayerData::ReadResult PlayerData::AlbumFromJson(std::string_view text, std::vector<PlayerSkins>& looks) {
    // Read as the album of a record that holds nothing else.
    PlayerData record;
    const ReadResult read = record.FromJson(std::string(R"({"ListPlayerSkins":)").append(text).append("}"));
    if (read.parsed) looks = std::move(record.ListPlayerSkins);
    return read;
}

std::string PlayerData::ToJson() const {
    std::string out;
    Append(out, *this);
    return out;
}

PlayerData::ReadResult PlayerData::FromJson(std::string_view text) {
    ReadResult result;
    PlayerData read;
    RecordReader reader(read, result);
    if (!json::ReadEvents(text, reader)) return ReadResult{};
    result.parsed = true;
    *this = std::move(read);
    return result;
}

}  // namespace stylora
