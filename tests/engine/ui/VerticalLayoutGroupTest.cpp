/*
 * Checks the offsets VerticalLayoutGroup gives its children, first by a direct Rebuild and then
 * through a frame step after the hierarchy changes.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

TEST(VerticalLayoutGroup, StacksActiveChildrenFromTheTopInSiblingOrder) {
    Engine engine;
    GameObject* list = GameObject::Create("list");
    list->AddComponent<RectTransform>()->sizeDelta = {300, 500};
    auto* stack = list->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 10;
    stack->paddingTop = 5;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = GameObject::Create("row" + std::to_string(i), list)->AddComponent<RectTransform>();
        // Heights of 100, 101 and 102 differ so that a wrong order shows up in the offsets.
        rows[i]->sizeDelta = {280, 100.f + float(i)};
    }
    stack->Rebuild();
    EXPECT_EQ(rows[0]->anchoredPosition.y, -5);
    // Padding 5, row height 100 and spacing 10 make 115; the next row adds 101 + 10 to reach 226.
    EXPECT_EQ(rows[1]->anchoredPosition.y, -115);
    EXPECT_EQ(rows[2]->anchoredPosition.y, -226);
    EXPECT_EQ(rows[0]->pivot.y, 1);

    // Moving a row to the top and hiding one re-stacks after the frame.
    rows[2]->gameObject()->SetAsFirstSibling();
    rows[0]->gameObject()->SetActive(false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(rows[2]->anchoredPosition.y, -5);
    // 5 + 102 + 10: the hidden row takes neither height nor spacing.
    EXPECT_EQ(rows[1]->anchoredPosition.y, -117);
}

}  // namespace
}  // namespace engine
