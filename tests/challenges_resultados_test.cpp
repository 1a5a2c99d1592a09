// The challenges' result scenes played headless as a finished run enters
// them: the reveal on the clock, what each of the three shows and pays, the
// record read from its file and kept at once, the leaderboard only where
// there are game services, one exit however the button is tapped, nothing
// left after a showing, what a kill keeps, and how each reads in English,
// Spanish and French.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "front_checks.h"
#include "languages/texts.h"
#include "support/challenge_resultados.h"
#include "support/legible.h"
#include "support/victory_support.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;
using front::askedCount;

// Counts lines equal to the whole text, leading blanks included, so " FILE NOT FOUND" and the same
// words without the blank are two different lines. Tests that need a line printed exactly once use
// this count.
int lineasDeConsola(const std::string& linea) {
  const auto& c = pf::consoleLines();
  return int(std::count(c.begin(), c.end(), linea));
}

// Gives null both for a missing object and for one that is no sprite, so callers assert the result
// before they use it.
pf::SpritePtr sprite(const pf::ObjectPtr& o) { return std::dynamic_pointer_cast<pf::Sprite>(o); }

using ChallengeResult = ResultadoFixture;

// Walks the reveal in the order of its steps and checks screen, sounds, memory and files at each
// one. The numbers: 11 soldiers pay 15 each, 165 gold, which takes the 100 in G.txt to 265, and 11
// beats the stored record of 5.
TEST_F(ChallengeResult, RevealsStepByStepOnTheClockAndSavesWhatItShows) {
  entrarResultado("victoryDeathMatch1", 11, {{"G.txt", "100"}, {"RecordDm1.txt", "5"}});
  ASSERT_EQ(scene(), "victoryDeathMatch1");
  EXPECT_EQ(game().enemigosDm1, 0) << "the hand-over is spent at once";
  EXPECT_EQ(resultado()->cuenta(), 11);
  const auto& log = pf::Audio::log();
  // The two lines below index the log directly, so a log that is too short has to end the test
  // here.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "stop 1");
  EXPECT_EQ(log[1], "stop 2");
  EXPECT_EQ(plays("audio/ME/Victory1.mp3"), 1);
  EXPECT_EQ(textOf("tituloResultado"), "Challenge");
  EXPECT_EQ(textOf("nombreReto"), "Daz's Soldiers");
  EXPECT_EQ(textOf("etiquetaResultado1"), "Hero :");
  EXPECT_EQ(textOf("etiquetaResultado2"), "Enemys :");
  EXPECT_EQ(textOf("etiquetaResultado3"), "Rewards :");
  auto heroe = sprite(find("PJResultado"));
  ASSERT_TRUE(heroe);
  EXPECT_EQ(heroe->sequence(), "walking_down");
  EXPECT_TRUE(heroe->isPlaying());
  EXPECT_EQ(find("enemigoResultado"), nullptr) << "the foe waits for the count";
  EXPECT_TRUE(consoleHas("RecordDm1 = 5"));

  struct Paso {
    const char* titulo;
    double ms;
    // Null where the step brings no text of its own to compare, as for the button.
    const char* texto;
    // Null also skips the checks just before the step: the button comes 10 ms after the record
    // line, too close for a look one frame earlier to tell the two apart.
    const char* sonido;
    int plays;   // of that sound once the step has run
  };
  // Item.mp3 sounds twice, at the count and at a new record, hence 1 and then 2 in the last
  // column.
  const Paso pasos[] = {
      {"enemigostext", 3100, "x   11", "audio/ME/Item.mp3", 1},
      {"oroText", 4300, "165", "audio/SE/Coin.mp3", 1},
      {"recordText", 5100, "New Record !", "audio/ME/Item.mp3", 2},
      {"botonReto", 5110, nullptr, nullptr, 0},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.titulo);
    if (p.sonido) {
      // A touch on the button's place before it is there does nothing.
      hastaResultado(p.ms - 4 * pf::Engine::kFrameMs);
      // Tapped four frames ahead, so that the touch is over before the look one frame ahead of the
      // step. A touch that hurried the reveal would make the title show too soon.
      tap(280, 380);
      hastaResultado(p.ms - pf::Engine::kFrameMs);
      EXPECT_EQ(find(p.titulo), nullptr) << "at frame " << framesDesdeResultado();
      // One play fewer than after the step: for the record line that means the Item.mp3 of the
      // count has been heard and its own has not.
      EXPECT_EQ(plays(p.sonido), p.plays - 1);
    } else {
      EXPECT_EQ(find(p.titulo), nullptr) << "10 ms after the record line, at frame " << framesDesdeResultado();
    }
    hastaResultado(p.ms);
    if (!find(p.titulo)) step();   // a step due inside a frame runs at its end
    ASSERT_NE(find(p.titulo), nullptr) << "at frame " << framesDesdeResultado();
    // Bounds the delay as well: a step may come one frame after the frame its time falls in, no
    // later.
    EXPECT_LE(framesDesdeResultado(), framesHastaResultado(p.ms) + 1);
    if (p.texto) {
      EXPECT_EQ(textOf(p.titulo), p.texto);
    }
    if (p.sonido) {
      EXPECT_EQ(plays(p.sonido), p.plays);
    }
    // Gold and record reach their files together as the gold shows, not before.
    const bool pagado = p.ms >= 4300, record = p.ms >= 4300;
    // At 3100 ms gold and record are still 100 and 5. At 4300 ms both change, although the line
    // that announces the record comes only at 5100 ms.
    EXPECT_EQ(game().dinero, pagado ? 265 : 100);
    EXPECT_EQ(readSave("G.txt"), pagado ? "265" : "100");
    EXPECT_EQ(game().recordDm1, record ? 11 : 5);
    EXPECT_EQ(readSave("RecordDm1.txt"), record ? "11" : "5");
  }
  auto enemigo = sprite(find("enemigoResultado"));
  ASSERT_TRUE(enemigo);
  EXPECT_EQ(enemigo->sheetFrame(), 4);
  // Ice1.mp3 is the sound of a result without a record and of a press on the button; neither has
  // happened in this run.
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 0);
  EXPECT_EQ(textOf("botonRetoText"), "Challenge");
  EXPECT_EQ(scene(), "victoryDeathMatch1") << "the touches of the reveal changed nothing";
  EXPECT_EQ(askedCount("deathMatch"), 0);
}

// What each of the three scenes shows of its challenge.
struct Carta {
  const char* escena;
  const char* nombre;
  const char* etiqueta;
  const char* hoja;
  const char* secuencia;
  // Compared only for a foe that stands still. The walking pigs change frame, so the 26 in their
  // row is not checked.
  int primerFrame;
  // How far below the hero the foe is placed, in the same units as y; the two share one x.
  float bajoHeroe;
  bool anda;
};

// GoogleTest finds this overload through the type's namespace and names the scene in a failure
// message, where it would otherwise print the bytes of the struct.
void PrintTo(const Carta& c, std::ostream* os) { *os << c.escena; }

class ChallengeResultCard : public ResultadoFixture, public ::testing::WithParamInterface<Carta> {};

// Run with a count of 3 for each scene, so what differs between the rows is the challenge's own
// name, label, sheet and pose.
TEST_P(ChallengeResultCard, ShowsItsChallengeAndItsFoeBesideTheCount) {
  const Carta& c = GetParam();
  entrarResultado(c.escena, 3);
  EXPECT_EQ(textOf("nombreReto"), c.nombre);
  EXPECT_EQ(textOf("etiquetaResultado2"), c.etiqueta);
  hastaResultado(3100);
  if (!find("enemigostext")) step();
  EXPECT_EQ(textOf("enemigostext"), "x   3");
  auto heroe = sprite(find("PJResultado"));
  auto enemigo = sprite(find("enemigoResultado"));
  ASSERT_TRUE(heroe && enemigo);
  EXPECT_EQ(enemigo->currentSheet()->file(), c.hoja);
  EXPECT_EQ(enemigo->sequence(), c.secuencia);
  EXPECT_EQ(enemigo->isPlaying(), c.anda);
  EXPECT_FLOAT_EQ(enemigo->x, heroe->x);
  EXPECT_FLOAT_EQ(enemigo->y, heroe->y + c.bajoHeroe);
  EXPECT_FLOAT_EQ(heroe->x, 226);
  if (!c.anda) {
    EXPECT_EQ(enemigo->sheetFrame(), c.primerFrame);
    // Time enough for an animation to move on: a foe that was playing by mistake would have left
    // its first frame.
    step(20);
    EXPECT_EQ(enemigo->sheetFrame(), c.primerFrame) << "a still pose";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ChallengeResultCard,
    ::testing::Values(
        Carta{"victoryDeathMatch1", "Daz's Soldiers", "Enemys :", "charas/Soldado1.png", "parado", 4, 40, false},
        Carta{"victoryDeathMatch2", "Zombie Attack", "Enemys :", "charas/Zombies.png", "parado", 59, 38, false},
        Carta{"victoryDeathMatch3", "The Farm", "Pigs :", "charas/Cerditos.png", "d", 26, 28, true}),
    [](const auto& info) { return std::string(info.param.escena); });

// The gold at the edges of the bands: the whole count at its band's rate.
struct Oro {
  const char* escena;
  int cuenta;
  // What the result shows and reports as earned, before the limit on the player's total is
  // applied.
  int oro;
  int dineroAntes;
  int dineroDespues;
};

void PrintTo(const Oro& o, std::ostream* os) { *os << o.escena << " " << o.cuenta; }

class ChallengeResultGold : public ResultadoFixture, public ::testing::WithParamInterface<Oro> {};

// A band sets the rate for the whole count, not just for the part above its edge: 10 soldiers pay
// 10 x 10 = 100, while 11 pay 11 x 15 = 165 and not 100 + 15. Likewise 50 pay 2500 and 51 pay
// 5100.
TEST_P(ChallengeResultGold, PaysTheWholeCountAtItsBandsRate) {
  const Oro& o = GetParam();
  entrarResultado(o.escena, o.cuenta, {{"G.txt", std::to_string(o.dineroAntes)}});
  hastaResultado(4300);
  if (!find("oroText")) step();
  // In the row near INT_MAX the screen and oroGanado() still say 6000; the limit cuts the total
  // alone, where INT_MAX - 100 + 6000 would overflow an int.
  EXPECT_EQ(textOf("oroText"), std::to_string(o.oro));
  EXPECT_EQ(resultado()->oroGanado(), o.oro);
  EXPECT_EQ(game().dinero, o.dineroDespues);
  EXPECT_EQ(readSave("G.txt"), std::to_string(o.dineroDespues));
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ChallengeResultGold,
    ::testing::Values(Oro{"victoryDeathMatch1", 0, 0, 40, 40}, Oro{"victoryDeathMatch1", 10, 100, 40, 140},
                      Oro{"victoryDeathMatch1", 11, 165, 40, 205}, Oro{"victoryDeathMatch1", 50, 2500, 40, 2540},
                      Oro{"victoryDeathMatch1", 51, 5100, 40, 5140},
                      Oro{"victoryDeathMatch2", 100, 4600, 40, 4640}, Oro{"victoryDeathMatch2", 101, 5050, 40, 5090},
                      Oro{"victoryDeathMatch3", 7, 35, 40, 75}, Oro{"victoryDeathMatch3", 0, 0, 40, 40},
                      // gold that would pass the largest amount stops there
                      Oro{"victoryDeathMatch1", 60, 6000, INT_MAX - 100, INT_MAX}),
    [](const auto& info) {
      // Scene and count make the name, and GoogleTest wants names unique within a suite: a second
      // row with the same scene and count needs another starting gold or a suffix of its own.
      return std::string(info.param.escena) + "_" + std::to_string(info.param.cuenta) +
             (info.param.dineroAntes == 40 ? "" : "_nearTheTop");
    });

// The record: read again from its file as the scene begins, compared
// strictly, kept at the record step, submitted by the button only where the
// game has services.
enum class Disco { Igual, Escribir, Borrar, Carpeta };

struct Record {
  const char* nombre;
  const char* escena;
  // Read when the game starts, so this is the record in memory until the scene reads the file
  // again.
  const char* alArrancar;   // the record file at start-up
  Disco disco;              // what happens to it before the scene
  const char* escrito;      // with Disco::Escribir
  int cuenta;
  bool servicios;
  bool nuevo;
  // The record in memory after the record step, and unchanged after the exit.
  int recordDespues;
  const char* ficheroDespues;   // nullptr: a folder is still there
  const char* consola;          // a line the re-read prints ("" none checked)
};

void PrintTo(const Record& r, std::ostream* os) { *os << r.nombre; }

class ChallengeResultRecord : public ResultadoFixture, public ::testing::WithParamInterface<Record> {};

// The order matters: the game starts with one record file, the file is then changed on disk, and
// only after that does the scene begin. A scene that trusted the record in memory would fail the
// rows where the disk differs.
TEST_P(ChallengeResultRecord, KeepsOnlyAHigherScoreAndReadsTheFileAsItIsNow) {
  const Record& r = GetParam();
  const ResultadoReto& reto = *resultadoReto(r.escena);
  const std::string fichero(reto.ficheroRecord);
  // Made before the start, since the check that follows expects the game to have its services by
  // then, and held to the end of the test so that its calls can be counted after the exit.
  std::unique_ptr<ServiciosGrabados> servicios;
  if (r.servicios) servicios = std::make_unique<ServiciosGrabados>();
  presetSave(fichero, r.alArrancar);
  arrancarResultado();
  ASSERT_EQ(game().gpgs != nullptr, r.servicios);
  const fs::path ruta = fs::path(saveDir()) / "files" / fichero;
  switch (r.disco) {
    case Disco::Igual: break;
    case Disco::Escribir: presetSave(fichero, r.escrito); break;
    case Disco::Borrar: fs::remove(ruta); break;
    // A folder under the file's name stands for a record that is there but cannot be read. The
    // file has to go first, because a directory cannot be created over it.
    case Disco::Carpeta:
      fs::remove(ruta);
      fs::create_directory(ruta);
      break;
  }
  volverAlResultado(r.escena, r.cuenta);
  if (*r.consola) {
    EXPECT_EQ(lineasDeConsola(r.consola), 1) << r.consola;
  }
  // A missing file is reported by some challenges and not by others; avisaFalta in the challenge's
  // entry says which.
  if (r.disco == Disco::Borrar) {
    EXPECT_EQ(lineasDeConsola(" FILE NOT FOUND"), reto.avisaFalta ? 1 : 0);
  }
  hastaResultado(5100);
  if (!find("recordText")) step();
  EXPECT_EQ(textOf("recordText"), r.nuevo ? "New Record !" : "");
  // The count plays Item.mp3 once in every row; a new record adds the second play, and without one
  // Ice1.mp3 sounds in its place.
  EXPECT_EQ(plays("audio/ME/Item.mp3"), r.nuevo ? 2 : 1);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), r.nuevo ? 0 : 1);
  EXPECT_EQ(game().*(reto.record), r.recordDespues);
  if (r.ficheroDespues) {
    EXPECT_EQ(readSave(fichero), r.ficheroDespues);
  } else {
    EXPECT_TRUE(fs::is_directory(ruta)) << "a file that cannot be read is left alone";
  }
  if (servicios) {
    EXPECT_EQ(servicios->cuenta("score"), 0) << "submitted by the button, not before";
  }

  hastaElBotonReto();
  salirDelResultado();
  // Checked again after leaving, since a record put back or overwritten on the way out would pass
  // the checks made during the reveal.
  EXPECT_EQ(game().*(reto.record), r.recordDespues) << "the selection screen shows the new record";
  if (r.ficheroDespues) {
    EXPECT_EQ(readSave(fichero), r.ficheroDespues) << "the exit stores nothing more";
  }
  if (servicios) {
    // The whole call as recorded: the leaderboard's Android identifier and the run's own count.
    // Counting "score" calls alone would miss a score sent to the wrong board.
    const std::string envio =
        "score " + std::string(identificadorMarcador(reto.marcador, "Android")) + " " + std::to_string(r.cuenta);
    EXPECT_EQ(servicios->cuenta("score"), r.nuevo ? 1 : 0);
    if (r.nuevo) {
      EXPECT_EQ(std::count(servicios->rec->calls.begin(), servicios->rec->calls.end(), envio), 1) << envio;
    }
  }
}

// The first text begins with a blank and the second does not. They are compared as whole lines, so
// the blank must stay.
const char* const kFaltaDm1 = " Creamos RecordDm1.txt e inicializamos a 0";
const char* const kFaltaDm3 = "Creamos RecordDm3.txt e inicializamos a 0";

// Counts are chosen so that a wrong reading changes the verdict. With 30 at the start and 10 on
// disk, 20 is a record; with 5 and 50 it is not. In "7\n40\n" a count of 35 would beat the first
// line but loses to the last. A deleted file counts as 0, so 12 is a record and 0 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChallengeResultRecord,
    ::testing::Values(
        Record{"EqualIsNoRecord", "victoryDeathMatch1", "20", Disco::Igual, "", 20, true, false, 20, "20", "RecordDm1 = 20"},
        Record{"NoughtOnTheDefaultIsNoRecord", "victoryDeathMatch2", "0", Disco::Igual, "", 0, true, false, 0, "0", ""},
        Record{"HigherIsKeptAndSubmitted", "victoryDeathMatch2", "20", Disco::Igual, "", 21, true, true, 21, "21", ""},
        Record{"HigherWithoutServicesIsKept", "victoryDeathMatch3", "4", Disco::Igual, "", 9, false, true, 9, "9", ""},
        Record{"MissingFileIsCreatedWithNought", "victoryDeathMatch1", "30", Disco::Borrar, "", 0, true, false, 0, "0",
               kFaltaDm1},
        Record{"MissingFileThenAnyScoreIsARecord", "victoryDeathMatch1", "30", Disco::Borrar, "", 12, true, true, 12,
               "12", " FILE NOT FOUND"},
        Record{"MissingFarmFileSaysOnlyThatItIsCreated", "victoryDeathMatch3", "30", Disco::Borrar, "", 0, true, false,
               0, "0", kFaltaDm3},
        Record{"LoweredOnDiskSinceStartUp", "victoryDeathMatch1", "30", Disco::Escribir, "10", 20, true, true, 20, "20",
               "RecordDm1 = 10"},
        Record{"RaisedOnDiskSinceStartUp", "victoryDeathMatch2", "5", Disco::Escribir, "50", 20, true, false, 50, "50",
               ""},
        Record{"LastLineWinsAndEachLineIsTold", "victoryDeathMatch1", "30", Disco::Escribir, "7\n40\n", 35, true, false,
               40, "7\n40\n", "RecordDm1 = 7"},
        Record{"UnreadableKeepsTheRecord", "victoryDeathMatch1", "30", Disco::Carpeta, "", 20, true, false, 30, nullptr,
               ""},
        Record{"BlankKeepsTheRecord", "victoryDeathMatch2", "30", Disco::Escribir, "  \n\n", 20, true, false, 30,
               "  \n\n", ""},
        Record{"NotANumberKeepsTheRecord", "victoryDeathMatch3", "30", Disco::Escribir, "treinta", 20, true, false, 30,
               "treinta", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Follows one showing to its exit, watches the scene it leaves loaded, then enters it again. 25
// zombies pay 18 each, 450, so 10 gold becomes 460.
TEST_F(ChallengeResult, LeavesOnceThenNothingIsLeftAndTheNextShowingStartsAnew) {
  entrarResultado("victoryDeathMatch2", 25, {{"G.txt", "10"}});
  // Set apart on purpose: the exit must bring secondsLeft back to secondsIni, which could not be
  // seen if both were already equal.
  game().secondsIni = 60;
  game().secondsLeft = 3;
  hastaElBotonReto();
  // The reveal may have played this sound already, so the presses below are measured against this
  // number and not against nought.
  const int ice = plays("audio/SE/Ice1.mp3");
  const int dinero = game().dinero;
  ASSERT_EQ(dinero, 10 + 25 * 18);

  // A touch that begins on the button and ends off it only tints it for a while.
  pressTitle("botonReto");
  step();
  EXPECT_EQ(find("botonReto")->fillColor(), kAzulPulsado);
  release(30, 30);
  // Long enough for the tint of an abandoned press to wear off; had the press counted, the sound
  // below would show it.
  step(40);
  EXPECT_EQ(find("botonReto")->fillColor(), kBlanco);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), ice);
  EXPECT_EQ(askedCount("deathMatch"), 0);

  // "began" only tints; a second press, and two fingers at once, do nothing more.
  pressTitle("botonReto");
  step();
  EXPECT_EQ(find("botonReto")->fillColor(), kAzulPulsado);
  releaseTitle("botonReto");
  step();
  EXPECT_EQ(find("botonReto")->fillColor(), kBlanco);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), ice + 1);
  // These touches fall in the wait between the accepted press and the exit. One more sound, or a
  // second request for deathMatch, would mean the button still answers.
  tapTitle("botonReto");
  tapTitleWithTwoFingers("botonReto");
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), ice + 1);
  EXPECT_EQ(askedCount("deathMatch"), 0) << "it leaves 1000 ms after the press";
  ASSERT_TRUE(stepUntilScene("deathMatch", 120));
  EXPECT_EQ(askedCount("deathMatch"), 1);
  EXPECT_EQ(game().secondsLeft, 60);
  EXPECT_EQ(game().dinero, dinero) << "nothing is added twice";
  EXPECT_EQ(readSave("G.txt"), std::to_string(dinero));

  // The scene stays loaded: its empty view is all it still owns.
  front::expectTornDown("victoryDeathMatch2");
  const pf::OwnerId owner = pf::SceneManager::loaded("victoryDeathMatch2")->ownerId();
  // Emptied here so that the zero plays checked after the 200 frames speak of the scene that was
  // left and not of its reveal.
  pf::Audio::clearLog();
  for (int i = 0; i < 200; ++i) {
    step();
    // One is the empty view. A timer or object that outlived the exit, or was made later, changes
    // the number, and the message gives the first frame where it does.
    ASSERT_EQ(LevelFixture::owned(owner), 1) << "frame " << i;
  }
  for (const char* s : {"audio/ME/Victory1.mp3", "audio/ME/Item.mp3", "audio/SE/Coin.mp3", "audio/SE/Ice1.mp3"})
    EXPECT_EQ(plays(s), 0) << s;

  // The next run's result: its own count, gold and button.
  volverAlResultado("victoryDeathMatch2", 2);
  ASSERT_EQ(scene(), "victoryDeathMatch2");
  EXPECT_EQ(find("enemigostext"), nullptr);
  EXPECT_EQ(find("botonReto"), nullptr);
  hastaElBotonReto();
  EXPECT_EQ(textOf("enemigostext"), "x   2");
  // Two zombies are back in the lowest band, 2 x 10. A count carried over from the last showing
  // would pay at another rate.
  EXPECT_EQ(textOf("oroText"), "20");
  // The first showing stored 25 as the record, so 2 leaves the line empty.
  EXPECT_EQ(textOf("recordText"), "");
  EXPECT_EQ(pf::Display::findByTitle("enemigostext").size(), 1u) << "nothing of the last showing";
  EXPECT_EQ(game().dinero, dinero + 20);
  salirDelResultado();
  // The total of both showings, one request each.
  EXPECT_EQ(askedCount("deathMatch"), 2);
}

// The game killed during the screen keeps what it has already shown.
TEST_F(ChallengeResult, AKillKeepsTheGoldAndTheRecordThatWereShown) {
  struct Momento {
    double ms;
    int dinero;
    int record;
  };
  // 51 soldiers pay 100 each, 5100. The three moments lie before the gold at 4300 ms, between gold
  // and record line, and after that line at 5100 ms. In the middle one the record is already 51,
  // since it is saved with the gold.
  const Momento momentos[] = {{4200, 100, 10}, {4400, 100 + 5100, 51}, {5200, 100 + 5100, 51}};
  for (const Momento& m : momentos) {
    SCOPED_TRACE(m.ms);
    shutdown();
    // Each round needs its own starting files; gold and record left by the round before would
    // otherwise remain. The game is shut down first, so that nothing is running on the folder
    // while it is emptied.
    fs::remove_all(fs::path(saveDir()) / "files");
    entrarResultado("victoryDeathMatch1", 51, {{"G.txt", "100"}, {"RecordDm1.txt", "10"}});
    hastaResultado(m.ms);
    shutdown();
    // A new start has nothing but the files to go by, so what it holds now is what the stopped
    // game had stored.
    bootUndrawn("", 1);
    EXPECT_EQ(game().dinero, m.dinero);
    EXPECT_EQ(game().recordDm1, m.record);
  }
}

// Every result in each language, drawn: build/screenshots/result_<scene>_<language>.png.
struct Toma {
  const char* escena;
  const char* idioma;
};

void PrintTo(const Toma& t, std::ostream* os) { *os << t.escena << " in " << t.idioma; }

class ChallengeResultScreenshots : public ResultadoFixture, public ::testing::WithParamInterface<Toma> {};

TEST_P(ChallengeResultScreenshots, EveryTextReadsInsideTheScreenAndClearOfTheOthers) {
  const Toma& t = GetParam();
  // A long count, a five-figure gold and a new record: the widest screen.
  entrarResultado(t.escena, 120, {{"I.txt", t.idioma}, {"PJ.txt", "ForgottenKnight"}, {"ForgottenKnight_unlock.txt", "1"}}, true);
  hastaElBotonReto();
  step(5);

  // The expected words come from the tables of the language asked for, so a screen that ignored
  // I.txt would fail in at least two of the three languages.
  const Texts& T = idiomaControl(t.idioma);
  EXPECT_EQ(textOf("tituloResultado"), item(T.victoryText, 1));
  EXPECT_EQ(textOf("recordText"), item(T.victoryText, 9));
  // Title and button share one entry of victoryText, the word "Challenge" in English.
  EXPECT_EQ(textOf("botonRetoText"), item(T.victoryText, 1));
  const std::vector<std::string> titulos = {
      "tituloResultado", "nombreReto", "etiquetaResultado1", "etiquetaResultado2", "etiquetaResultado3",
      "enemigostext",    "oroText",    "recordText",         "botonRetoText",      "PJResultado",
      "enemigoResultado"};
  // The foe stands under the hero's feet by design; every text keeps clear.
  expectLegibles(*this, titulos, {.recorteFiguras = true, .figurasJuntas = true});
  expectEtiquetaEnBoton(*this, "botonReto", "botonRetoText");
  screenshot("result_" + std::string(t.escena) + "_" + t.idioma);
}

// Built from the table of results, so a challenge added there is drawn in all three languages
// without a change here. A Toma keeps just a pointer to the scene's name: that text must end in a
// null character and outlive the tests.
std::vector<Toma> tomasResultado() {
  std::vector<Toma> v;
  for (const ResultadoReto& r : resultadosReto())
    for (const char* idioma : {"en", "es", "fr"}) v.push_back({r.escena.data(), idioma});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChallengeResultScreenshots, ::testing::ValuesIn(tomasResultado()),
                         [](const auto& info) { return std::string(info.param.escena) + "_" + info.param.idioma; });

}  // namespace
}  // namespace ostrevia::testing
