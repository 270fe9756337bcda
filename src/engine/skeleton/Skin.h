#pragma once
// Skins of the skeleton runtime: named sets of attachments, each keyed by (slot index, attachment name).
// A skeleton looks an attachment up in its current skin first, then in its data's "default" skin.
//
// Attachments are values: a skin holds its own copies, so changing one skin never changes another.
//
// Repacking: on a real runtime a skin's pictures are packed into one texture atlas. There are no textures
// here, so GetRepackedSkin only records the operation: the new skin holds copies of the attachments marked
// with the atlas's name, and the atlas lists the pictures it would hold with the settings it was asked for.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Material.h"

namespace engine {

// One picture that a slot can show.
struct Attachment {
    std::string name;                    // the attachment's name in its skin
    std::string sprite;                  // the picture, a sprite name (placeholder when it has no file)
    Color color = Color::white();        // tint
    std::shared_ptr<Material> material;  // null: the skeleton's own material
    bool premultipliedAlpha = false;     // the picture's colours were multiplied by its alpha when cloned
    std::string atlas;                   // the runtime atlas holding the picture; empty: the data's own

    // A copy showing another picture, drawn with `material`, its colours premultiplied when asked.
    Attachment GetRemappedClone(const std::string& newSprite, std::shared_ptr<Material> newMaterial,
                                bool premultiplyAlpha) const;
    bool operator==(const Attachment&) const = default;
};

// Settings of a repack (defaults: 1024 pixels at most, 2 pixels of padding, 32-bit RGBA, no mipmaps).
struct RepackSettings {
    int maxAtlasSize = 1024;
    int padding = 2;
    std::string textureFormat = "RGBA32";
    bool mipmaps = false;
};

// What a repack made: the atlas's name, its settings and the pictures it holds (each once, in skin order).
struct RuntimeAtlas {
    std::string name;
    RepackSettings settings;
    std::vector<std::string> sprites;
};

class Skin {
  public:
    using Key = std::pair<int, std::string>;  // slot index, attachment name

    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Puts an attachment at (slot, name), replacing what was there. A negative slot index is ignored.
    void SetAttachment(int slotIndex, const std::string& name, Attachment attachment);
    // The attachment at (slot, name), or null.
    const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
    bool RemoveAttachment(int slotIndex, const std::string& name);
    // Copies every attachment of `other` into this skin, replacing those at the same keys.
    void AddAttachments(const Skin& other);
    void Clear() { attachments_.clear(); }
    size_t size() const { return attachments_.size(); }
    // Sorted by slot index, then name.
    const std::map<Key, Attachment>& attachments() const { return attachments_; }

    // A new skin named `newName` holding this skin's attachments, their pictures moved into a runtime atlas
    // of the same name. outputMaterial becomes a copy of `materialPropertySource` (or a new material when
    // null) that draws from that atlas; outputAtlas records the atlas.
    std::shared_ptr<Skin> GetRepackedSkin(const std::string& newName,
                                          const std::shared_ptr<Material>& materialPropertySource,
                                          std::shared_ptr<Material>& outputMaterial,
                                          std::shared_ptr<RuntimeAtlas>& outputAtlas,
                                          const RepackSettings& settings = {}) const;

  private:
    std::string name_;
    std::map<Key, Attachment> attachments_;
};

}  // namespace engine
