/*
 * Checks how a skeleton picks the attachment each slot shows and how skins store, merge and repack
 * attachments. A slot resolves its attachment when a skin is set or the set-up pose is restored,
 * and keeps that result until the next such call. The lookup goes to the current skin first and
 * then to the default skin of the data. Skins hold copies keyed by slot index and name, so later
 * changes to a source skin do not reach them.
 */
#include <gtest/gtest.h>

#include "SkeletonTestData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"

using namespace engine;

namespace {
using SkeletonTest = skeleton_test::SkeletonAssets;

// Fills in just the name and sprite; the other fields keep their defaults.
Attachment Pic(const std::string& name, const std::string& sprite) {
    Attachment a;
    a.name = name;
    a.sprite = sprite;
    return a;
}

// The slot must exist: an index of -1 would turn into a huge unsigned one. An empty slot gives
// "(none)".
std::string Shown(const Skeleton& s, const std::string& slot) {
    const int i = s.FindSlotIndex(slot);
    const auto& a = s.slots()[size_t(i)].attachment;
    return a ? a->sprite : "(none)";
}
}  // namespace

TEST_F(SkeletonTest, StartsInTheSetUpPoseOfTheDefaultSkin) {
    Skeleton skeleton(Hero());
    EXPECT_EQ(skeleton.skin()->name(), "default");
    EXPECT_EQ(Shown(skeleton, "body"), "hero/body");
    // The weapon entry in the default skin names no sprite, so the attachment's own name is used.
    EXPECT_EQ(Shown(skeleton, "weapon"), "sword");
    EXPECT_EQ(skeleton.slots()[1].color, (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(skeleton.scaleX, 1);
    ASSERT_NE(skeleton.FindSlot("face"), nullptr);
    EXPECT_EQ(skeleton.FindSlot("tail"), nullptr);
}

TEST_F(SkeletonTest, SkinsByNameFallBackToTheDefaultSkin) {
    Skeleton skeleton(Hero());
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    EXPECT_EQ(skeleton.skin()->name(), "gold");
    EXPECT_EQ(Shown(skeleton, "weapon"), "hero/gold_sword");
    // The gold skin defines just the sword.
    EXPECT_EQ(Shown(skeleton, "body"), "hero/body") << "what gold lacks comes from default";
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_EQ(skeleton.skin()->name(), "gold") << "an unknown skin changes nothing";
    // The typed empty pointer selects the overload that takes a skin rather than the one that
    // takes a name.
    skeleton.SetSkin(std::shared_ptr<const Skin>());
    EXPECT_EQ(Shown(skeleton, "weapon"), "sword") << "no skin: the default one";
}

TEST_F(SkeletonTest, ARuntimeSkinShowsItsChangesAfterTheSlotsAreReset) {
    auto data = Hero();
    Skeleton skeleton(data);
    const int face = data->FindSlotIndex("face");
    // Points into the skin held by the data, so it is valid only while that data lives; the local
    // variable keeps it alive.
    const Attachment* tmpl = data->defaultSkin()->GetAttachment(face, "face");
    ASSERT_NE(tmpl, nullptr);
    auto material = std::make_shared<Material>();
    Attachment clone = tmpl->GetRemappedClone("faces/man_face2", material, true);
    EXPECT_EQ(clone.name, "face");
    EXPECT_EQ(clone.sprite, "faces/man_face2");
    EXPECT_EQ(clone.material, material);
    EXPECT_TRUE(clone.premultipliedAlpha);
    EXPECT_EQ(tmpl->sprite, "hero/face") << "the template is untouched";

    auto equips = std::make_shared<Skin>("Equips");
    // Starts from a copy of the default skin, so the change below does not touch the shared data.
    equips->AddAttachments(*data->defaultSkin());
    skeleton.SetSkin(equips);
    // The change comes after the skin was set, so the slot still holds what it resolved then and
    // needs a reset to show the new face.
    equips->SetAttachment(face, "face", clone);
    EXPECT_EQ(Shown(skeleton, "face"), "hero/face") << "slots show what they resolved";
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(skeleton, "face"), "faces/man_face2");

    // An empty name clears the slot and counts as success; an unknown attachment or slot returns
    // false.
    EXPECT_TRUE(skeleton.SetAttachment("face", ""));
    EXPECT_EQ(Shown(skeleton, "face"), "(none)");
    EXPECT_FALSE(skeleton.SetAttachment("face", "mask"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "face"));
    // Stand lasts 1 s, so 0.5 is both its time in seconds and its normalized time.
    skeleton.SetPose({{0, "Stand", 0.5f, 0.5f}});
    skeleton.SetToSetupPose();
    EXPECT_EQ(Shown(skeleton, "face"), "faces/man_face2") << "the set-up attachment is back";
    EXPECT_TRUE(skeleton.pose().empty());
}

TEST(SkinTest, KeepsAttachmentsBySlotAndNameAsCopies) {
    Skin a("a");
    a.SetAttachment(0, "x", Pic("x", "pic/x"));
    // The same name in another slot is a separate entry, because the key is the slot and the name
    // together.
    a.SetAttachment(1, "x", Pic("x", "pic/x1"));
    a.SetAttachment(-1, "bad", Pic("bad", "pic/bad"));
    EXPECT_EQ(a.size(), 2u) << "a negative slot is ignored";
    EXPECT_EQ(a.GetAttachment(1, "x")->sprite, "pic/x1");
    EXPECT_EQ(a.GetAttachment(2, "x"), nullptr);

    Skin b("b");
    b.SetAttachment(0, "x", Pic("x", "pic/other"));
    b.SetAttachment(3, "y", Pic("y", "pic/y"));
    b.AddAttachments(a);
    // The keys (0, x) and (3, y) meet (0, x) and (1, x): one is shared, which leaves three.
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(b.GetAttachment(0, "x")->sprite, "pic/x") << "same key: replaced";
    a.SetAttachment(0, "x", Pic("x", "pic/changed"));
    EXPECT_EQ(b.GetAttachment(0, "x")->sprite, "pic/x") << "a copy, not a reference";
    // Adding a skin to itself must neither change its entries nor upset the loop over them.
    b.AddAttachments(b);
    EXPECT_EQ(b.size(), 3u);
    EXPECT_TRUE(b.RemoveAttachment(3, "y"));
    EXPECT_FALSE(b.RemoveAttachment(3, "y"));
    b.Clear();
    EXPECT_EQ(b.size(), 0u);
}

TEST(SkinTest, RepackingRecordsTheAtlasAndMarksEveryAttachment) {
    Skin collected("Collected skin");
    collected.SetAttachment(0, "body", Pic("body", "pic/body"));
    collected.SetAttachment(1, "face", Pic("face", "pic/face"));
    // Shares its picture with the body, so three attachments need just two sprites in the atlas.
    collected.SetAttachment(2, "shadow", Pic("shadow", "pic/body"));
    auto source = std::make_shared<Material>();
    source->shader = "Spine/Skeleton";
    std::shared_ptr<Material> material;
    std::shared_ptr<RuntimeAtlas> atlas;
    // The last two arguments are outputs: both pointers go in empty and come back set to the new
    // material and atlas.
    auto repacked = collected.GetRepackedSkin("Repacked skin", source, material, atlas);

    ASSERT_NE(repacked, nullptr);
    EXPECT_EQ(repacked->name(), "Repacked skin");
    EXPECT_EQ(repacked->size(), 3u);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name, "Repacked skin");
    EXPECT_EQ(atlas->sprites, (std::vector<std::string>{"pic/body", "pic/face"})) << "each picture once";
    EXPECT_EQ(atlas->settings.maxAtlasSize, 1024);
    EXPECT_EQ(atlas->settings.padding, 2);
    EXPECT_EQ(atlas->settings.textureFormat, "RGBA32");
    EXPECT_FALSE(atlas->settings.mipmaps);
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, source) << "a material of its own";
    EXPECT_EQ(material->shader, "Spine/Skeleton");
    // Each attachment must point to the new atlas and material; one left behind would still draw
    // from its old source.
    for (const auto& [key, a] : repacked->attachments()) {
        EXPECT_EQ(a.atlas, "Repacked skin");
        EXPECT_EQ(a.material, material);
    }
    collected.Clear();
    EXPECT_EQ(repacked->size(), 3u) << "independent of its source";
}
