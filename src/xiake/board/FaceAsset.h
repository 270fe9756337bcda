#pragma once
// A face picture that can be swapped into a figure's face slot: a data asset loaded by path from
// Resources/<path>.json ({"faceType": 0 Man | 1 Women, "sprite": "...", "description": "...",
// "yourStats": 0}), cached per file so that one path always yields the same asset.
#include <memory>
#include <string>

#include "xiake/battle/MyFace.h"

class FaceAsset {
  public:
    MyFace::FaceType faceType = MyFace::FaceType::Man;
    std::string sprite;  // the face picture (a sprite name)
    std::string description;
    int yourStats = 0;

    // Null when the file is absent (nothing logged) or unreadable (logged as an error).
    static std::shared_ptr<const FaceAsset> Load(const std::string& path);
    // The face "Animator/data/" + sex + species, for a figure's face swap; logs what it loaded or missed.
    static std::shared_ptr<const FaceAsset> LoadFace(const std::string& sex, const std::string& species);
    static void ClearCache();
};
