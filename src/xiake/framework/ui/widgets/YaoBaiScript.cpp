#include "xiake/framework/ui/widgets/YaoBaiScript.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void YaoBaiScript::Start() {
    t = gameObject()->transform().rectTransform();
    SwingTo(10);
}

// Each swing starts the next from its completion, from wherever the last one ended.
void YaoBaiScript::SwingTo(float degrees) {
    engine::Handle<YaoBaiScript> self(this);
    engine::UITweens::DOLocalRotate(gameObject(), {0, 0, degrees}, 1, engine::RotateMode::Fast)
        .OnComplete([self, degrees] {
            if (YaoBaiScript* me = self.Get()) me->SwingTo(-degrees);
        });
}
