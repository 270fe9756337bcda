#pragma once
// Application state the game reads: platform, network, quit, frame rate, multi-touch, language, screen.
#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxPlayer, Other };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class SystemLanguage { ChineseSimplified, Chinese, English, Estonian, French, German, Other };

class Application {
  public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage l);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
    // Asks the runner to stop after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
    // Parses "android", "iphone", "editor", "other" (false when unknown).
    static bool ParsePlatform(const std::string& text, RuntimePlatform& out);
    // Back to the defaults (a new Engine does this).
    static void ResetState();
};

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
