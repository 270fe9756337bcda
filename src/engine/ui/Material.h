#pragma once
// A shader by name with named parameters, for graphics and renderers. A graphic without a material draws with
// the default UI shader "UI/Default".
#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Material {
    static constexpr const char* kDefaultUIShader = "UI/Default";

    std::string shader = kDefaultUIShader;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;

    Vector4 GetVector(const std::string& name) const {
        auto it = vectors.find(name);
        return it == vectors.end() ? Vector4{} : it->second;
    }
    void SetVector(const std::string& name, Vector4 v) { vectors[name] = v; }
    float GetFloat(const std::string& name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.f : it->second;
    }
    void SetFloat(const std::string& name, float v) { floats[name] = v; }
};

}  // namespace engine
