/*
 * Leaves the graphic no geometry by clearing the mesh it receives.
 */
#include "xiake/framework/ui/widgets/UIButtonEx_transparent.h"

void UIButtonEx_transparent::OnPopulateMesh(engine::UIMesh& mesh) const {
    mesh.Clear();
}
