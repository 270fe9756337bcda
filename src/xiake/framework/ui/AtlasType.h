#pragma once
// The game's sprite atlases. Each member's name is its resource name ("Atlas/" + name).
#include <string>

enum class AtlasType { red = 0, Players = 1, NeedLoad = 2, turn = 3 };

// The member's name ("red", "Players", "NeedLoad", "turn"); "" for a value outside the enumeration.
inline std::string AtlasTypeName(AtlasType t) {
    switch (t) {
        case AtlasType::red:
            return "red";
        case AtlasType::Players:
            return "Players";
        case AtlasType::NeedLoad:
            return "NeedLoad";
        case AtlasType::turn:
            return "turn";
    }
    return {};
}
