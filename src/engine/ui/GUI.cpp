/*
 * Keeps the overlay's labels in one process-wide list that Label appends to, Labels exposes by
 * reference and Clear empties.
 */
#include "engine/ui/GUI.h"

namespace engine {
namespace {
std::vector<GUILabel>& List() {
    static std::vector<GUILabel> labels;
    return labels;
}
}  // namespace

void GUI::Label(GUILabel label) {
    List().push_back(std::move(label));
}
const std::vector<GUILabel>& GUI::Labels() {
    return List();
}
void GUI::Clear() {
    List().clear();
}

}  // namespace engine
