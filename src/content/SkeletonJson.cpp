/*
 * Turns a JSON document into a SkeletonData, checking it along the way. Read takes bones first,
 * then slots, skins and animations, because later parts refer to earlier ones by name. ReadSkins
 * and ReadSkin can also add to data that already exists. Attachment names become ids through
 * AttachmentId on that same data, which ties a slot's default, a skin's entry and an animation key
 * together. Broken rules throw through Fail, while missing required members and wrong types throw
 * from the JSON library.
 */
#include "content/SkeletonJson.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace stylora {
namespace {

using Json = nlohmann::ordered_json;

// Marked noreturn so that ParseCurve can end in it without returning a value.
[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument("skeleton: " + what); }

Animation::Curve ParseCurve(const Json& value) {
    std::string name = value.get<std::string>();
    if (name == "linear") return Animation::Curve::Linear;
    if (name == "stepped") return Animation::Curve::Stepped;
    if (name == "smooth") return Animation::Curve::Smooth;
    Fail("unknown curve " + name);
}

// FindBone reports a miss as a negative index; failing here keeps such an index out of timelines,
// slots and parents.
int BoneOf(const SkeletonData& data, const std::string& name) {
    int bone = data.FindBone(name);
    if (bone < 0) Fail("no bone " + name);
    return bone;
}

int SlotOf(const SkeletonData& data, const std::string& name) {
    int slot = data.FindSlot(name);
    if (slot < 0) Fail("no slot " + name);
    return slot;
}

// [time, x] or [time, x, y], with an optional curve name last.
std::vector<Animation::Key> ReadKeys(const Json& keys, size_t values, Animation::Curve curve, float& end) {
    std::vector<Animation::Key> out;
    for (const auto& k : keys) {
        // Checked before indexing, because operator[] on a const JSON array does not check bounds.
        if (!k.is_array() || k.size() < values + 1) Fail("key needs a time and " + std::to_string(values) + " values");
        Animation::Key key{k[0].get<float>(), k[1].get<float>(), values > 1 ? k[2].get<float>() : 0.f, curve};
        // With two values, the time and the pair fill indexes 0 to 2 and a curve name sits at 3;
        // with one value it sits at 2.
        if (k.size() > values + 1) key.curve = ParseCurve(k[values + 1]);
        // Equal times are accepted; only a step backwards is refused.
        if (!out.empty() && key.time < out.back().time) Fail("keys out of time order");
        // The caller passes the same end for all of an animation's timelines, so it finishes as
        // the latest key time.
        end = std::max(end, key.time);
        out.push_back(key);
    }
    return out;
}

// Collects the timelines in local lists and adds the animation last, once its length is known, so
// a bad timeline throws before the animation is added.
void ReadAnimation(SkeletonData& data, const std::string& name, const Json& doc) {
    // Attachment keys take no curve; for the other keys this one holds unless the key names its
    // own.
    Animation::Curve curve = doc.contains("curve") ? ParseCurve(doc["curve"]) : Animation::Curve::Linear;
    std::vector<Animation::BoneTimeline> bones;
    std::vector<Animation::SlotTimeline> slots;
    float end = 0;
    if (doc.contains("bones"))
        for (const auto& [boneName, timelines] : doc["bones"].items()) {
            int bone = BoneOf(data, boneName);
            using P = Animation::BoneTimeline::Property;
            for (const auto& [kind, keys] : timelines.items()) {
                if (kind == "rotate") bones.push_back({bone, P::Rotate, ReadKeys(keys, 1, curve, end)});
                else if (kind == "translate") bones.push_back({bone, P::Translate, ReadKeys(keys, 2, curve, end)});
                else if (kind == "scale") bones.push_back({bone, P::Scale, ReadKeys(keys, 2, curve, end)});
                else Fail("unknown bone timeline " + kind + " in " + name);
            }
        }
    if (doc.contains("slots"))
        for (const auto& [slotName, timelines] : doc["slots"].items()) {
            // A slot gets one timeline holding both attachment and colour keys, whereas a bone
            // gets one per property.
            Animation::SlotTimeline timeline{SlotOf(data, slotName)};
            if (timelines.contains("attachment"))
                for (const auto& k : timelines["attachment"]) {
                    float t = k.at(0).get<float>();
                    if (!timeline.attachments.empty() && t < timeline.attachments.back().time)
                        Fail("attachment keys out of time order in " + name);
                    // JSON null is stored as -1 without a lookup, since reading it as a string
                    // would throw.
                    int id = k.at(1).is_null() ? -1 : data.AttachmentId(k.at(1).get<std::string>());
                    timeline.attachments.push_back({t, id});
                    end = std::max(end, t);
                }
            if (timelines.contains("color"))
                for (const auto& k : timelines["color"]) {
                    Animation::ColorKey key{k.at(0).get<float>(), SkeletonJson::ParseColor(k.at(1).get<std::string>()), curve};
                    if (k.size() > 2) key.curve = ParseCurve(k[2]);
                    if (!timeline.colors.empty() && key.time < timeline.colors.back().time)
                        Fail("colour keys out of time order in " + name);
                    timeline.colors.push_back(key);
                    end = std::max(end, key.time);
                }
            slots.push_back(std::move(timeline));
        }
    // Without a duration the last key time is used: keys at 0 and 1 give 1. If the keys all sit at
    // 0 the result is 0, which is refused, so such a pose needs an explicit duration.
    float duration = doc.value("duration", end);
    if (duration <= 0) Fail("animation " + name + " has no length");
    Animation& animation = data.AddAnimation(name, duration);
    animation.bones = std::move(bones);
    animation.slots = std::move(slots);
}

}  // namespace

Color SkeletonJson::ParseColor(const std::string& rgba) {
    // Both checks are needed: std::stoul alone would accept a sign, a 0x prefix or trailing junk.
    // Eight hex digits also fit 32 bits exactly.
    if (rgba.size() != 8 || rgba.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        Fail("colour must be 8 hex digits: " + rgba);
    return Color::Rgba(static_cast<unsigned>(std::stoul(rgba, nullptr, 16)));
}

void SkeletonJson::ReadSkin(SkeletonData& data, const std::string& skinName, const Json& slots) {
    SkeletonSkin& skin = data.AddSkin(skinName);
    for (const auto& [slotName, attachments] : slots.items()) {
        int slot = SlotOf(data, slotName);
        for (const auto& [attName, a] : attachments.items()) {
            // Reading with at() makes sprite, width and height required; value() lets position,
            // rotation and flip default to zero or false.
            Attachment att;
            att.spriteName = a.at("sprite").get<std::string>();
            att.position = {a.value("x", 0.f), a.value("y", 0.f)};
            att.rotation = a.value("rotation", 0.f);
            att.size = {a.at("width").get<float>(), a.at("height").get<float>()};
            att.flipX = a.value("flipX", false);
            if (a.contains("color")) att.color = ParseColor(a["color"].get<std::string>());
            if (a.contains("region")) {
                const auto& r = a["region"];
                if (!r.is_array() || r.size() != 4) Fail("region of " + attName + " needs four fractions");
                for (size_t i = 0; i < 4; ++i) att.region[i] = r[i].get<float>();
                // Entries 0 and 2 bound one axis, 1 and 3 the other. [0, 0, 0.5, 1] passes, while
                // [0.5, 0, 0.5, 1] fails because its first axis has no extent.
                if (att.region[0] < 0 || att.region[1] < 0 || att.region[2] > 1 || att.region[3] > 1 ||
                    att.region[0] >= att.region[2] || att.region[1] >= att.region[3])
                    Fail("region of " + attName + " must lie inside its sprite");
            }
            if (att.size.x <= 0 || att.size.y <= 0) Fail("attachment " + attName + " of " + skinName + " has no size");
            skin.Set(slot, data.AttachmentId(attName), data.NewAttachment(std::move(att)));
        }
    }
}

void SkeletonJson::ReadSkins(SkeletonData& data, const Json& skins) {
    for (const auto& [skinName, slots] : skins.items()) ReadSkin(data, skinName, slots);
}

std::unique_ptr<SkeletonData> SkeletonJson::Read(std::string name, const Json& doc) {
    // Held by a unique_ptr, so a throw midway frees the half-built data.
    auto data = std::make_unique<SkeletonData>(std::move(name));
    for (const auto& b : doc.at("bones")) {
        BoneData bone;
        bone.name = b.at("name").get<std::string>();
        // Searches only the bones added so far, so a parent must be listed before its children.
        // This also rules out cycles.
        if (b.contains("parent")) bone.parent = BoneOf(*data, b["parent"].get<std::string>());
        else if (!data->bones().empty()) Fail("only the first bone may have no parent: " + bone.name);
        bone.position = {b.value("x", 0.f), b.value("y", 0.f)};
        bone.rotation = b.value("rotation", 0.f);
        bone.scale = {b.value("scaleX", 1.f), b.value("scaleY", 1.f)};
        data->AddBone(std::move(bone));
    }
    if (data->bones().empty()) Fail("no bones");
    for (const auto& s : doc.at("slots")) {
        SlotData slot;
        slot.name = s.at("name").get<std::string>();
        slot.bone = BoneOf(*data, s.at("bone").get<std::string>());
        if (s.contains("attachment") && !s["attachment"].is_null())
            slot.attachmentId = data->AttachmentId(s["attachment"].get<std::string>());
        if (s.contains("color")) slot.color = ParseColor(s["color"].get<std::string>());
        data->AddSlot(std::move(slot));
    }
    if (doc.contains("skins")) ReadSkins(*data, doc["skins"]);
    if (doc.contains("animations"))
        for (const auto& [animName, a] : doc["animations"].items()) ReadAnimation(*data, animName, a);
    return data;
}

}  // namespace stylora
