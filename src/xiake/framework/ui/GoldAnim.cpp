#include "xiake/framework/ui/GoldAnim.h"

#include <string>

#include "engine/Log.h"

void GoldAnim::DoAnimPos(int num, engine::Vector2 start, engine::Vector2 endPos,
                         engine::Handle<UiXianPlayer> /*face*/) {
    engine::Log::Info("GoldAnim::DoAnimPos " + std::to_string(num) + " (" + std::to_string(start.x) + ", " +
                      std::to_string(start.y) + ") -> (" + std::to_string(endPos.x) + ", " +
                      std::to_string(endPos.y) + ")");
}
