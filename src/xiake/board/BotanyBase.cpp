/*
 * Draws one fighter card and keeps its merge clip and the merge's payment in step. Each method
 * that puts a new row on the card goes through StopClip first, which settles an owed merge before
 * it kills the tween. PlayHeCheng stores the new row in c and raises mergeOwed_; its callbacks
 * then reach ShowHechengPart and PlayOver, and PlayOver ends in UpdateItemUI, whose StopClip pays.
 * The callbacks hold a Handle to the card, so they do nothing once it no longer resolves.
 */
#include "xiake/board/BotanyBase.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "xiake/battle/MyFace.h"
#include "xiake/board/UiXianPlayer.h"
#include "xiake/framework/audio/AudioManager.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/ui/GoldAnim.h"
#include "xiake/rewards/RedItemData.h"
#include "xiake/screens/MyMainPage.h"

namespace {
constexpr int kCoins = 3;

void ShowFigure(UiXianPlayer* figure, const ArmsConfig& row) {
    if (figure) figure->ChangeSkin(row);
}

void SetActive(UiXianPlayer* figure, bool on) {
    if (figure) figure->gameObject()->SetActive(on);
}
}  // namespace

void BotanyBase::Start() {
    engine::Handle<BotanyBase> self(this);
    if (engine::Button* b = faceBt.Get())
        b->onClick.AddListener(this, [self] {
            BotanyBase* card = self.Get();
            MyFace* face = card ? card->playerItem.Get() : nullptr;
            if (!face) return;
            face->ChangeFace("man_", static_cast<MyFace::FaceSpecies>(card->faceIndex));
            // The index is used first and stepped afterwards, so from its start value 1 the
            // presses use 1, 2, 3, 0 and then 1 again.
            card->faceIndex = (card->faceIndex + 1) % 4;
        });
    if (engine::Button* b = actBt.Get())
        b->onClick.AddListener(this, [self] {
            // Stand, Run, Attack, Die, ... starting from Run.
            static constexpr MyFace::PlayerActType kActs[] = {
                MyFace::PlayerActType::Stand, MyFace::PlayerActType::Run, MyFace::PlayerActType::Attack,
                MyFace::PlayerActType::Die};
            BotanyBase* card = self.Get();
            MyFace* face = card ? card->playerItem.Get() : nullptr;
            if (!face) return;
            face->ChangeAction("", kActs[card->actionIndex]);
            card->actionIndex = (card->actionIndex + 1) % 4;
        });
}

void BotanyBase::ShowRow(const ArmsConfig& config) {
    c = config;
    BotanyLv = config.Level();
    ShowFigure(uiPlayerItem.Get(), config);
    ShowFigure(copyUiPlayerItem.Get(), config);
    SetActive(copyUiPlayerItem.Get(), false);
}

void BotanyBase::StopClip(bool restPose) {
    // Paying comes before the kill, because a killed clip cannot be relied on to reach PlayOver.
    PayMerge();
    hechengAni.Kill();
    hechengAni = {};
    // A clip cut off midway leaves the card larger than 1; callers that pass false keep whatever
    // scale it has.
    if (restPose) gameObject()->transform().SetLocalScale({1, 1, 1});
    if (engine::ParticleSystem* p = hechengPart.Get()) p->Stop();
}

void BotanyBase::UpdateItemUI(const ArmsConfig& config, bool isChange) {
    StopClip(isChange);
    ShowRow(config);
    if (engine::Text* t = LvInfo.Get()) t->text = "Lv." + std::to_string(config.Level());
}

void BotanyBase::ChangeShow(const ArmsConfig& config, const std::string& s) {
    StopClip(false);
    ShowRow(config);
    if (engine::Text* t = LvInfo.Get()) t->text = s;
    if (engine::ParticleSystem* p = hechengPart.Get()) p->gameObject()->SetActive(false);
}

void BotanyBase::UpShow(const ArmsConfig& config) {
    ChangeShow(config, "Lv." + std::to_string(config.Level()));
}

void BotanyBase::PlayHeCheng(const ArmsConfig& config) {
    // Back to the clip's first frame.
    StopClip(true);
    // BotanyLv, the main figure and the level text keep the old row until PlayOver, which reads
    // the new one from c.
    c = config;
    ShowFigure(copyUiPlayerItem.Get(), config);
    SetActive(copyUiPlayerItem.Get(), true);
    mergeOwed_ = true;
    engine::GameObject* go = gameObject();
    engine::Handle<BotanyBase> self(this);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::UITweens::DOScale(go, 1.25f, clipLength * 0.5f));
    s.Append(engine::UITweens::DOScale(go, 1.f, clipLength * 0.5f));
    // The time counts from the start of the sequence: with the default values the particles start
    // at 0.15 s, while the card is still growing until 0.25 s.
    s.InsertCallback(partTime, [self] {
        if (BotanyBase* card = self.Get()) card->ShowHechengPart();
    });
    s.AppendCallback([self] {
        if (BotanyBase* card = self.Get()) card->PlayOver();
    });
    s.SetTarget(go);
    hechengAni = s;
}

void BotanyBase::ShowHechengPart() {
    if (engine::ParticleSystem* p = hechengPart.Get()) {
        // ChangeShow switches the particle object off, so it has to be active again before Play.
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

void BotanyBase::PlayOver() {
    AudioManager::Instance().Play("hecheng");
    SetActive(copyUiPlayerItem.Get(), false);
    // c is passed by reference and assigned to itself in ShowRow, so nothing on the way there may
    // change it.
    UpdateItemUI(c, true);  // pays the merge: the clip stops here
}

void BotanyBase::PayMerge() {
    if (!mergeOwed_) return;
    // Cleared before the work, so that a nested call cannot pay the same merge twice.
    mergeOwed_ = false;
    const HbFillConfig row = RedItemData::GetNowProgressInfo();
    const float amount = engine::Random::Range(row.min_b(), row.max_b());
    engine::Vector3 corners[4];
    engine::Vector2 start{};
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) {
        rt->GetWorldCorners(corners);
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
        // The start point is relative to the screen centre, using whole halves: at a width of 1081
        // a point at x 600 gives 600 - 540 = 60. Without a RectTransform it stays (0, 0), the
        // centre itself.
        start = {screen.x - float(engine::Screen::width() / 2),
                 screen.y - float(engine::Screen::height() / 2)};
    }
    MyMainPage* page = GameManager::Instance().mainPage.Get();
    if (GoldAnim* layer = page ? page->top.Get() : nullptr) layer->DoAnimPos(kCoins, start, amount);
}

void BotanyBase::SetColor(engine::Color color) {
    if (UiXianPlayer* figure = uiPlayerItem.Get())
        if (engine::SkeletonGraphic* g = figure->UiItem.Get()) g->color = color;
}

engine::Color BotanyBase::figureColor() const {
    if (const UiXianPlayer* figure = uiPlayerItem.Get())
        if (const engine::SkeletonGraphic* g = figure->UiItem.Get()) return g->color;
    return engine::Color::white();
}
