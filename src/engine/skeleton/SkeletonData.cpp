/*
 * Turns a JSON file into a SkeletonData that callers see only as const. Load finds the file and
 * answers from the cache, or passes the text to Parse, which runs SkeletonDataReader over it; a
 * "base" key makes the reader call Load again, so loading is recursive. Cache() and Loading() are
 * the state shared by these nested calls, plain statics with no lock. Bad content throws
 * ParseFailure from any depth of the reader; Parse turns it into an error text and Load logs that
 * with the path.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {
namespace {
// Counts the files being parsed at once, the first one included: the eighth nested file may not
// name a base. A base found in the cache is not parsed again and adds nothing.
constexpr size_t kMaxBaseDepth = 8;

// Keyed by the file FindResource returned, not by the path asked for. Failed loads are not stored,
// so the next Load tries them again.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}
// Paths being loaded, innermost last: a base that is already here is a cycle.
std::vector<std::string>& Loading() {
    static std::vector<std::string> loading;
    return loading;
}

// Not derived from std::exception and caught only in Parse, so the helpers that throw it must run
// underneath Parse.
struct ParseFailure {
    std::string what;
};

[[noreturn]] void Fail(std::string what) {
    throw ParseFailure{std::move(what)};
}

// An absent key gives the fallback, but a key that is present with another type fails, JSON null
// included. The number readers below follow the same rule.
std::string ReadString(const Json& obj, const char* key, const std::string& where,
                       std::string fallback = {}) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) Fail(where + ": \"" + key + "\" is not a text");
    return it->get<std::string>();
}

float ReadFloat(const Json& obj, const char* key, const std::string& where, float fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) Fail(where + ": \"" + key + "\" is not a number");
    // Checked as a double before narrowing, so the conversion to float cannot overflow.
    const double v = it->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 1e9) Fail(where + ": \"" + key + "\" is out of range");
    return float(v);
}

int ReadInt(const Json& obj, const char* key, const std::string& where, int fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    // Goes by the JSON type, not the value: 2.0 is refused although it is whole.
    if (!it->is_number_integer()) Fail(where + ": \"" + key + "\" is not a whole number");
    const auto v = it->get<long long>();
    if (v < -2147483647LL || v > 2147483647LL) Fail(where + ": \"" + key + "\" is out of range");
    return int(v);
}

// Channels are clamped rather than refused, and a missing alpha stays 1: [2, 0.5, -1] gives (1,
// 0.5, 0, 1).
Color ReadColor(const Json& obj, const std::string& where) {
    auto it = obj.find("color");
    if (it == obj.end()) return Color::white();
    if (!it->is_array() || it->size() < 3 || it->size() > 4)
        Fail(where + ": \"color\" is not [r, g, b(, a)]");
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) Fail(where + ": \"color\" is not [r, g, b(, a)]");
        c[i] = std::clamp(float((*it)[i].get<double>()), 0.f, 1.f);
    }
    return {c[0], c[1], c[2], c[3]};
}

// The callers check contains() first, because at() throws for a missing key. The result points
// into the parsed tree and lives as long as that does.
const Json& Object(const Json& obj, const char* key, const std::string& where) {
    const Json& v = obj.at(key);
    if (!v.is_object()) Fail(where + ": \"" + key + "\" is not an object");
    return v;
}
}  // namespace

// Builds SkeletonData from a parsed file; throws ParseFailure.
class SkeletonDataReader {
  public:
    // The order matters: the base comes first because it supplies the fallbacks, and slots come
    // before skins because skins are resolved to slot indices.
    static std::shared_ptr<SkeletonData> Read(const Json& root, const std::string& path) {
        if (!root.is_object()) Fail("not a JSON object");
        auto data = std::make_shared<SkeletonData>();
        const std::string stem = std::filesystem::path(path).filename().string();
        data->name_ = ReadString(root, "name", "file", stem);

        std::shared_ptr<const SkeletonData> base;
        if (root.contains("base")) base = LoadBase(ReadString(root, "base", "file"), path);

        // Name is the one key that never falls back to the base; it falls back to the last part of
        // the path.
        data->kind_ = ReadString(root, "kind", "file", base ? base->kind_ : std::string());
        data->level_ = ReadInt(root, "level", "file", base ? base->level_ : 0);
        // A fresh Material that takes only the shader name from the base, so changing this data's
        // material leaves the base's alone.
        data->material_ = std::make_shared<Material>();
        data->material_->shader = ReadString(root, "material", "file",
                                             base ? base->material_->shader : std::string("Spine/Skeleton"));

        // Skins store slot indices, so a base's skins fit only the base's slot list. A file with
        // its own slots therefore drops the base's skins too, while a file with only its own skins
        // has them read against the base's slots.
        if (root.contains("slots")) {
            ReadSlots(*data, root.at("slots"));
        } else if (base) {
            data->slots_ = base->slots_;
            if (!root.contains("skins")) data->skins_ = base->skins_;
        }
        if (root.contains("skins")) ReadSkins(*data, Object(root, "skins", "file"));
        // Must follow both ways of filling skins_, so that defaultSkin_ is never null in finished
        // data.
        if (!data->FindSkin("default"))
            data->skins_.insert(data->skins_.begin(), std::make_shared<Skin>("default"));
        data->defaultSkin_ = data->FindSkin("default");

        // Animations are taken whole, not merged: a file with a single animation of its own gets
        // none from its base.
        if (root.contains("animations"))
            ReadAnimations(*data, Object(root, "animations", "file"));
        else if (base)
            data->animations_ = base->animations_;
        return data;
    }

  private:
    // Resolves the name against the folder of the referring file: "shape/jianxiu" in
    // "figure/jianxiu_01" becomes "figure/shape/jianxiu".
    static std::shared_ptr<const SkeletonData> LoadBase(const std::string& base, const std::string& path) {
        if (base.empty()) Fail("\"base\" is empty");
        const std::string parent = std::filesystem::path(path).parent_path().generic_string();
        const std::string basePath = parent.empty() ? base : parent + "/" + base;
        auto& loading = Loading();
        // Compares spelling only, since ".." is not folded. "a/x" with base "../a/x" gives
        // "a/../a/x", which matches nothing here; the depth limit ends such a cycle.
        if (std::find(loading.begin(), loading.end(), basePath) != loading.end())
            Fail("base \"" + basePath + "\" refers back to itself");
        if (loading.size() >= kMaxBaseDepth) Fail("bases nest too deep");
        // Load returns null both for a missing and for an unreadable file; looking first lets the
        // two have different messages.
        if (!Assets::FindResource(basePath + ".json")) Fail("base \"" + basePath + "\" not found");
        // Load has already logged the base's own failure, so a broken base leaves one error per
        // file of the chain, innermost first.
        auto data = SkeletonData::Load(basePath);
        if (!data) Fail("base \"" + basePath + "\" is unreadable");
        return data;
    }

    static void ReadSlots(SkeletonData& data, const Json& slots) {
        if (!slots.is_array()) Fail("\"slots\" is not a list");
        for (const Json& s : slots) {
            const std::string where = "slot " + std::to_string(data.slots_.size());
            if (!s.is_object()) Fail(where + " is not an object");
            SlotData slot;
            // The index is the position in slots_. Skins are keyed by it, so the list must not be
            // reordered afterwards.
            slot.index = int(data.slots_.size());
            slot.name = ReadString(s, "name", where);
            if (slot.name.empty()) Fail(where + " has no name");
            if (data.FindSlot(slot.name)) Fail("slot \"" + slot.name + "\" is repeated");
            slot.attachmentName = ReadString(s, "attachment", where);
            slot.color = ReadColor(s, where);
            data.slots_.push_back(std::move(slot));
        }
    }

    static void ReadSkins(SkeletonData& data, const Json& skins) {
        data.skins_.clear();
        for (const auto& [skinName, slots] : skins.items()) {
            const std::string where = "skin \"" + skinName + "\"";
            if (!slots.is_object()) Fail(where + " is not an object");
            auto skin = std::make_shared<Skin>(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                // Only the index is kept, so slots_ has to be filled before this runs.
                const int slot = data.FindSlotIndex(slotName);
                if (slot < 0) Fail(where + " names no slot \"" + slotName + "\"");
                if (!attachments.is_object()) Fail(where + ", slot \"" + slotName + "\" is not an object");
                for (const auto& [attachmentName, a] : attachments.items()) {
                    const std::string at = where + ", attachment \"" + attachmentName + "\"";
                    if (!a.is_object()) Fail(at + " is not an object");
                    Attachment attachment;
                    attachment.name = attachmentName;
                    attachment.sprite = ReadString(a, "sprite", at, attachmentName);
                    attachment.color = ReadColor(a, at);
                    skin->SetAttachment(slot, attachmentName, std::move(attachment));
                }
            }
            // "default" goes to the front wherever the file lists it, just as Read does when it
            // adds an empty one.
            if (skinName == "default")
                data.skins_.insert(data.skins_.begin(), std::move(skin));
            else
                data.skins_.push_back(std::move(skin));
        }
    }

    static void ReadAnimations(SkeletonData& data, const Json& animations) {
        for (const auto& [name, a] : animations.items()) {
            const std::string where = "animation \"" + name + "\"";
            if (!a.is_object()) Fail(where + " is not an object");
            // Tested separately because ReadFloat would quietly turn a missing duration into 0,
            // which is a permitted length.
            if (!a.contains("duration")) Fail(where + " has no duration");
            AnimationData anim;
            anim.name = name;
            anim.duration = ReadFloat(a, "duration", where, 0);
            if (anim.duration < 0) Fail(where + " has a negative duration");
            if (a.contains("events")) {
                const Json& events = a.at("events");
                if (!events.is_array()) Fail(where + ": \"events\" is not a list");
                for (const Json& e : events) {
                    const std::string at = where + ", event " + std::to_string(anim.events.size());
                    if (!e.is_object()) Fail(at + " is not an object");
                    EventData ev;
                    ev.name = ReadString(e, "name", at);
                    ev.time = ReadFloat(e, "time", at, 0);
                    // Both ends are allowed: in an animation of 1 second, events at 0 and 1 pass
                    // and one at 1.01 fails.
                    if (ev.time < 0 || ev.time > anim.duration) Fail(at + " lies outside the animation");
                    ev.intValue = ReadInt(e, "int", at, 0);
                    ev.floatValue = ReadFloat(e, "float", at, 0);
                    ev.stringValue = ReadString(e, "string", at);
                    anim.events.push_back(std::move(ev));
                }
                // Stable, so events with the same time keep their order in the file.
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const EventData& x, const EventData& y) { return x.time < y.time; });
            }
            data.animations_.push_back(std::move(anim));
        }
    }
};

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& path,
                                                        std::string* error) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = "not valid JSON";
        return nullptr;
    }
    // Pushed before reading so that LoadBase can recognise this file as its own ancestor. The pop
    // below must run after either caught failure too, or later loads would see a false cycle.
    Loading().push_back(path);
    std::shared_ptr<const SkeletonData> data;
    try {
        data = SkeletonDataReader::Read(root, path);
    } catch (const ParseFailure& f) {
        if (error) *error = f.what;
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
    }
    Loading().pop_back();
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    const auto file = Assets::FindResource(path + ".json");
    if (!file) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(*file); it != cache.end()) return it->second;
    const auto text = Assets::ReadFile(*file);
    // Stands only when ReadFile gives nothing; a failing Parse overwrites it with its own reason.
    std::string error = "cannot be read";
    auto data = text ? Parse(*text, path, &error) : nullptr;
    if (!data) {
        Log::Error("skeleton data unreadable: " + path + ": " + error);
        return nullptr;
    }
    cache[*file] = data;
    return data;
}

// Drops only the cache's references. Figures that hold the old data keep it, and a later Load
// builds a separate object.
void SkeletonData::ClearCache() {
    Cache().clear();
}

// The pointer leads into slots_ and is good only while this data lives. FindAnimation's result is
// bound in the same way, which is why a TrackEntry also holds the data.
const SlotData* SkeletonData::FindSlot(const std::string& name) const {
    for (const auto& s : slots_)
        if (s.name == name) return &s;
    return nullptr;
}

int SkeletonData::FindSlotIndex(const std::string& name) const {
    const SlotData* s = FindSlot(name);
    return s ? s->index : -1;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s->name() == name) return s;
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
