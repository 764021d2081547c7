/*
 * Refreshes the energy gauge of the top bar twice a second and turns presses on the bar into
 * popups or a step back. The energy is worked out from the client's record and the current time,
 * so both Update methods wait until the manager has a record. GUIEnergy runs each frame, since its
 * glow has to move smoothly.
 */
#include "ui/top/GUITop.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

int Energy() {
    return Funcs::EnergyCurrentAmount(GameManager::Client, GameManager::CurrentTimeRough());
}

bool EnergyIsFull() {
    return Energy() >= CommonDB::EnergyCapacity;
}

} // namespace

void GUITop::Update() {
    if (!GUIManager::Me->HasRecord()) return;
    if (Timer <= 0) {
        Timer = 0.5f;
        UpdateGUIInfo();
    }
    Timer -= Time().Delta;
}

void GUITop::UpdateGUIInfo() {
    const int energy = Energy();
    const float fill = Fraction(energy, CommonDB::EnergyCapacity);
    const float PrevEnergyFillAmount = std::exchange(prgEnergy->FillAmount, fill);
    // JustEnabled is cleared just when the fill has moved by more than 0.01, because && stops
    // early. Smaller changes leave it set, and the first real jump is then swallowed.
    if (std::abs(fill - PrevEnergyFillAmount) > 0.01f && !std::exchange(JustEnabled, false))
        EnergyEffect->SetActive(true);

    SetShown(*lblFull, EnergyIsFull());
    SetShown(*lblEnergyRemainingTime, !EnergyIsFull());
    if (EnergyIsFull()) return;
    const int recharging = GameManager::CurrentTimeRough() - GameManager::Client.energy_time;
    // The time until the next point. With 3 points, a recharge of 300 and 1000 passed since
    // energy_time, it is 4 * 300 - 1000 = 200.
    lblEnergyRemainingTime->Text = GUIManager::TimeToStringEn((energy + 1) * CommonDB::EnergyRecharge - recharging);
}

void GUITop::btnBack_Clicked() {
    GUIManager::GoBacK();
}

void GUITop::btnPlus_Clicked() {
    GUIManager::ShowPopup(POPUP::BuyGold, "Gold");
}

void GUITop::btnMoney_Clicked() {
    GUIManager::ShowPopup(POPUP::BuyGold, "Money");
}

void GUITop::btnEnergy_Clicked() {
    // A full gauge has nothing to fill, so the press does nothing.
    if (!EnergyIsFull()) GUIManager::ShowPopup(POPUP::FillEnergy);
}

void GUITop::btnChangeName_Clicked() {
    GUIManager::ShowPopup(POPUP::ChangeName);
}

void GUIEnergy::Update() {
    if (!GUIManager::Me->HasRecord()) return;
    const bool full = EnergyIsFull();
    sprGlowFull->Alpha = full ? glow_.At(Time().Now) : 0;
    // Half the time makes the same swing run at half the speed.
    sprGlowFill->Alpha = full ? 0 : glow_.At(Time().Now / 2);
}

} // namespace redoubt
