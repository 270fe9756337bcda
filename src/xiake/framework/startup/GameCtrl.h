#pragma once
// The persistent scene controller: keeps its object for the whole run, starts the home music and turns the
// back key into the exit dialog.
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class GameCtrl : public engine::Component {
  public:
    int themeType = 2;
    float timeStart = 0;                                  // seconds; set by no code
    engine::Handle<engine::AudioSource> audioSource_BGM;  // the scene's music source; muted by StopAll

    // The registered controller; a bare one (on no scene object) until the scene's controller wakes.
    static GameCtrl& Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ExitDetection();
};
