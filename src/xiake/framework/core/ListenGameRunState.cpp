/*
 * Sets the running flag, then creates the persistent object whose component keeps it current.
 */
#include "xiake/framework/core/ListenGameRunState.h"

#include "engine/GameObject.h"

void ListenGameRunState::AutoInit() {
    GameStatue_RunForward = true;
    auto* go = engine::GameObject::Create("ListenGameRunState");
    go->SetPersistent(true);
    go->AddComponent<ListenGameRunState>();
}
