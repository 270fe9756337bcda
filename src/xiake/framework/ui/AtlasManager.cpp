#include "xiake/framework/ui/AtlasManager.h"

void AtlasManager::Init() {
    initialised_ = true;
}
