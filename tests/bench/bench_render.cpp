// Cost of drawing a full 720 x 1280 page with the software renderer (what screenshots use) after the first
// frame, when pictures, fonts and text segments are cached: a full-screen opaque background, a faded panel,
// a dozen icons with transparency, two placeholder buttons, a half-filled progress bar and 50 Chinese text
// widgets of several sizes. The second benchmark also changes one counter text every frame, as a timer does.
//
// BM_RenderMainScreen draws the game's own main screen, built as the game builds it, with a full board of
// twelve fighters whose figures move every frame (the engine steps between draws, outside the timing);
// whole:1 draws every frame whole, as the renderer did before it redrew only what changed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/Settings.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/ScriptedHost.h"
#include "scene/SceneBuilder.h"
#include "xiake/framework/config/StaticData.h"
#include "xiake/framework/core/GameClock.h"
#include "xiake/framework/core/GameManager.h"
#include "xiake/framework/core/SingletonRegistry.h"
#include "xiake/framework/data/PlayUtil.h"
#include "xiake/screens/MyMainPage.h"

namespace {

using namespace engine;

// Makes an object with a RectTransform already on it, so callers chain AddComponent on the result.
// The position is relative to the parent: the texts below are placed within the panel, not the
// canvas.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

// Writes a generated PNG under the asset root and loads it back through Resources, so the draw
// goes through the real picture path. Assets::SetRoots must already point at dir, or the load by
// name would look elsewhere.
std::string Picture(const std::filesystem::path& dir, const std::string& name, int w, int h, bool alpha) {
    PixelImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A disc of radius w/2 about the centre. For the 96 x 96 icon the limit is 2304: the
            // centre gives 0 and is opaque, while corner (0, 0) gives 48*48 + 48*48 = 4608 and
            // becomes transparent when alpha is set. Without alpha every pixel stays opaque.
            const bool inside = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * w / 4;
            img.Set(x, y,
                    {uint8_t(180 + y % 60), uint8_t(40 + x % 100), 60, uint8_t(alpha && !inside ? 0 : 255)});
        }
    std::filesystem::create_directories(dir / "Resources" / "UI");
    std::string error;
    img.SavePng((dir / "Resources" / "UI" / (name + ".png")).string(), error);
    return *Resources::LoadSprite("UI/" + name);
}

// What the caller needs after the build: the folder to delete and the one text to change. The
// counter points into the engine's object tree, so it is usable only while those objects live.
struct Page {
    std::filesystem::path dir;
    Text* counter = nullptr;
};

// Builds the synthetic page in drawing order, background first. The engine argument is not
// touched, but taking it obliges the caller to have constructed one before objects are created.
Page BuildPage(Engine&) {
    Page page;
    // The process id keeps two benchmark processes running at once out of each other's folder; the
    // removal clears what an earlier process with the same id may have left.
    page.dir = std::filesystem::temp_directory_path() / ("xiake-bench-render-" + std::to_string(::getpid()));
    std::filesystem::remove_all(page.dir);
    Assets::SetRoots(page.dir.string());
    const std::string bg = Picture(page.dir, "bg", 720, 1280, false);
    const std::string icon = Picture(page.dir, "icon", 96, 96, true);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Rect("bg", canvas, {0, 0}, {720, 1280})->AddComponent<Image>()->sprite = bg;
    GameObject* panel = Rect("panel", canvas, {0, -100}, {660, 900});
    panel->AddComponent<CanvasGroup>()->alpha = 0.8f;
    panel->AddComponent<Image>()->color = {1, 1, 1, 0.9f};
    // Two rows of six, 110 apart: i = 0 lands at (-275, 500), i = 5 at (275, 500) and i = 6 starts
    // the second row at (-275, 390).
    for (int i = 0; i < 12; ++i)
        Rect("icon" + std::to_string(i), canvas, {float((i % 6) * 110 - 275), float(500 - (i / 6) * 110)},
             {96, 96})
            ->AddComponent<Image>()
            ->sprite = icon;
    for (int i = 0; i < 2; ++i)
        Rect("btn" + std::to_string(i), canvas, {float(i * 320 - 160), -560}, {260, 90})
            ->AddComponent<Image>()
            ->sprite = *Resources::LoadSprite("UI/btn_" + std::to_string(i));
    Image* bar = Rect("bar", canvas, {0, 300}, {600, 30})->AddComponent<Image>();
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    bar->color = {1, 0.8f, 0, 1};

    const char* words[] = {"提现", "红包", "签到", "转盘", "任务", "侠客", "剑修", "雷修", "金币", "进度"};
    // Two columns of 25 rows, 34 apart, from y = 400 down to 400 - 24 * 34 = -416, which keeps all
    // of them inside the 900-high panel. Font sizes cycle through 22, 26 and 30, and each text
    // also switches size inside its markup.
    for (int i = 0; i < 50; ++i) {
        Text* t = Rect("text" + std::to_string(i), panel,
                       {float((i % 2) * 320 - 160), float(400 - (i / 2) * 34)}, {300, 34})
                      ->AddComponent<Text>();
        t->text = std::string(words[i % 10]) + "第" + std::to_string(i) + "项 <size=18>¥0." +
                  std::to_string(i) + "</size>";
        t->fontSize = 22 + (i % 3) * 4;
        t->alignment = i % 2 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        if (i == 0) page.counter = t;
    }
    return page;
}

// The engine is never stepped, so the timed loop holds only the draw and, when asked for, the
// change of one text.
void RenderPage(benchmark::State& state, bool changeCounter) {
    Engine engine;
    Screen::SetSize(720, 1280);
    Page page = BuildPage(engine);
    OffscreenRenderer out(720, 1280);
    out.Render(engine);  // the first frame loads pictures and renders every text
    int frame = 0;
    for (auto _ : state) {
        // Each value differs from the one before, so the text drawn last frame cannot simply be
        // reused. The modulo keeps the number at one to three digits: 999 is followed by 0.
        if (changeCounter) page.counter->text = "倒计时 " + std::to_string(frame++ % 1000);
        out.Render(engine);
    }
    // The statistics are read after the loop and describe the last frame drawn, not a sum over all
    // frames.
    state.counters["texts"] = out.scene().stats().texts;
    state.counters["images"] = out.scene().stats().images + out.scene().stats().placeholders;
    std::filesystem::remove_all(page.dir);
}

void BM_RenderFullPageCachedTexts(benchmark::State& state) {
    RenderPage(state, false);
}
void BM_RenderFullPageOneTextChanging(benchmark::State& state) {
    RenderPage(state, true);
}

// Host, asset roots, settings, save folder and clock are process-wide, so they are set before the
// singletons are reset and the scene is built, and the shared state is put back at the end for the
// benchmarks that follow.
void BM_RenderMainScreen(benchmark::State& state) {
    const bool whole = state.range(0) != 0;
    const auto dir =
        std::filesystem::temp_directory_path() / ("xiake-bench-drawmain-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    host::ScriptedHost host;
    Assets::SetRoots(XIAKE_SOURCE_DIR "/assets");
    Settings::Load(XIAKE_SOURCE_DIR "/assets/settings.json");
    SaveStore::SetFolder(dir.string());
    SaveStore::SetFsync(false);
    host::Host::SetCurrent(&host);
    // A fixed date keeps the scene from depending on the day the benchmark is run.
    GameClock::year = 2024;
    GameClock::month = 5;
    GameClock::day = 3;
    GameClock::ServerTimeSuccess = true;
    SingletonRegistry::ResetAll();
    {
        // This inner scope destroys the engine before the singletons are reset and the host is
        // detached below.
        Engine eng;
        Log::SetEcho(false);
        Screen::SetSize(720, 1280);
        eng.BeginLoading();
        scene::BuildScene();
        eng.FinishLoading();
        eng.RunFor(1.1, 1.0 / 60);
        MyMainPage* page = GameManager::Instance().mainPage.Get();
        if (!page || !page->gameObject()->activeSelf()) {
            // An else branch rather than an early return, so that the teardown below still runs
            // after a failure.
            state.SkipWithError("the main screen did not open");
        } else {
            TypeRoles& car = PlayUtil::Instance().play.solDic.at(RoleType::Car);
            // Levels 1 to 12, one per cell, so no two fighters are equal and there is no pair to
            // merge.
            for (int i = 1; i <= TypeRoles::kCells; ++i)
                car.boxItem[TypeRoles::BoxKey(i)] =
                    OneRoleData(BoxState::SOLDIER, *StaticData::Instance().FindArms(int(RoleType::Car), i));
            page->ShowSolItem(RoleType::Car);
            eng.RunFrames(30, 1.0 / 60);
            OffscreenRenderer out(720, 1280);
            // The first draw fills the caches and covers the whole page; kept outside the loop, it
            // counts neither in the time nor in the redrawn total.
            out.Render(eng);
            int64_t redrawn = 0;
            for (auto _ : state) {
                // Stepping moves the figures and Invalidate discards what the renderer could keep;
                // both happen with the clock stopped, so only Render is measured.
                state.PauseTiming();
                eng.Step(1.0 / 60);
                if (whole) out.scene().Invalidate();
                state.ResumeTiming();
                out.Render(eng);
                redrawn += out.scene().stats().redrawn;
            }
            // Average part of the page redrawn per frame. With 10 iterations and 2,304,000 pixels
            // redrawn, 230,400 of 921,600 gives 0.25. The maximum with 1 avoids a division by
            // zero.
            state.counters["redrawn_share"] =
                double(redrawn) / double(std::max<int64_t>(1, state.iterations())) / (720.0 * 1280.0);
            state.counters["figures_and_images"] =
                out.scene().stats().images + out.scene().stats().placeholders;
        }
        eng.DestroyAll();
    }
    SingletonRegistry::ResetAll();
    // The host is a local of this function, so the global pointer to it must be cleared before it
    // goes out of scope.
    host::Host::SetCurrent(nullptr);
    GameClock::ResetState();
    SaveStore::SetFsync(true);
    std::filesystem::remove_all(dir);
}

}  // namespace

// The two arguments reach the function as state.range(0): 0 lets the renderer redraw only what
// changed, 1 forces whole frames.
BENCHMARK(BM_RenderMainScreen)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFullPageCachedTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFullPageOneTextChanging)->Unit(benchmark::kMillisecond);
