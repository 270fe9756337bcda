#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "xiake/board/OneRole.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/data/TypeRoles.h"

namespace {

class TypeRolesTest : public data_test::DataFixture {
  protected:
    // The twelve cell views of the scene, as the board registers them.
    void MakeViews() {
        for (int i = 1; i <= TypeRoles::kCells; ++i) {
            OneRole* view = Spawn<OneRole>(TypeRoles::BoxKey(i));
            GameManager::Instance().allBoxes[TypeRoles::BoxKey(i)] = view;
            views_.push_back(view);
        }
    }
    std::vector<OneRole*> views_;
};

TEST_F(TypeRolesTest, GetMaxLevelIsTheHighestFighterOnTheViewsAndAtLeastOne) {
    TypeRoles board(false, RoleType::Car);
    EXPECT_EQ(board.GetMaxLevel(), 1);  // no views registered yet

    MakeViews();
    const auto& car = StaticData::Instance().armsDic.at(1);
    board.boxItem.at("box3") = OneRoleData(BoxState::SOLDIER, car.at(4));
    board.boxItem.at("box9") = OneRoleData(BoxState::SOLDIER, car.at(2));
    board.boxItem.at("box10") = OneRoleData(BoxState::PEO, car.at(7));  // a gift box is no fighter
    for (int i = 1; i <= TypeRoles::kCells; ++i)
        views_[std::size_t(i - 1)]->state = board.boxItem.at(TypeRoles::BoxKey(i)).state;

    EXPECT_EQ(board.GetMaxLevel(), 4);
    views_[2]->state = BoxState::NULL_;  // the view no longer shows the level-4 fighter
    EXPECT_EQ(board.GetMaxLevel(), 2);
}

}  // namespace
