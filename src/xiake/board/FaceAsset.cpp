/*
 * Turns face JSON resources into shared, read-only assets. Load resolves the path to a file,
 * answers from the cache when it can, and otherwise reads the text and lets Parse check it;
 * LoadFace only builds a path and goes through Load.
 */
#include "xiake/board/FaceAsset.h"

#include <cstdint>
#include <map>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
std::map<std::string, std::shared_ptr<const FaceAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<const FaceAsset>> cache;
    return cache;
}

// The asset, or null with `why` set.
std::shared_ptr<FaceAsset> Parse(const std::string& text, std::string& why) {
    // With exceptions switched off, malformed text gives a discarded value, which the object check
    // below then refuses.
    const engine::Json j = engine::Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        why = "not a JSON object";
        return nullptr;
    }
    auto asset = std::make_shared<FaceAsset>();
    if (auto it = j.find("faceType"); it != j.end()) {
        // Compared as long long before narrowing to int, so 4294967296 is refused instead of
        // wrapping to 0.
        if (!it->is_number_integer() || (it->get<long long>() != 0 && it->get<long long>() != 1)) {
            why = "faceType is neither 0 nor 1";
            return nullptr;
        }
        asset->faceType = static_cast<MyFace::FaceType>(it->get<int>());
    }
    for (auto [key, field] :
         {std::pair{"sprite", &asset->sprite}, std::pair{"description", &asset->description}}) {
        auto it = j.find(key);
        // An absent key keeps the field's default, while a value of the wrong type rejects the
        // whole asset.
        if (it == j.end()) continue;
        if (!it->is_string()) {
            why = std::string(key) + " is not a text";
            return nullptr;
        }
        *field = it->get<std::string>();
    }
    if (auto it = j.find("yourStats"); it != j.end()) {
        if (!it->is_number_integer() || it->get<long long>() < INT32_MIN ||
            it->get<long long>() > INT32_MAX) {
            why = "yourStats is not a whole number";
            return nullptr;
        }
        asset->yourStats = it->get<int>();
    }
    return asset;
}
}  // namespace

std::shared_ptr<const FaceAsset> FaceAsset::Load(const std::string& path) {
    const auto file = engine::Assets::FindResource(path + ".json");
    if (!file) return nullptr;
    if (auto it = Cache().find(*file); it != Cache().end()) return it->second;
    const auto text = engine::Assets::ReadFile(*file);
    // This reason stands only when the file gives no text; Parse replaces it on each of its
    // failures.
    std::string why = "cannot be read";
    auto asset = text ? Parse(*text, why) : nullptr;
    if (!asset) {
        engine::Log::Error("脸部资源无法读取: " + path + ": " + why);
        return nullptr;
    }
    // Only successes are stored, so a bad file is read and logged again at the next Load.
    Cache()[*file] = asset;
    return asset;
}

// Holders of an asset keep it alive. A later Load makes a new object, which no longer matches
// entries keyed by the old pointer, as in FaceChange::EquipFace.
void FaceAsset::ClearCache() {
    Cache().clear();
}

std::shared_ptr<const FaceAsset> FaceAsset::LoadFace(const std::string& sex, const std::string& species) {
    const std::string path = "Animator/data/" + sex + species;
    auto asset = Load(path);
    if (asset)
        engine::Log::Info("换脸: " + path);
    else
        engine::Log::Warning("找不到脸部资源: " + path);
    return asset;
}
