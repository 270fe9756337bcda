/*
 * Forwards each call unchanged to engine::PlayerPrefs, so these keys share one store with code
 * that uses the engine's class directly, such as the time marks that TimeExtension keeps under its
 * own prefix.
 */
#include "xiake/framework/core/PlayerPrefsExtension.h"

#include "engine/Prefs.h"

int PlayerPrefsExtension::GetPlayerPrefsInt(const std::string& key, int def) {
    return engine::PlayerPrefs::GetInt(key, def);
}
void PlayerPrefsExtension::SetPlayerPrefsInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}
std::string PlayerPrefsExtension::GetPlayerPrefsString(const std::string& key, const std::string& def) {
    return engine::PlayerPrefs::GetString(key, def);
}
void PlayerPrefsExtension::SetPlayerPrefsString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}
float PlayerPrefsExtension::GetPlayerPrefsFloat(const std::string& key, float def) {
    return engine::PlayerPrefs::GetFloat(key, def);
}
void PlayerPrefsExtension::SetPlayerPrefsFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}
// Once the entry is gone, a read of this key gives the caller's default again.
void PlayerPrefsExtension::DelateKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
}
