// Ostrevia's cross-scene state: every global that outlives a scene lives in
// one Game object, created by the app and handed to each scene by reference.
// Start-up (startUp, shell/startup.h) fills it from the save store; scenes
// change it in memory and persist it through the savers of shell/save_store.h.
//
// Types: numbers are ints (Speed and PJEnergyBallSpeed are doubles), the
// unlock flags are bools (saved as "1"/"0"), the settings are their texts
// ("en"/"es"/"fr", "0".."1" volume steps, "normal"/"easy").
// Default member values are the first-run values.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "shell/valores.h"

namespace ostrevia {

// Saved levels of the current hero's seven stats, as last read by the stat
// loaders (1..10, Sk 1..4).
struct NivelesPJ {
  int AT = 1, AS = 1, P = 1, HP = 1, MP = 1, S = 1, Sk = 1;
  friend bool operator==(const NivelesPJ&, const NivelesPJ&) = default;
};

struct Game {
  // --- save store ("files/*.txt") ---
  int worldMapControl = 0;         // progress: 0,1,9,10,19,20,29,30,39  (W.txt)
  int dinero = 0;                  // gold (G.txt)
  std::string idioma = "en";       // "en", "es", "fr" (I.txt)
  std::string volumen = "1";       // "0","0.10","0.25","0.50","0.75","1" (Volume.txt)
  std::string mode = "normal";     // "normal" or "easy" (Mode.txt)
  std::string PJ = "Cron";         // current hero (PJ.txt), always one of the six

  // unlock flags of the heroes bought with gold (<Hero>_unlock.txt)
  bool ShadowManUnlock = false;
  bool GrenUnlock = false;
  bool ForgottenKnightUnlock = false;
  bool ViraUnlock = false;

  // challenge records (RecordDm1..3.txt)
  int recordDm1 = 0, recordDm2 = 0, recordDm3 = 0;

  // boss levels (BossForgotten.txt, BossShadow.txt, BossVira.txt)
  int BossForgotten = 1, BossShadow = 1, BossVira = 1;

  // --- hero stats (from the stat tables at the saved levels) ---
  int Atack = 5;
  int AttackSpeed = 150;           // ms base of swing and skill cool-down
  int Power = 50;
  int HP = 50, HPMax = 50;
  int MP = 10, MPMax = 10;
  double Speed = 4;                // pixels per frame
  int Skill = 0;                   // skill tier 0..3
  NivelesPJ nivelesPJ;             // current hero's levels at the last load
  double PJEnergyBallSpeed = 0;    // set by inicializarPJ

  // --- stage clock and run state (never saved) ---
  int secondsIni = 20;
  int secondsLeft = 20;
  std::string level = "menu";      // scene that "continue" re-enters
  int continue_ = 0;               // continues used since the last victory / game over
  int enemigosDm1 = 0, enemigosDm2 = 0, enemigosDm3 = 0;   // challenge hand-over counts
  std::array<int, 4> combinacionCajaFuerte{2, 0, 1, 5};    // [0] is the leftmost digit
  std::string version = "v 2.3";
  pf::Sound backgroundMusic;       // the track a scene started on channel 1
  int backgroundMusicChannel = 0;

  // --- services ---
  pf::GameServices* gpgs = nullptr;   // nullptr where the platform has no game services

  // --- layout constants (built once by startUp) ---
  Valores valores;

  // --- dormant cloud record (shell/cloud.h) ---
  pf::json::Record datosCloud;
};

}  // namespace ostrevia
