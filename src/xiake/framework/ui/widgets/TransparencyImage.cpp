/*
 * Skips Image::OnPopulateMesh, so no quad is ever built.
 */
#include "xiake/framework/ui/widgets/TransparencyImage.h"

void TransparencyImage::OnPopulateMesh(engine::UIMesh& mesh) const {
    mesh.Clear();
}
