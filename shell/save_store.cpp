/*
 * Loads the player's progress and settings into Game and saves them, each value in its own small
 * file. cargarFicheros runs the start-up order: leftovers and a pending batch first, then the
 * loaders. A loader takes its text from readOrCreate, checks it, and for bad text reports it and
 * uses a default. The savers pass text to writeSave, but differ in whether Game changes before the
 * write or only after it succeeds. Stat files are named after game.PJ, so PJ must hold the right
 * hero before a stat is saved.
 */
#include "shell/save_store.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "shell/save_batch.h"
#include "shell/save_file.h"
#include "shell/stats.h"

namespace ostrevia {
namespace {

std::string missing(const std::string& rest) { return " FILE NOT FOUND - Creamos " + rest; }

// Progress, gold and records are counts: a negative one is as broken as a word.
int loadInt(const std::string& file, int def, const std::string& missingLine) {
  // No line means the file was missing, so the default is used without calling it invalid. The
  // marker strings for unreadable and oversized files start with '<', so they fail parseInt and
  // reach reportInvalid.
  auto line = readOrCreate(file, std::to_string(def), missingLine);
  if (!line) return def;
  if (auto v = parseInt(*line); v && *v >= 0) return *v;
  reportInvalid(file, *line, std::to_string(def));
  return def;
}

bool loadFlag(const std::string& file, const std::string& missingLine) {
  auto line = readOrCreate(file, "0", missingLine);
  if (!line) return false;
  // Only "1" turns a flag on. "0" is quietly false, and anything else, an unreadable file
  // included, is reported and also false.
  if (*line == "1") return true;
  if (*line != "0") reportInvalid(file, *line, "0");
  return false;
}

std::string loadChoice(const std::string& file, const std::string& def,
                       const std::string& missingLine, std::initializer_list<const char*> allowed) {
  auto line = readOrCreate(file, def, missingLine);
  if (!line) return def;
  // The match is exact: "EN" is not "en", so it is reported and the default used.
  for (const char* a : allowed)
    if (*line == a) return *line;
  reportInvalid(file, *line, def);
  return def;
}

// One challenge record: the file, the label of its console line, the global.
struct RecordSlot {
  const char* file;
  const char* label;
  int Game::*global;
};
// The public functions below pick their slot by position, so a new order here would send a score
// to another challenge's file and global.
constexpr std::array<RecordSlot, 3> kRecords{{{"RecordDm1.txt", "DM1", &Game::recordDm1},
                                              {"RecordDm2.txt", "DM2", &Game::recordDm2},
                                              {"RecordDm3.txt", "DM3", &Game::recordDm3}}};

void loadRecord(Game& game, const RecordSlot& r) {
  game.*r.global = loadInt(r.file, 0, missing(std::string(r.file) + " e inicializamos a 0"));
}

void saveRecord(Game& game, const RecordSlot& r, int score) {
  // A score equal to the record goes through and is written again: with a record of 50, 49 returns
  // here, while 50 and 51 are saved.
  if (game.*r.global > score) return;
  // Set before the write, so the new record holds for the run even when the file cannot be
  // written.
  game.*r.global = score;
  pf::print(std::string(" Guardamos nuevo Record ") + r.label + ": " + std::to_string(score));
  writeSave(r.file, std::to_string(score));
}

// One unlock flag: hero name and global.
struct UnlockSlot {
  const char* hero;
  bool Game::*global;
};
// Picked by position, like kRecords. The hero name is both the start of the unlock file's name and
// what heroeEnPropiedad looks for, so it must match the name used in PJ.
constexpr std::array<UnlockSlot, 4> kUnlocks{{{"ShadowMan", &Game::ShadowManUnlock},
                                              {"Gren", &Game::GrenUnlock},
                                              {"ForgottenKnight", &Game::ForgottenKnightUnlock},
                                              {"Vira", &Game::ViraUnlock}}};

void loadUnlock(Game& game, const UnlockSlot& u) {
  std::string file = std::string(u.hero) + "_unlock.txt";
  game.*u.global = loadFlag(file, missing(file + " e inicializamos a 0"));
}

void saveUnlock(Game& game, const UnlockSlot& u, bool value) {
  // Unlike a record, the flag changes only once the file is written; a failed save leaves the hero
  // as he was in Game.
  if (writeSave(std::string(u.hero) + "_unlock.txt", value ? "1" : "0")) game.*u.global = value;
}

// A hero bought with gold is the player's only when its unlock file says
// so (read here without creating it: its own loader comes later); the two
// heroes of the start are always his.
bool heroeEnPropiedad(const std::string& hero) {
  const bool enVenta = std::any_of(kUnlocks.begin(), kUnlocks.end(), [&](const UnlockSlot& u) { return hero == u.hero; });
  if (!enVenta) return true;
  // Uses the last non-blank line, as readOrCreate does, so this check and the unlock loader agree
  // on the same file. A value owed by an unfinished batch counts too. A missing or unreadable file
  // means not owned.
  const auto lineas = readLinesQuietly(hero + "_unlock.txt");
  return lineas && !lineas->empty() && lineas->back() == "1";
}

// The boss name becomes part of a file name, so loadFileBoss and saveFileBoss let only these names
// through.
bool isBossName(const std::string& name) {
  return name == "BossForgotten" || name == "BossShadow" || name == "BossVira";
}

}  // namespace

void cargarFicheros(Game& game) {
  // What a kill cut short goes first: the temporary files of single writes,
  // then a batch of saves, which is finished before anything is read.
  for (const auto& temp : pf::Storage::removeLeftoverTemps("files"))
    pf::print(" Borramos un guardado a medias: " + temp);
  finishPendingSaveBatch();
  // A first run creates every file: each stays atomic, and the folder is
  // made durable once at the end instead of once per file.
  pf::Storage::DeferFolderSyncs unaVez;
  loadMap(game);
  loadMoney(game);
  loadLanguage(game);
  loadVolume(game);
  loadMode(game);
  loadNamePJ(game, "Cron");
  // cargarAtributos gets its hero through game.PJ, so the loop below puts each name there in turn.
  // The chosen hero is kept here, as the loop overwrites him.
  const std::string actual = game.PJ;
  for (auto hero : kHeroes) {
    game.PJ = std::string(hero);
    cargarAtributos(game);
  }
  loadRecordDm1(game);
  loadRecordDm2(game);
  loadRecordDm3(game);
  game.PJ = actual;
  // Loaded again because the loop ends with the last hero of kHeroes, who need not be the chosen
  // one.
  cargarAtributos(game);
  game.BossForgotten = loadFileBoss("BossForgotten");
  game.BossShadow = loadFileBoss("BossShadow");
  game.BossVira = loadFileBoss("BossVira");
}

void loadMap(Game& game) {
  game.worldMapControl = loadInt("W.txt", 0, missing("W.txt e inicializamos mapa = 0"));
}

void loadMoney(Game& game) {
  game.dinero = loadInt("G.txt", 0, missing("G.txt e inicializamos oro = 0"));
}

void loadLanguage(Game& game) {
  game.idioma =
      loadChoice("I.txt", "en", missing("I.txt e inicializamos idioma = en"), {"en", "es", "fr"});
}

void loadVolume(Game& game) {
  const std::string file = "Volume.txt";
  auto line = readOrCreate(file, "1", missing("Volume.txt e inicializamos a 1"));
  // Set first, so a missing or invalid file leaves a volume that parses.
  game.volumen.assign(1, '1');   // "1" (assign keeps GCC 12's -Wrestrict quiet)
  if (line) {
    auto v = parseNumber(*line);
    // Both ends are allowed, and the text is kept as written: "0.50" stays "0.50", while "1.5" is
    // reported and leaves "1".
    if (v && *v >= 0 && *v <= 1)
      game.volumen = *line;
    else
      reportInvalid(file, *line, "1");
  }
  // Parsed from game.volumen rather than from the file's line, so the sound always matches what
  // Game holds.
  pf::Audio::setVolume(static_cast<float>(parseNumber(game.volumen).value_or(1)));
}

void loadMode(Game& game) {
  game.mode = loadChoice("Mode.txt", "normal", missing("Mode.txt e inicializamos modo en normal"),
                         {"normal", "easy"});
}

void loadNamePJ(Game& game, const std::string& porDefecto) {
  // The hero's name is pasted into file names: only the six heroes pass.
  const std::string def = isHero(porDefecto) ? porDefecto : "Cron";
  auto line = readOrCreate("PJ.txt", def, missing("PJ.txt e inicializamos PJ = " + def));
  if (!line) {
    game.PJ = def;
    return;
  }
  // A bad or locked name falls back to Cron and not to porDefecto, which could itself be a hero
  // still to be bought. Cron is not in kUnlocks, so he needs no unlock file. PJ.txt itself is left
  // as it is.
  if (!isHero(*line)) {
    reportInvalid("PJ.txt", *line, "Cron");
    game.PJ = "Cron";
    return;
  }
  if (!heroeEnPropiedad(*line)) {
    pf::print(" PJ.txt nombra a " + *line + ", que no esta desbloqueado; usamos Cron");
    game.PJ = "Cron";
    return;
  }
  game.PJ = *line;
}

void saveMap(Game& game, int from, int to) {
  // Progress moves only from the expected level. With the map at 3, a call with 3 and 4 moves it
  // to 4; the same call again, or one for a level already passed, changes nothing.
  if (game.worldMapControl != from) return;
  // Game moves on before the write. If that fails, deberGuardado keeps the value as owed, so a
  // later load in this run reads it and the next save that goes through writes it.
  game.worldMapControl = to;
  pf::print("Guardamos nuevoNivel: " + std::to_string(to));
  if (writeSave("W.txt", std::to_string(to)))
    pf::print(" Actualizamos fichero worldMap: " + std::to_string(game.worldMapControl));
  else
    deberGuardado("W.txt", std::to_string(to));   // the player's for the run all the same
}

// Writes the map level Game already holds, with no check of the level before it. A failed write is
// not owed here, unlike in saveMap.
void saveMapNube(Game& game) {
  if (writeSave("W.txt", std::to_string(game.worldMapControl)))
    pf::print(" Actualizamos fichero worldMap: " + std::to_string(game.worldMapControl));
}

// A failed write leaves the gold in Game as it is, but does not record it as owed.
void saveMoney(Game& game) {
  if (writeSave("G.txt", std::to_string(game.dinero)))
    pf::print(" Actualizamos fichero oro: " + std::to_string(game.dinero));
}

void saveNamePJ(Game& game) {
  // Refuses the names that loadNamePJ would reject, so the last good name stays in the file.
  if (!isHero(game.PJ)) {
    pf::print(" PJ no válido, no guardamos: " + game.PJ);
    return;
  }
  writeSave("PJ.txt", game.PJ);
}

namespace {
// Writes the file only; the stat held in Game is not changed here. PJ is checked first because it
// forms the start of the file name.
void saveStat(Game& game, Stat s, int level) {
  if (!isHero(game.PJ)) {
    pf::print(" PJ no válido, no guardamos: " + game.PJ);
    return;
  }
  writeSave(game.PJ + std::string(statFileEnding(s)), std::to_string(level));
}
}  // namespace

void saveAttPJ(Game& game, int level) { saveStat(game, Stat::Att, level); }
void saveAtsPJ(Game& game, int level) { saveStat(game, Stat::Ats, level); }
void savePowPJ(Game& game, int level) { saveStat(game, Stat::Pow, level); }
void saveHPPJ(Game& game, int level) { saveStat(game, Stat::HP, level); }
void saveMPPJ(Game& game, int level) { saveStat(game, Stat::MP, level); }
void saveSpeedPJ(Game& game, int level) { saveStat(game, Stat::Speed, level); }
void saveSkillPJ(Game& game, int level) { saveStat(game, Stat::Skill, level); }

void loadRecordDm1(Game& game) { loadRecord(game, kRecords[0]); }
void loadRecordDm2(Game& game) { loadRecord(game, kRecords[1]); }
void loadRecordDm3(Game& game) { loadRecord(game, kRecords[2]); }
void saveRecordDm1(Game& game, int score) { saveRecord(game, kRecords[0], score); }
void saveRecordDm2(Game& game, int score) { saveRecord(game, kRecords[1], score); }
void saveRecordDm3(Game& game, int score) { saveRecord(game, kRecords[2], score); }

void loadShadowManUnlock(Game& game) { loadUnlock(game, kUnlocks[0]); }
void loadGrenUnlock(Game& game) { loadUnlock(game, kUnlocks[1]); }
void loadForgottenKnightUnlock(Game& game) { loadUnlock(game, kUnlocks[2]); }
void loadViraUnlock(Game& game) { loadUnlock(game, kUnlocks[3]); }
void saveShadowMan(Game& game, bool value) { saveUnlock(game, kUnlocks[0], value); }
void saveGren(Game& game, bool value) { saveUnlock(game, kUnlocks[1], value); }
void saveForgottenKnight(Game& game, bool value) { saveUnlock(game, kUnlocks[2], value); }
void saveVira(Game& game, bool value) { saveUnlock(game, kUnlocks[3], value); }

// Gives a level from 1 to kMaxBossLevel whatever the file holds. An unknown name gives 1 and
// touches no file.
int loadFileBoss(const std::string& name) {
  if (!isBossName(name)) {
    pf::print(" Nombre de jefe no válido: " + name);
    return 1;
  }
  const std::string file = name + ".txt";
  auto line = readOrCreate(file, "1", missing(file + " y lo inicializamos"), false);
  if (!line) return 1;
  auto v = parseInt(*line);
  if (!v || *v < 1) {
    reportInvalid(file, *line, "1");
    return 1;
  }
  // A level that is too high is lowered to the maximum instead of going back to 1 like other bad
  // content. Only the returned value changes, not the file.
  if (*v > kMaxBossLevel) {
    pf::print(" FICHERO NO VALIDO - " + file + " pasa del nivel maximo; usamos " + std::to_string(kMaxBossLevel));
    return kMaxBossLevel;
  }
  return *v;
}

int saveFileBoss(const std::string& name, std::optional<int> value) {
  // No value counts as level 1. The bounded level is returned even when the name is refused or the
  // write fails, so it is not a sign that anything was saved.
  const int v = std::min(value.value_or(1), kMaxBossLevel);   // as a load would bound it
  if (!isBossName(name)) {
    pf::print(" Nombre de jefe no válido: " + name);
    return v;
  }
  writeSave(name + ".txt", std::to_string(v));
  pf::print(" " + name + ".txt = " + std::to_string(v));
  return v;
}

void SaveDatosNube(Game&) {}

}  // namespace ostrevia
