#pragma once
// Skeleton data: what a skeletal figure is made of (slots, skins of attachments) and the animations it can
// play (names and durations in seconds, with optional events). Loaded by path from
// Resources/<path>.json (the override folder first) and cached per file.
//
// File format (all keys optional unless noted):
//   {
//     "name": "jianxiu_01",             default: the file's name
//     "base": "shape/jianxiu",          another data file, relative to this file's folder, whose slots with
//                                       skins, animations, kind, level and material this file takes where it
//                                       has none of its own (slots and skins go together; chains and cycles
//                                       are checked)
//     "kind": "jian", "level": 1,       what the figure shows (a drawer labels it by these)
//     "material": "Spine/Skeleton",     shader of the skeleton's material
//     "slots": [ {"name": "body",       required, unique; draw order is list order
//                 "attachment": "body", the set-up pose's attachment (none when absent)
//                 "color": [r, g, b, a]} ],
//     "skins": { "default": { "<slot name>": { "<attachment name>":
//                 {"sprite": "...", "color": [r, g, b, a]} } } },   sprite defaults to the attachment name
//     "animations": { "Stand": {"duration": 1.0,                   required, seconds, >= 0
//                 "events": [ {"name": "hit", "time": 0.25, "int": 0, "float": 0, "string": ""} ] } }
//   }
// A skin "default" always exists (empty when the file has none).
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Material.h"

namespace engine {

struct SlotData {
    int index = 0;
    std::string name;
    std::string attachmentName;  // set-up pose; empty: none
    Color color = Color::white();
};

struct EventData {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0;             // seconds
    std::vector<EventData> events;  // by time
};

class SkeletonData {
  public:
    // Loads Resources/<path>.json once per file. Null when there is no such file (nothing logged: the caller
    // knows what a missing figure means) or when it is unreadable (logged as an error with the reason).
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Parses data from text; `path` names it (and locates its base). Null with `error` set when unreadable.
    static std::shared_ptr<const SkeletonData> Parse(const std::string& text, const std::string& path,
                                                     std::string* error);
    // Forgets every loaded file (tests, a changed asset folder).
    static void ClearCache();

    const std::string& name() const { return name_; }
    const std::string& kind() const { return kind_; }
    int level() const { return level_; }
    // The skeleton atlas's primary material (shared by the figures of this data).
    const std::shared_ptr<Material>& material() const { return material_; }

    const std::vector<SlotData>& slots() const { return slots_; }
    const SlotData* FindSlot(const std::string& name) const;
    // The slot's index, or -1.
    int FindSlotIndex(const std::string& name) const;

    const std::vector<std::shared_ptr<const Skin>>& skins() const { return skins_; }
    std::shared_ptr<const Skin> FindSkin(const std::string& name) const;
    const std::shared_ptr<const Skin>& defaultSkin() const { return defaultSkin_; }

    const std::vector<AnimationData>& animations() const { return animations_; }
    const AnimationData* FindAnimation(const std::string& name) const;

  private:
    std::string name_;
    std::string kind_;
    int level_ = 0;
    std::shared_ptr<Material> material_;
    std::vector<SlotData> slots_;
    std::vector<std::shared_ptr<const Skin>> skins_;
    std::shared_ptr<const Skin> defaultSkin_;
    std::vector<AnimationData> animations_;

    friend class SkeletonDataReader;
};

}  // namespace engine
