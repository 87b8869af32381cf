#include "core/PlayerData.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace stylora {
namespace {

using Json = nlohmann::ordered_json;

Json ToJsonValue(const TopicUnlock& t) {
    return Json{{"idChar", t.idChar}, {"idTopic", t.idTopic}, {"nameTopic", t.nameTopic}};
}
Json ToJsonValue(const SkinOrders& s) { return Json{{"idTopic", s.idTopic}, {"idSkin", s.idSkin}}; }
Json ToJsonValue(const PlayerSkins& p) { return Json{{"idDance", p.idDance}, {"skins", p.skins}}; }

template <typename T>
Json ListToJson(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& item : list) out.push_back(ToJsonValue(item));
    return out;
}

// Where a value sits in the document ("ListPlayerSkins[3].skins"), spelled
// out only for a value of the wrong type: an album of thousands of entries is
// read without building a path for each of them.
struct Path {
    const Path* parent = nullptr;
    const char* key = nullptr;  // a field, or null for an index into the parent array
    size_t index = 0;
    std::string Text() const {
        std::string head = parent ? parent->Text() : "";
        if (!key) return head + "[" + std::to_string(index) + "]";
        return head.empty() ? key : head + "." + key;
    }
};

// Reads typed values out of a parsed document. A value of the wrong type is
// noted under its dotted path and leaves the target at its default.
class Reader {
public:
    explicit Reader(std::vector<std::string>& wrongTyped) : wrongTyped_(wrongTyped) {}

    void Read(const Json& value, const Path& path, int& out) {
        if (value.is_number_integer()) {
            const auto big = value.get<long long>();
            if (big >= std::numeric_limits<int>::min() && big <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(big);
                return;
            }
        }
        wrongTyped_.push_back(path.Text());
    }
    void Read(const Json& value, const Path& path, std::string& out) {
        if (value.is_string()) out = value.get_ref<const std::string&>();
        else if (value.is_null()) out.clear();  // an absent string
        else wrongTyped_.push_back(path.Text());
    }
    void Read(const Json& value, const Path& path, TopicUnlock& out) {
        if (!Object(value, path)) return;
        Field(value, &path, "idChar", out.idChar);
        Field(value, &path, "idTopic", out.idTopic);
        Field(value, &path, "nameTopic", out.nameTopic);
    }
    void Read(const Json& value, const Path& path, SkinOrders& out) {
        if (!Object(value, path)) return;
        Field(value, &path, "idTopic", out.idTopic);
        Field(value, &path, "idSkin", out.idSkin);
    }
    void Read(const Json& value, const Path& path, PlayerSkins& out) {
        if (!Object(value, path)) return;
        Field(value, &path, "idDance", out.idDance);
        Field(value, &path, "skins", out.skins);
    }
    template <typename T>
    void Read(const Json& value, const Path& path, std::vector<T>& out) {
        if (!value.is_array()) {
            wrongTyped_.push_back(path.Text());
            return;
        }
        std::vector<T> list(value.size());
        for (size_t i = 0; i < value.size(); ++i) Read(value[i], Path{&path, nullptr, i}, list[i]);
        out = std::move(list);
    }

    template <typename T>
    void Field(const Json& object, const Path* parent, const char* key, T& out) {
        auto it = object.find(key);
        if (it != object.end()) Read(*it, Path{parent, key}, out);
    }

private:
    bool Object(const Json& value, const Path& path) {
        if (value.is_object()) return true;
        wrongTyped_.push_back(path.Text());
        return false;
    }
    std::vector<std::string>& wrongTyped_;
};

}  // namespace

std::string PlayerData::ToJson() const {
    Json doc{
        {"level", level},
        {"level_live", level_live},
        {"fillNewMode", fillNewMode},
        {"unlockTopics", ListToJson(unlockTopics)},
        {"unlockRewards", ListToJson(unlockRewards)},
        {"skins", skins},
        {"danceId", danceId},
        {"ListPlayerSkins", ListToJson(ListPlayerSkins)},
        {"ListSkinOrders", ListToJson(ListSkinOrders)},
        {"idCharBg", idCharBg},
        {"countSkinReward", countSkinReward},
        {"idCharReward", idCharReward},
        {"idRewardCur", idRewardCur},
        {"skinsViewBundle", ListToJson(skinsViewBundle)},
    };
    // Replace rather than throw on text that is not valid UTF-8: a save must land.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerData::ReadResult PlayerData::FromJson(std::string_view text) {
    ReadResult result;
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return result;
    result.parsed = true;

    PlayerData read;
    Reader r(result.wrongTyped);
    const Path* root = nullptr;
    r.Field(doc, root, "level", read.level);
    r.Field(doc, root, "level_live", read.level_live);
    r.Field(doc, root, "fillNewMode", read.fillNewMode);
    r.Field(doc, root, "unlockTopics", read.unlockTopics);
    r.Field(doc, root, "unlockRewards", read.unlockRewards);
    r.Field(doc, root, "skins", read.skins);
    r.Field(doc, root, "danceId", read.danceId);
    r.Field(doc, root, "ListPlayerSkins", read.ListPlayerSkins);
    r.Field(doc, root, "ListSkinOrders", read.ListSkinOrders);
    r.Field(doc, root, "idCharBg", read.idCharBg);
    r.Field(doc, root, "countSkinReward", read.countSkinReward);
    r.Field(doc, root, "idCharReward", read.idCharReward);
    r.Field(doc, root, "idRewardCur", read.idRewardCur);
    r.Field(doc, root, "skinsViewBundle", read.skinsViewBundle);
    *this = std::move(read);
    return result;
}

}  // namespace stylora
