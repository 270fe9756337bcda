/*
 * Gives pooled effects back after a delay that starts at every enable, and shows the leading
 * entries of a list.
 */
#include "xiake/battle/Effects.h"

#include "xiake/framework/core/ObjectPool.h"

DestroyMe::DestroyMe() {
    RegisterMethod("Recycle", [this] { Recycle(); });
}

void DestroyMe::OnEnable() {
    Invoke("Recycle", time);
}

void DestroyMe::Recycle() {
    ObjectPool::Instance()->Unspawn(gameObject());
}

void EffectDao::Show(int count) {
    for (size_t i = 0; i < effectList.size(); ++i) {
        engine::GameObject* go = effectList[i].Get();
        if (!go) continue;
        // With five entries, a count of 2 shows entries 0 and 1 and hides 2 to 4.
        if (int(i) < count) {
            go->SetActive(true);
        } else if (count > 0 || i > 0) {
            go->SetActive(false);
        }
    }
}
