/*
 * Puts the choices made on the settings' toggles into effect, by writing to the audio system, the
 * screen, the game manager or the look pad. The methods here do not save a choice, they only apply
 * it to the running game. Music needs GameManager::Me and sensitivity needs GUIManager::Me, so
 * both must exist before those toggles are set.
 */
#include "screens/settings/SettingToggles.h"

#include "battle/player/controls/GUILookTouchPad.h"
#include "foundation/GameDic.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"

namespace redoubt {

void GUIOnOffAudio::SetON() {
    System<Audio>().ListenerVolume = 1;
}

void GUIOnOffAudio::SetOFF() {
    System<Audio>().ListenerVolume = 0;
}

void GUIOnOffMusic::SetON() {
    GameManager& manager = *GameManager::Me;
    // The chain assigns from the right, so the limit and the present volume both end up at
    // MaxMusicVolume.
    manager.BackgroundMusic->Volume = manager.BackgroundMusicMaxVolume = MaxMusicVolume;
    manager.BackgroundMusic->Play();
}

void GUIOnOffMusic::SetOFF() {
    GameManager& manager = *GameManager::Me;
    // The limit falls to 0 along with the volume, so raising the volume back to its limit stays
    // silent until SetON runs.
    manager.BackgroundMusic->Volume = manager.BackgroundMusicMaxVolume = 0;
    manager.BackgroundMusic->Stop();
}

void GUIOnOffAutoTrigger::SetON() {
    GameManager::AutoTrigger = true;
}

void GUIOnOffAutoTrigger::SetOFF() {
    GameManager::AutoTrigger = false;
}

void GUIThreeStateGraphics::SetLOW() {
    System<Screen>().QualityLevel = Quality::Low;
}

void GUIThreeStateGraphics::SetMED() {
    System<Screen>().QualityLevel = Quality::Medium;
}

void GUIThreeStateGraphics::SetHIGH() {
    System<Screen>().QualityLevel = Quality::High;
}

void GUIThreeStateResolution::AskForRestart() {
    // A state set during the splash screen brings no toast.
    if (!GameManager::IsOnSplashScreen) GUIManager::ShowToast(GameDic::tr(Dic::restart_to_take_effect));
}

void GUIThreeStateSensitivity::Apply(float factor) {
    // The pad can be absent, and then the factor is dropped.
    if (const auto& lookTouch = GUIManager::Me->LookTouchPadComponent) lookTouch->SettingSensitivity = factor;
}

} // namespace redoubt
