/*
 * Declares one small class for each of the six settings, built on a base with either two or three
 * states. Each class passes a key to its base and overrides one method per state with the effect
 * of that state. The overrides are private, so code that holds one of these classes reaches them
 * through the base and not directly. Resolution and sensitivity each lead their three states into
 * one static helper.
 */
#pragma once

#include "ui/toggles/GUIOnOffToggle.h"
#include "ui/toggles/GUIThreeStateButton.h"

namespace redoubt {

/// All sound.
class GUIOnOffAudio : public GUIOnOffToggle {
public:
    GUIOnOffAudio() : GUIOnOffToggle("Audio") {}

private:
    void SetON() override;
    void SetOFF() override;
};

class GUIOnOffMusic : public GUIOnOffToggle {
public:
    GUIOnOffMusic() : GUIOnOffToggle("Music") {}

    // SetON reads this at each call, so a new value is heard the next time the music is switched
    // on.
    float MaxMusicVolume = 0.4f;

private:
    void SetON() override;
    void SetOFF() override;
};

/// Firing by itself at whatever is under the reticle.
class GUIOnOffAutoTrigger : public GUIOnOffToggle {
public:
    GUIOnOffAutoTrigger() : GUIOnOffToggle("AutoTrigger") {}

private:
    void SetON() override;
    void SetOFF() override;
};

class GUIThreeStateGraphics : public GUIThreeStateButton {
public:
    GUIThreeStateGraphics() : GUIThreeStateButton("Graphic") {}

private:
    void SetLOW() override;
    void SetMED() override;
    void SetHIGH() override;
};

/// The stored state is applied by the next start.
class GUIThreeStateResolution : public GUIThreeStateButton {
public:
    GUIThreeStateResolution() : GUIThreeStateButton("Resolution") {}

private:
    void SetLOW() override { AskForRestart(); }
    void SetMED() override { AskForRestart(); }
    void SetHIGH() override { AskForRestart(); }
    static void AskForRestart();
};

/// The speed of looking around.
class GUIThreeStateSensitivity : public GUIThreeStateButton {
public:
    GUIThreeStateSensitivity() : GUIThreeStateButton("Sensitivity") {}

    // Low and high lie 0.3 on either side of the medium 1. Apply hands the chosen one to the look
    // pad as it is, without clamping.
    float LowSensFactor = 0.7f, MedSensFactor = 1, HighSensFactor = 1.3f;

private:
    void SetLOW() override { Apply(LowSensFactor); }
    void SetMED() override { Apply(MedSensFactor); }
    void SetHIGH() override { Apply(HighSensFactor); }
    static void Apply(float factor);
};

} // namespace redoubt
