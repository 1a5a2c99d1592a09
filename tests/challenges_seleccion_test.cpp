// The challenge selection screen, driven headless: what a showing shows
// (challenge 1, its record, a refilled hero), tiles selecting on release,
// Play and back leaving once, the game-services icons asking once per press,
// and nothing of a showing left after it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "front_checks.h"
#include "languages/texts.h"
#include "level_support.h"
#include "shell/menu_furniture.h"

namespace ostrevia::testing {
namespace {

using front::askedCount;

struct RetoEsperado {
  const char* goal;   // English goal line
  int Game::*record;
  const char* destino;
};

const RetoEsperado kRetos[] = {
    {"Beat group of soldiers and take the time crystal", &Game::recordDm1, "deathMatch1"},
    {"Can you resist a ZOMBIE ATTACK ?!", &Game::recordDm2, "deathMatch2"},
    {"The pigs try to escape! Get them back! 1 pig captured = 5 gold", &Game::recordDm3, "deathMatch3"},
};

std::string tile(int n) { return "retoTile" + std::to_string(n); }

class Seleccion : public GameFixture {
 protected:
  void SetUp() override { presetSave("W.txt", "9"); }

  void open() {
    boot("deathMatch");
    ASSERT_TRUE(stepUntilScene("deathMatch"));
    pf::Audio::clearLog();
  }
  // The challenge the panel shows, read from what is on screen: the one
  // visible foe, which must agree with the goal line.
  int shown() {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
      if (find("enemigoReto" + std::to_string(i))) {
        EXPECT_EQ(n, 0) << "two foes shown";
        n = i;
      }
    if (n) {
      EXPECT_EQ(textOf("infoDM"), kRetos[n - 1].goal);
    }
    return n;
  }
  bool frameOn(int n) {
    auto f = find("seleccionDM"), t = find(tile(n));
    return f && t && f->x == t->x && f->y == t->y;
  }
  int calls(pf::RecordingServices* rec, const std::string& call) {
    return int(std::count(rec->calls.begin(), rec->calls.end(), call));
  }
};

TEST_F(Seleccion, EntryShowsChallengeOneWithItsRecordAndRefillsTheHero) {
  presetSave("RecordDm1.txt", "12");
  presetSave("RecordDm3.txt", "30");
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  game().HP = 1;
  game().MP = 0;
  tapTitle("deathMatchButton");
  ASSERT_TRUE(stepUntilScene("deathMatch"));
  EXPECT_EQ(game().HP, game().HPMax);
  EXPECT_EQ(game().MP, game().MPMax);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(frameOn(1));
  EXPECT_EQ(textOf("recordText"), "Record:  12");
  EXPECT_EQ(textOf("deathMatchTittle"), "Challenges");
  EXPECT_EQ(textOf("playText"), "Play !");
  auto foe = std::dynamic_pointer_cast<pf::Sprite>(find("enemigoReto1"));
  ASSERT_TRUE(foe);
  EXPECT_TRUE(foe->isPlaying());
  EXPECT_EQ(foe->sequence(), "walking_down");

  // Challenge 3 chosen, then away and back: the new showing starts from 1
  // again, with the record as it stands now.
  tapTitle(tile(3));
  EXPECT_EQ(shown(), 3);
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("menu"));
  game().recordDm1 = 5;
  game().HP = 2;
  tapTitle("deathMatchButton");
  ASSERT_TRUE(stepUntilScene("deathMatch"));
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(frameOn(1));
  EXPECT_EQ(textOf("recordText"), "Record:  5");
  EXPECT_EQ(game().HP, game().HPMax);
}

TEST_F(Seleccion, ATileSelectsOnReleaseWithTheSwordSoundAndTheRecordAsItStands) {
  presetSave("PJ.txt", "Sol");
  open();
  for (int n : {2, 3, 1, 3, 3}) {
    SCOPED_TRACE(n);
    const int before = shown();
    const int sword = plays("audio/SE/Sol_Sword.mp3");
    game().*kRetos[n - 1].record = 40 + n;   // a result scene's new record
    pressTitle(tile(n));
    step();
    EXPECT_EQ(shown(), before) << "a press alone does nothing";
    EXPECT_EQ(plays("audio/SE/Sol_Sword.mp3"), sword);
    EXPECT_EQ(colourOf(find(tile(n))), kBlanco) << "tiles have no tint";
    releaseTitle(tile(n));
    step();
    EXPECT_EQ(shown(), n);
    EXPECT_TRUE(frameOn(n));
    EXPECT_EQ(textOf("recordText"), "Record:  " + std::to_string(40 + n));
    EXPECT_EQ(plays("audio/SE/Sol_Sword.mp3"), sword + 1);
  }
  EXPECT_EQ(scene(), "deathMatch");
}

TEST_F(Seleccion, PlayLeavesAtOnceForTheSelectedChallengeOnce) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    open();
    if (n > 1) tapTitle(tile(n));
    pressTitle("playButton", 1);
    pressTitle("playButton", 2);
    step();
    EXPECT_EQ(colourOf(find("playButton")), kAzulPulsado);
    EXPECT_EQ(askedCount(kRetos[n - 1].destino), 0) << "Play acts on release";
    // Two fingers lift in one frame: the screen leaves once, at once.
    releaseTitle("playButton", 1);
    releaseTitle("playButton", 2);
    step();
    EXPECT_EQ(askedCount(kRetos[n - 1].destino), 1);
    EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
    EXPECT_FALSE(find("playButton")) << "the screen empties before the fade";
    ASSERT_TRUE(stepUntilScene(kRetos[n - 1].destino));
    EXPECT_EQ(askedCount("menu"), 0);
    front::expectTornDown("deathMatch");
  }
}

TEST_F(Seleccion, BackLeavesFiftyMillisecondsLaterOnceAndSpendsTheScreen) {
  open();
  pressTitle("backButton", 1);
  pressTitle("backButton", 2);
  step();
  // Both fingers lift in one frame, and Play is touched in that frame too,
  // before the back button has left: only the first release acts.
  releaseTitle("backButton", 1);
  releaseTitle("backButton", 2);
  pressTitle("playButton", 3);
  releaseTitle("playButton", 3);
  step();
  EXPECT_EQ(askedCount("menu"), 0) << "back leaves 50 ms after its press";
  EXPECT_EQ(plays("audio/SE/Cancel1.mp3"), 1);
  ASSERT_TRUE(find("backButton"));
  step(2);
  EXPECT_EQ(askedCount("menu"), 1);
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(askedCount("menu"), 1);
  EXPECT_EQ(askedCount("deathMatch1"), 0);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 0);
  step(60);
  EXPECT_EQ(scene(), "menu");
  front::expectTornDown("deathMatch");
}

TEST_F(Seleccion, AfterLeavingNothingOfTheShowingIsLeftOrRunsAndReturningBuildsItAnew) {
  open();
  pf::Scene* s = pf::SceneManager::current();
  ASSERT_TRUE(s);
  // What the scene owns beyond its own view: timers, tweens, listeners, objects.
  auto showing = [owner = s->ownerId()] { return LevelFixture::owned(owner) - 1; };
  const int built = showing();
  ASSERT_GT(built, 20);
  tapTitle(tile(2));
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(pf::SceneManager::loaded("deathMatch"), s) << "the screen stays loaded";
  for (int i = 0; i < 90; ++i) {
    step();
    ASSERT_EQ(showing(), 0) << "frame " << i;
  }
  front::expectTornDown("deathMatch");
  tapTitle("deathMatchButton");
  ASSERT_TRUE(stepUntilScene("deathMatch"));
  EXPECT_EQ(showing(), built) << "a second showing builds the same screen";
  EXPECT_EQ(shown(), 1);
}

TEST_F(Seleccion, PlayPulsesAtOnceEverySecondAndThePulseDiesWithTheShowing) {
  open();
  auto play = find("playButton");
  ASSERT_TRUE(play);
  float lowest = 0, highest = -1;
  for (int i = 0; i < 60; ++i) {   // two seconds
    step();
    ASSERT_EQ(play->fillEffect(), pf::FillEffect::Brightness);
    const float v = play->fillEffectIntensity();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    ASSERT_GE(v, -0.4f - 1e-4f);
    ASSERT_LE(v, 1e-4f);
  }
  EXPECT_LT(lowest, -0.35f);
  EXPECT_GT(highest, -0.05f);
  tapTitle("playButton");
  const float left = play->fillEffectIntensity();
  step(20);
  EXPECT_EQ(play->fillEffectIntensity(), left) << "nothing drives the old button";
}

struct Icono {
  const char* title;
  const char* call;
  const char* console;
  pf::Color tint;
};

const Icono kIconos[] = {
    {"leaderBoardsButton", "showLeaderboards ", "Mostrando Leaderboards de", {0.5f, 1, 0.5f}},
    {"achievementsButton", "showAchievements", "Mostrando Achievements", {0.5f, 0.5f, 1}},
};

TEST_F(Seleccion, ServiceIconsAskOncePerPress) {
  auto services = std::make_unique<pf::RecordingServices>();
  auto* rec = services.get();
  pf::GameServices::install(std::move(services));
  open();
  for (const Icono& ic : kIconos) {
    SCOPED_TRACE(ic.title);
    rec->calls.clear();
    pressTitle(ic.title, 1);
    step();
    EXPECT_EQ(colourOf(find(ic.title)), ic.tint);
    pressTitle(ic.title, 2);   // a second finger while the first holds
    step();
    EXPECT_EQ(calls(rec, ic.call), 1);
    EXPECT_TRUE(consoleHas(ic.console));
    releaseTitle(ic.title, 2);
    releaseTitle(ic.title, 1);
    step();
    EXPECT_EQ(colourOf(find(ic.title)), kBlanco);
    tapTitle(ic.title);
    EXPECT_EQ(calls(rec, ic.call), 2) << "lift and press again: another request";
  }
  // A finger that slides off onto the other icon and lifts there has let go:
  // its next press on the first icon asks again.
  rec->calls.clear();
  pressTitle("leaderBoardsButton", 1);
  step();
  auto other = find("achievementsButton");
  move(other->x, other->y, 1);
  release(other->x, other->y, 1);
  step();
  tapTitle("leaderBoardsButton");
  EXPECT_EQ(calls(rec, "showLeaderboards "), 2);
  EXPECT_EQ(calls(rec, "showAchievements"), 0);
  EXPECT_EQ(scene(), "deathMatch");
  pf::GameServices::install(nullptr);
}

TEST_F(Seleccion, WithoutGameServicesTheIconsTintAndAskNothing) {
  auto services = std::make_unique<pf::RecordingServices>();
  auto* rec = services.get();
  pf::GameServices::install(std::move(services));
  open();
  game().gpgs = nullptr;   // no account on this phone
  rec->calls.clear();
  for (const Icono& ic : kIconos) {
    SCOPED_TRACE(ic.title);
    pressTitle(ic.title);
    step();
    EXPECT_EQ(colourOf(find(ic.title)), ic.tint);
    // The finger lifts away from the icon: the screen-wide listener whitens it.
    release(280, 200);
    step();
    EXPECT_EQ(colourOf(find(ic.title)), kBlanco);
    EXPECT_FALSE(consoleHas(ic.console));
  }
  EXPECT_TRUE(rec->calls.empty());
  tapTitle("playButton");
  EXPECT_TRUE(stepUntilScene("deathMatch1")) << "the screen goes on";
  pf::GameServices::install(nullptr);
}

// Every text inside the screen and inside what holds it, in each language,
// on a 4:3 and a 16:9 phone, with each challenge shown.
struct Idioma {
  const char* codigo;
  int w, h;
};

void PrintTo(const Idioma& l, std::ostream* os) { *os << l.codigo << " " << l.w << "x" << l.h; }

class SeleccionTextos : public Seleccion, public ::testing::WithParamInterface<Idioma> {};

bool inside(const pf::Object::Bounds& in, const pf::Object::Bounds& out) {
  constexpr float e = 0.5f;
  return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e &&
         in.y + in.h <= out.y + out.h + e;
}

TEST_P(SeleccionTextos, EveryTextFitsItsFrameAndTheScreen) {
  const Idioma& l = GetParam();
  presetSave("I.txt", l.codigo);
  presetSave("RecordDm3.txt", "123456");
  boot("deathMatch", l.w, l.h);
  ASSERT_TRUE(stepUntilScene("deathMatch"));
  const pf::Object::Bounds pantalla{pf::Display::screenOriginX(), pf::Display::screenOriginY(),
                                    pf::Display::actualContentWidth(), pf::Display::actualContentHeight()};
  auto bounds = [&](const std::string& t) {
    auto o = find(t);
    EXPECT_TRUE(o) << t;
    return o ? o->contentBounds() : pf::Object::Bounds{};
  };
  const auto panel = bounds("margenDM");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    tapTitle(tile(n));
    for (const char* t : {"infoDM", "recordText"}) {
      EXPECT_TRUE(inside(bounds(t), panel)) << t;
      EXPECT_TRUE(inside(bounds(t), pantalla)) << t;
    }
    // The tile's label: inside the tile, and inside the screen where the
    // outer tiles reach past a narrow screen's edges.
    const auto label = bounds("retoTileText" + std::to_string(n));
    EXPECT_TRUE(inside(label, bounds(tile(n))));
    EXPECT_TRUE(inside(label, pantalla));
    EXPECT_GT(label.w, 60) << "still readable";
  }
  // The label's line box is taller than the button; its width must fit.
  const auto play = bounds("playButton"), etiqueta = bounds("playText");
  EXPECT_TRUE(inside({etiqueta.x, play.y, etiqueta.w, play.h}, play));
  EXPECT_TRUE(inside(bounds("deathMatchTittle"), pantalla));
  for (const char* t : {"backButton", "leaderBoardsButton", "achievementsButton"})
    EXPECT_TRUE(inside(bounds(t), pantalla)) << t;
  EXPECT_EQ(textOf("recordText"), "Record:  123456");
  screenshot(std::string("challenges_seleccion_") + l.codigo + "_" + std::to_string(l.w));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, SeleccionTextos,
                         ::testing::Values(Idioma{"en", 560, 420}, Idioma{"es", 560, 420},
                                           Idioma{"fr", 560, 420}, Idioma{"en", 747, 420},
                                           Idioma{"es", 747, 420}, Idioma{"fr", 747, 420}),
                         [](const ::testing::TestParamInfo<Idioma>& i) {
                           return std::string(i.param.codigo) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
}  // namespace ostrevia::testing
