/*
 * Declares the readers that fill the database, one function for a row of each section. A reader
 * takes its columns from the `RowReader` in the order of its calls, so that order is the section's
 * column format.
 */
#pragma once

#include "foundation/database/Database.h"
#include "foundation/database/Section.h"

// The columns of each section: one function reads one row into the database, which holds the sections read before it.
namespace redoubt::rows {

// Sets single fields of `db`, as the other settings with one value do, so a second row would
// overwrite the first.
void ReadGameInfo(RowReader& row, Database& db);
void ReadConstants(RowReader& row, Database& db);
void ReadGamePlay(RowReader& row, Database& db);
// Appends one entry per call, so the order of the rows in the text becomes the index in the table.
void ReadExperiment(RowReader& row, Database& db);
void ReadPushNotification(RowReader& row, Database& db);
void ReadAdConfig(RowReader& row, Database& db);
void ReadAdKeys(RowReader& row, Database& db);
void ReadDefaultClient(RowReader& row, Database& db);
void ReadSpinWheel(RowReader& row, Database& db);
void ReadDifficulty(RowReader& row, Database& db);
void ReadWeeklyCompetition(RowReader& row, Database& db);
void ReadTip(RowReader& row, Database& db);

void ReadRegion(RowReader& row, Database& db);
void ReadMoneyOffer(RowReader& row, Database& db);
void ReadShield(RowReader& row, Database& db);
void ReadLeague(RowReader& row, Database& db);
void ReadATMLevel(RowReader& row, Database& db);
void ReadMission(RowReader& row, Database& db);
void ReadTowerCounts(RowReader& row, Database& db);
void ReadChallenge(RowReader& row, Database& db);

void ReadStriker(RowReader& row, Database& db);
void ReadTower(RowReader& row, Database& db);
void ReadWeapon(RowReader& row, Database& db);
void ReadEquipment(RowReader& row, Database& db);

} // namespace redoubt::rows
