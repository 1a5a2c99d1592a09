// The save store: one value per text file in "files/" of the documents
// folder. Every loader reads the last line of its file into its global and
// creates a missing file with its default; every saver rewrites its file
// whole (atomically: a crash leaves the old or the new value).
//
// A file that is empty or whose last line is not a valid value loads as the
// file's default, prints a line naming the file, and is rewritten by the next
// save. PJ is always one of the six heroes, and one the player owns (a hero
// whose unlock file does not say 1 loads as Cron, with a line); stat levels
// are clamped to their range (shell/stats.h).
#pragma once

#include <optional>
#include <string>

#include "shell/game.h"

namespace ostrevia {

// Start-up load of every save file, in start-up order (loads, all heroes'
// stats, records, current hero's stats, boss levels).
void cargarFicheros(Game& game);

// Progress, gold, settings
void loadMap(Game& game);
void loadMoney(Game& game);
void loadLanguage(Game& game);
void loadVolume(Game& game);     // also sets the master volume
void loadMode(Game& game);
// Empty default: keep "Cron" when the file is missing.
void loadNamePJ(Game& game, const std::string& porDefecto = "Cron");

void saveMap(Game& game, int from, int to);   // only when worldMapControl == from
void saveMapNube(Game& game);                 // writes worldMapControl unconditionally
void saveMoney(Game& game);
void saveNamePJ(Game& game);

// Stat-level savers for the current hero (the stat loaders are in stats.h)
void saveAttPJ(Game& game, int level);
void saveAtsPJ(Game& game, int level);
void savePowPJ(Game& game, int level);
void saveHPPJ(Game& game, int level);
void saveMPPJ(Game& game, int level);
void saveSpeedPJ(Game& game, int level);
void saveSkillPJ(Game& game, int level);

// Challenge records: saved only when score >= the record
void loadRecordDm1(Game& game);
void loadRecordDm2(Game& game);
void loadRecordDm3(Game& game);
void saveRecordDm1(Game& game, int score);
void saveRecordDm2(Game& game, int score);
void saveRecordDm3(Game& game, int score);

// Unlock flags
void loadShadowManUnlock(Game& game);
void loadGrenUnlock(Game& game);
void loadForgottenKnightUnlock(Game& game);
void loadViraUnlock(Game& game);
void saveShadowMan(Game& game, bool value);   // flag set only after a good write
void saveGren(Game& game, bool value);
void saveForgottenKnight(Game& game, bool value);
void saveVira(Game& game, bool value);

// Boss levels: name is "BossForgotten", "BossShadow" or "BossVira".
// The caller stores the result in the global of the same name. A level is
// 1 to kMaxBossLevel: each win raises it by one, and a fight's numbers grow
// with it (attack, HP, the ball's power), so a higher one read from a file
// is taken as the highest.
inline constexpr int kMaxBossLevel = 99999;
int loadFileBoss(const std::string& name);
int saveFileBoss(const std::string& name, std::optional<int> value);   // unset counts as 1

// Cloud-save hook called by the save points; does nothing.
void SaveDatosNube(Game& game);

}  // namespace ostrevia
