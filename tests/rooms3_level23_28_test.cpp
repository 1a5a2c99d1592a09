// level28's pick-up crystals and level23's zombie block, its crystal and its
// scroll, on the real scenes. The physics is frozen and the hero put wherever
// a test needs exact distances; foes a test does not use are parked far off.
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "languages/texts.h"
#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;

// Frozen physics keeps a placed hero where he was put, so each test picks its distance to a
// crystal, zombie or scroll and then runs single frames.
class Stage3Rooms : public FightFixture {
 protected:
  // The boot comes first because freezing and parking act on the room it builds. The tests call
  // this again for each case to start from a fresh room.
  void enter(const std::string& name) {
    bootRoom(name);
    freeze();
    parkFoes();
  }
  // Puts the hero and runs one frame, so the room tests its boxes against exactly this spot. Where
  // a button must be pressed first, the tests use put alone.
  void at(float x, float y) {
    put(heroe(), x, y);
    step();
  }
  // Takes the last object with the title, and gives null when there is none or when it is not a
  // sprite. Callers keep the pointer, so they can still check isVisible and parent() after the
  // sprite is hidden.
  static pf::SpritePtr anySprite(const std::string& title) {
    auto all = pf::Display::findByTitle(title);
    return all.empty() ? nullptr : std::dynamic_pointer_cast<pf::Sprite>(all.back());
  }
  bool swordShows() { return room()->hero().PJArma->isVisible; }
  // Every file of the save folder with its contents.
  std::map<std::string, std::string> saveFiles() const {
    // Keyed by path, so two snapshots compare equal whatever order the directory walk gives; a
    // new, missing or changed file makes them differ.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(saveDir())) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      out[e.path().string()] = ss.str();
    }
    return out;
  }
};

// ---- level28: the HP, MP and time crystals ----

TEST_F(Stage3Rooms, Level28HpAndMpCrystalsFillTheStatWithAYellowTintButNotDuringASwing) {
  // Pointers to members let one loop body set and read either HP or MP. The low value must be
  // under the maximum, or the refill would not show.
  struct Case {
    const char* crystal;
    float x, y;
    int Game::*stat;
    int Game::*max;
    int low;
    const char* hud;
  };
  for (const Case& c : {Case{"CrystalHP", 336, 240, &Game::HP, &Game::HPMax, 5, "textoHPHeroe"},
                        Case{"CrystalMP", 112, 560, &Game::MP, &Game::MPMax, 0, "textoMPHeroe"}}) {
    SCOPED_TRACE(c.crystal);
    enter("level28");
    auto crystal = anySprite(c.crystal);
    ASSERT_TRUE(crystal);
    EXPECT_FLOAT_EQ(crystal->x, c.x);
    EXPECT_FLOAT_EQ(crystal->y, c.y);
    game().*c.stat = c.low;
    // A swing that shows as he steps on it: not taken.
    put(heroe(), c.x, c.y + 80);
    // The press is held for one frame, 80 below the crystal, so the sword is already out before he
    // is moved onto it.
    pressAttack();
    step();
    releaseAttack();
    ASSERT_TRUE(swordShows());
    // A corner of the reach rather than its centre: for the HP crystal at 336, 240 the hero stands
    // at 352, 198.
    at(c.x + 16, c.y - 42);
    EXPECT_TRUE(crystal->isVisible);
    EXPECT_EQ(game().*c.stat, c.low);
    // He waits on it; it is taken in the frame the sword is put away.
    for (int i = 0; i < 60 && swordShows(); ++i) {
      EXPECT_EQ(game().*c.stat, c.low);
      step();
    }
    ASSERT_FALSE(swordShows());
    EXPECT_FALSE(crystal->isVisible);
    EXPECT_TRUE(crystal->parent()) << "left hidden on its layer";
    const int max = game().*c.max;
    EXPECT_EQ(game().*c.stat, max) << "back to the maximum";
    // hud is a plain char pointer, so one side is made a std::string to compare the characters and
    // not the addresses.
    const std::string label = c.hud == std::string("textoHPHeroe") ? "HP: " : "MP: ";
    EXPECT_EQ(textOf(c.hud), label + std::to_string(max) + " / " + std::to_string(max));
    EXPECT_EQ(colourOf(find("textoHPHeroe")), kGreen);
    EXPECT_EQ(plays("audio/SE/Heal6.mp3"), 1);
    EXPECT_EQ(colourOf(heroe()), (pf::Color{1, 1, 0}));
    // Five frames after the taking the tint must still be there, and after seven it must be gone,
    // which brackets its end without fixing the exact frame.
    step(5);
    EXPECT_EQ(colourOf(heroe()), (pf::Color{1, 1, 0})) << "yellow for 200 ms";
    step(2);
    EXPECT_EQ(colourOf(heroe()), (pf::Color{1, 1, 1}));
    // Once only.
    game().*c.stat = c.low;
    at(c.x, c.y);
    EXPECT_EQ(game().*c.stat, c.low);
    EXPECT_EQ(plays("audio/SE/Heal6.mp3"), 1);
  }
}

TEST_F(Stage3Rooms, Level28TimeCrystalGivesSixtySecondsEvenDuringASwingAndFiftyPointsInEasyMode) {
  struct Case {
    const char* mode;
    const char* text;
  };
  for (const Case& c : {Case{"normal", "+60s"}, Case{"easy", "50 points"}}) {
    SCOPED_TRACE(c.mode);
    // The mode is saved before the boot so that the room starts with it.
    presetSave("Mode.txt", c.mode);
    enter("level28");
    auto crystal = anySprite("CrystalTime");
    ASSERT_TRUE(crystal);
    EXPECT_FLOAT_EQ(crystal->x, 464);
    EXPECT_FLOAT_EQ(crystal->y, 784);
    put(heroe(), crystal->x, crystal->y + 80);
    pressAttack();
    step();
    releaseAttack();
    ASSERT_TRUE(swordShows());
    // Read after the swing's first frame, so a single frame lies between this value and the check.
    const int before = game().secondsLeft;
    at(crystal->x, crystal->y);
    EXPECT_TRUE(swordShows());
    // Both modes must add the 60 seconds; what differs in easy mode is the bonus text.
    EXPECT_EQ(game().secondsLeft, before + 60);
    EXPECT_FALSE(crystal->isVisible);
    EXPECT_EQ(textOf("textoBonus"), c.text);
    EXPECT_EQ(plays("audio/SE/Powerup.mp3"), 1);
  }
}

// ---- level23: the zombie block and the crystal ----

TEST_F(Stage3Rooms, Level23TwentyZombiesStandOnTheirBlockAndAllComeForTheHeroFromTheFirstFrame) {
  // Booted without enter(), since parking the foes would take the zombies off the block being
  // measured.
  bootRoom("level23");
  freeze();
  ASSERT_EQ(numEnemigos(), 20);
  // Slot 0 is unused, so the foe numbers 1 to 20 index the array directly.
  std::array<Point, 21> was{};
  for (int i = 1; i <= 20; ++i) {
    // The first 18 fill columns 8 to 10 of rows 8 to 13, three to a row: zombie 5 gets 8 + 4 % 3 =
    // 9 and 8 + 4 / 3 = 9. The last two stand at half tiles on row 14.
    const float tx = i <= 18 ? static_cast<float>(8 + (i - 1) % 3) : (i == 19 ? 8.5f : 9.5f);
    const float ty = i <= 18 ? static_cast<float>(8 + (i - 1) / 3) : 14.f;
    auto [px, py] = pf::TileMap::tilesToPixels(tx, ty);
    auto z = foe(i);
    ASSERT_TRUE(z) << i;
    EXPECT_EQ(z->title, "Enemy[" + std::to_string(i) + "]");
    EXPECT_FLOAT_EQ(z->x, px) << "zombie " << i << " on tile " << tx << ", " << ty;
    EXPECT_FLOAT_EQ(z->y, py) << "zombie " << i << " on tile " << tx << ", " << ty;
    EXPECT_TRUE(find(z->title)) << i;
    was[static_cast<std::size_t>(i)] = {z->x, z->y};
  }
  auto h = heroe();
  EXPECT_FLOAT_EQ(h->x, 272);
  EXPECT_FLOAT_EQ(h->y, 1776);
  // The distance is the sum of both axes, so a step of 1 px toward the hero shortens it by 1
  // whichever axis the zombie moves along.
  auto gap = [&](Point p) { return std::fabs(h->x - p.x) + std::fabs(h->y - p.y); };
  step();
  for (int i = 1; i <= 20; ++i) {
    const Point now{foe(i)->x, foe(i)->y};
    EXPECT_NEAR(gap(now), gap(was[static_cast<std::size_t>(i)]) - 1, 1e-3)
        << "zombie " << i << " steps toward the hero in the first frame";
  }
}

TEST_F(Stage3Rooms, Level23CrystalBoxIsFortyTwoAboveAndThirtyTwoBelowAndBeatsAFatalStrikeInOneFrame) {
  enter("level23");
  auto crystal = anySprite("Crystal");
  ASSERT_TRUE(crystal);
  EXPECT_FLOAT_EQ(crystal->x, 272);
  EXPECT_FLOAT_EQ(crystal->y, 112);
  auto z = foe(1);
  // First, a strike lands: zombie 1 on the hero away from the crystal.
  game().HP = 8;
  // One strike takes HP from 8 to 4, which proves this zombie can hurt him and leaves just enough
  // that another strike would kill.
  put(z, 272, 600);
  at(272, 600);
  ASSERT_EQ(game().HP, 4) << "a zombie strikes for 4";
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 1);
  put(z, -4000, -4000);
  // The zombie's hit lock must run out first. Otherwise the missing strike at the crystal could be
  // due to the lock and not to the crystal being taken first.
  for (int i = 0; i < 40 && fight()->foes().hitLock(1); ++i) step();
  ASSERT_FALSE(fight()->foes().hitLock(1));
  // Just outside the box.
  for (Point off : {Point{0, 40}, Point{0, 33}, Point{0, -43}, Point{17, 0}, Point{-17, 20}}) {
    // Each offset breaks one limit: 33 and 40 are past the 32 below, 43 is past the 42 above, and
    // 17 is too far to either side. The assert stops the test at once, because a taken crystal
    // ends the room.
    at(crystal->x + off.x, crystal->y + off.y);
    ASSERT_FALSE(room()->finNivel()) << off.x << ", " << off.y << " is outside the box";
  }
  // 32 below with the zombie on him and his last 4 HP: the crystal is taken first.
  LevelScene* r = room();
  put(z, crystal->x, crystal->y + 32);
  at(crystal->x, crystal->y + 32);
  // Asked through the pointer read before the frame, since taking the crystal also asks for
  // level24 and the running room may change.
  EXPECT_TRUE(r->finNivel());
  EXPECT_EQ(game().HP, 4) << "no strike once the crystal is taken";
  EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 1);
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
  EXPECT_TRUE(asked("level24"));
  EXPECT_NE(heroe()->sequence(), "muerto");
}

TEST_F(Stage3Rooms, Level23DeadZombiesStayHiddenOnTheMapUntilTheRoomGoes) {
  enter("level23");
  const pf::OwnerId owner = room()->ownerId();
  // The zombie is put 40 below the hero, so the swing reaches it only if he faces down.
  ASSERT_EQ(room()->facing().dir(), Dir::Abajo);
  auto z = foe(2);
  put(heroe(), 600, 900);
  put(z, 600, 940);
  game().Atack = 60;
  pressAttack();
  step();
  releaseAttack();
  ASSERT_LE(fight()->foes().hp(2), 0) << "the swing reaches a zombie 40 below";
  step();
  EXPECT_FALSE(z->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(z));
  // find() no longer gives the hidden zombie although it still has a parent, so the checks that
  // follow go through the pointer kept in z.
  EXPECT_FALSE(find("Enemy[2]"));
  ASSERT_TRUE(z->parent()) << "a dead zombie stays on the map";
  const Point where{z->x, z->y};
  game().HP = 50;
  step(40);
  EXPECT_TRUE(z->parent());
  EXPECT_FALSE(z->isVisible);
  EXPECT_FLOAT_EQ(z->x, where.x);
  EXPECT_FLOAT_EQ(z->y, where.y);
  EXPECT_EQ(game().HP, 50) << "a dead zombie never strikes";
  // The room's end takes it with everything else.
  tapTitle("botonMenu");
  waitForPrompt(90);
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextVisit(owner));
  // The test's own pointer keeps the sprite object alive after the room is gone, so its lost
  // parent can still be checked.
  EXPECT_FALSE(z->parent());
  EXPECT_EQ(owned(owner), 0);
}

// ---- level23: the scroll ----

class Scroll : public Stage3Rooms {
 protected:
  // The same button opens and closes the clue, so a caller must close a shown clue before it can
  // read again.
  void readAt(float x, float y) {
    put(heroe(), x, y);
    tapTitle("botonAccion");
  }
  bool clueShows() { return find("textoPista") && find("fondoPista"); }
  // Which clue the shown text is in the language (1..4), or 0.
  int clueShown(const std::string& idioma) {
    const std::string t = textOf("textoPista");
    // Clue k is entry 11 + k of the intro texts, so clues 1 to 4 are entries 12 to 15. An empty
    // text is refused, so it cannot match an empty entry.
    for (int k = 1; k <= 4; ++k)
      if (!t.empty() && t == item(idiomaControl(idioma).introText, 11 + k)) return k;
    return 0;
  }
  // Indexed by clue number. Row 0 is a filler for "no clue", so callers check for 0 before they
  // look up a row. A three-digit year gets a leading zero, as in 0, 4, 7, 6.
  static constexpr std::array<std::array<int, 4>, 5> kDigits{
      {{}, {1, 4, 9, 2}, {1, 9, 4, 5}, {0, 4, 7, 6}, {1, 0, 9, 5}}};
};

TEST_F(Scroll, ItReadsOnlyFromItsAreaEdgesIncluded) {
  enter("level23");
  game().secondsLeft = 900;
  struct Case {
    float x, y;
    bool reads;
  };
  // The area runs from 128 to 160 across and 112 to 128 down. The cases that read take two
  // opposite corners, the middle and a third corner; the others lie 1 px past one edge each.
  for (const Case& c : {Case{128, 112, true}, Case{160, 128, true}, Case{144, 120, true}, Case{128, 128, true},
                        Case{144, 129, false}, Case{144, 111, false}, Case{127, 120, false},
                        Case{161, 120, false}}) {
    readAt(c.x, c.y);
    EXPECT_EQ(clueShows(), c.reads) << c.x << ", " << c.y;
    if (clueShows()) {
      EXPECT_NE(clueShown(game().idioma), 0) << "the clue's text";
      // Without this the next case's release would close the clue instead of reading.
      tapTitle("botonAccion");
      ASSERT_FALSE(clueShows()) << "a second release closes it";
    }
  }
}

TEST_F(Scroll, EachClueShowsItsTextInTheLanguageAndSetsItsYearsDigits) {
  const char* idiomas[] = {"en", "es", "fr"};
  bool seen[5] = {};
  int boots = 0;
  // Fixed seeds make the draws repeatable, and the loop ends as soon as all four clues have been
  // seen. The language turns with the seed: 1 is es, 2 is fr, 3 is en.
  for (unsigned long long seed = 1; seed <= 40 && !(seen[1] && seen[2] && seen[3] && seen[4]); ++seed, ++boots) {
    const std::string idioma = idiomas[seed % 3];
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + idioma);
    presetSave("I.txt", idioma);
    bootUndrawn("level23", seed);
    freeze();
    parkFoes();
    ASSERT_EQ(game().idioma, idioma);
    // This starting value matches none of the four clues, so the later check can pass only if the
    // read set the digits.
    EXPECT_EQ(game().combinacionCajaFuerte, (std::array<int, 4>{2, 0, 1, 5})) << "before any read";
    readAt(144, 120);
    ASSERT_TRUE(clueShows());
    const int k = clueShown(idioma);
    ASSERT_NE(k, 0) << "shown: " << textOf("textoPista");
    EXPECT_EQ(game().combinacionCajaFuerte, kDigits[static_cast<std::size_t>(k)]) << "clue " << k;
    seen[k] = true;
  }
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(seen[k]) << "clue " << k << " never drawn in " << boots << " builds";
}

TEST_F(Scroll, AVisitWithoutAReadKeepsTheCombinationAcrossAContinueAndNoSaveFileHoldsIt) {
  enter("level23");
  const auto before = saveFiles();
  readAt(144, 120);
  const int k = clueShown(game().idioma);
  ASSERT_NE(k, 0);
  const std::array<int, 4> combo = game().combinacionCajaFuerte;
  ASSERT_EQ(combo, kDigits[static_cast<std::size_t>(k)]);
  EXPECT_EQ(saveFiles(), before) << "a read writes no file";
  tapTitle("botonAccion");
  // Several continues without a read, each drawing its clue afresh.
  for (int visit = 0; visit < 3; ++visit) {
    LevelScene* r = room();
    const pf::OwnerId owner = r->ownerId();
    tapTitle("botonMenu");
    waitForPrompt(90);
    tapTitle("continueSiButton");
    ASSERT_TRUE(nextVisit(owner));
    // A continue builds a new room, so freezing and parking must be done again. The frames after
    // it give the new visit's draw time to show if it touched the combination.
    freeze();
    parkFoes();
    step(5);
    EXPECT_EQ(game().combinacionCajaFuerte, combo) << "visit " << visit;
  }
  std::string digits;
  // Joined without separators, so clue 1 is searched for as 1492.
  for (int d : combo) digits += std::to_string(d);
  for (const auto& [file, text] : saveFiles())
    EXPECT_EQ(text.find(digits), std::string::npos) << file << " holds the combination " << digits;
  // A read in the latest visit sets that visit's clue.
  readAt(160, 112);
  const int k2 = clueShown(game().idioma);
  ASSERT_NE(k2, 0);
  // The new clue may be the same as the first, so the digits are compared with the clue now shown
  // and not required to change.
  EXPECT_EQ(game().combinacionCajaFuerte, kDigits[static_cast<std::size_t>(k2)]);
  // A second launch knows nothing of it.
  shutdown();
  boot("level23");
  EXPECT_EQ(game().combinacionCajaFuerte, (std::array<int, 4>{2, 0, 1, 5}));
}

TEST_F(Scroll, ReadingHidesTheStraightArrowsAndRestartAndASecondReleaseShowsThemAgain) {
  enter("level23");
  const char* controls[] = {"flechaArriba", "flechaAbajo", "flechaIzquierda", "flechaDerecha", "botonMenu"};
  // Checked before the read, so that a control not found later means it was hidden and not that it
  // was missing from the start.
  for (const char* c : controls) ASSERT_TRUE(find(c)) << c;
  EXPECT_FALSE(clueShows());
  readAt(150, 125);
  ASSERT_TRUE(clueShows());
  for (const char* c : controls) EXPECT_FALSE(find(c)) << c << " hidden while the clue shows";
  // The second release closes it from anywhere.
  put(heroe(), 600, 900);
  tapTitle("botonAccion");
  EXPECT_FALSE(clueShows());
  for (const char* c : controls) EXPECT_TRUE(find(c)) << c << " back";
  // The same spot where the clue could be closed: closing does not depend on where he stands, but
  // opening does.
  tapTitle("botonAccion");
  EXPECT_FALSE(clueShows()) << "away from the scroll a release reads nothing";
  // Back in the area, it reads again.
  readAt(144, 120);
  EXPECT_TRUE(clueShows());
}

}  // namespace
}  // namespace ostrevia::testing
