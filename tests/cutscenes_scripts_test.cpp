// The scripts of intro1, intro2 and intro3 as a player sees them, frame by
// frame on the virtual clock: nothing reacts to a touch until a box is
// open, the walks end on their stop lines after the stated frames, and
// intro2's strikes land where and when they should.
#include <functional>

#include "cutscenes_support.h"
#include "level_support.h"

namespace ostrevia::testing {
namespace {

class CutscenesScripts : public CutsceneFixture {
 protected:
  // Touches the open box and follows `s` frame by frame until it has moved
  // and held still again: the frames after the touch's until it shows, and
  // the frames in which `valor` changed. `antes(i)` runs before step i
  // (the touch's frame is step 0).
  struct Paseo {
    int aparece = -1, pasos = 0;
  };
  Paseo tocarYSeguir(const pf::SpritePtr& s, const std::function<float()>& valor,
                     const std::function<void(int)>& antes = {}) {
    Paseo p;
    float ultimo = valor();
    int quieto = 0;
    press(kCuadroX, kCuadroY);
    for (int i = 0; i < 600 && (p.pasos == 0 || quieto < 3); ++i) {
      if (i == 1) release(kCuadroX, kCuadroY);
      if (antes) antes(i);
      step();
      if (s->isVisible && p.aparece < 0) p.aparece = i;
      const float v = valor();
      const bool movio = std::fabs(v - ultimo) > 1e-3f;
      if (movio || p.pasos == 0) {
        EXPECT_FALSE(cuadroAbierto()) << "frame " << i << " after the touch";
      }
      if (movio) {
        ++p.pasos;
        quieto = 0;
      } else {
        ++quieto;
      }
      ultimo = v;
    }
    return p;
  }

  // Taps at the box's place every other frame until a box opens; the frame
  // (since boot) in which it was first seen. Every tap before it must act on
  // nothing, which the caller checks by what it finds afterwards.
  int tocarHastaCuadro() {
    for (int i = 0; i < 200; ++i) {
      if (cuadroAbierto()) return pf::Engine::frame();
      press(kCuadroX, kCuadroY);
      step();
      if (cuadroAbierto()) {   // opened in this very frame: the press came before it
        release(kCuadroX, kCuadroY);
        return pf::Engine::frame();
      }
      release(kCuadroX, kCuadroY);
      step();
    }
    return -1;
  }
};

TEST_F(CutscenesScripts, Intro1DazWalksUpToTheCrystalAndTakesIt) {
  entrar("intro1");
  auto daz = actor("intro1", "Daz"), crystal = actor("intro1", "Crystal"), flash = actor("intro1", "e1SkillAnimation");
  ASSERT_TRUE(daz && crystal && flash);
  expectAt(daz, 272, 400, "Daz at the build");
  EXPECT_FALSE(daz->isVisible);
  EXPECT_TRUE(pf::Physics::hasBody(daz));
  expectAt(crystal, 272, 80, "crystal");
  EXPECT_EQ(crystal->sequence(), "girando");
  EXPECT_TRUE(crystal->isPlaying());
  expectAt(flash, 272, 384, "the flash at rest");
  EXPECT_EQ(flash->sequence(), "off");
  EXPECT_TRUE(consoleHas("level = intro1"));

  // Touches for the first 2000 ms find nothing; the box opens at 60 frames.
  EXPECT_EQ(tocarHastaCuadro(), 60);
  EXPECT_FALSE(daz->isVisible);
  EXPECT_EQ(textoCuadro(), entrada(1));

  // The touch: 500 ms later Daz shows and walks up, 127 frames, to 146. A
  // touch while he walks, where the box was, does nothing.
  bool subiendo = false;
  const Paseo p1 = tocarYSeguir(daz, [&] { return daz->y; }, [&](int i) {
    if (i == 16) subiendo = daz->sequence() == "walking_up" && daz->isPlaying();
    if (i == 40) press(kCuadroX, kCuadroY);
    if (i == 41) release(kCuadroX, kCuadroY);
  });
  EXPECT_EQ(p1.aparece, 15);
  EXPECT_TRUE(subiendo);
  EXPECT_EQ(p1.pasos, 127);
  expectAt(daz, 272, 146, "end of the first walk");
  EXPECT_FALSE(daz->isPlaying());

  // Box 2 400 ms after the stop; its touch sends him on for 17 frames to 112.
  const int f = pf::Engine::frame();
  ASSERT_GE(esperarCuadro(), 0);
  EXPECT_LE(pf::Engine::frame() - f, 12 - 3 + 1);   // 3 of the 12 frames went on seeing him still
  EXPECT_EQ(textoCuadro(), entrada(2));
  const int up3 = plays("audio/SE/Up3.mp3");
  EXPECT_EQ(tocarYSeguir(daz, [&] { return daz->y; }).pasos, 17);
  expectAt(daz, 272, 112, "at the crystal");
  EXPECT_FALSE(crystal->isVisible);
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), up3 + 1);
  EXPECT_EQ(daz->sequence(), "walking_down");
  EXPECT_FALSE(daz->isPlaying());
  expectAt(flash, 272, 112, "the flash on Daz");
  EXPECT_EQ(flash->sequence(), "on");

  // Box 3 follows at once; its touch leaves for intro2.
  EXPECT_TRUE(cuadroAbierto());
  EXPECT_EQ(textoCuadro(), entrada(3));
  tap(kCuadroX, kCuadroY);
  EXPECT_EQ(scene(), "intro2");
  EXPECT_TRUE(pf::SceneManager::inTransition());
}

TEST_F(CutscenesScripts, Intro2DazCutsDownTheFourGuardsInFivePointSixSeconds) {
  entrar("intro2");
  auto daz = actor("intro2", "Daz"), hoja = actor("intro2", "Daz2");
  auto tajo = actor("intro2", "e1SwordAnimation"), flash = actor("intro2", "e1SkillAnimation");
  pf::SpritePtr g[4];
  for (int i = 0; i < 4; ++i) g[i] = actor("intro2", "Soldier" + std::to_string(i + 1));
  ASSERT_TRUE(daz && hoja && tajo && flash && g[0] && g[1] && g[2] && g[3]);
  expectAt(daz, 528, 256, "Daz at the build");
  EXPECT_FALSE(daz->isVisible);
  EXPECT_EQ(daz->sequence(), "walking_left");
  EXPECT_FALSE(hoja->isVisible);
  expectAt(tajo, 528, 240, "the slash at rest");
  expectAt(flash, 528, 240, "the flash at rest");
  struct Pose {
    float x, y;
    const char* seq;
    bool anda;
  };
  const Pose poses[4] = {{336, 272, "walking_right", false},
                         {272, 240, "walking_right", true},
                         {48, 176, "walking_down", true},
                         {240, 368, "walking_up", false}};
  for (int i = 0; i < 4; ++i) {
    expectAt(g[i], poses[i].x, poses[i].y, g[i]->title);
    EXPECT_EQ(g[i]->sequence(), poses[i].seq) << g[i]->title;
    EXPECT_EQ(g[i]->isPlaying(), poses[i].anda) << g[i]->title;
  }
  // Soldier3 asks for a pose its set does not hold: it keeps its walk and
  // says so once.
  const auto& consola = pf::consoleLines();
  EXPECT_EQ(std::count(consola.begin(), consola.end(), "Soldier3: no sequence \"walking\", keeps \"walking_down\""), 1);

  EXPECT_EQ(tocarHastaCuadro(), 60);
  EXPECT_EQ(textoCuadro(), entrada(4));
  const int gritos = plays("audio/SE/Daz.mp3"), espadas = plays("audio/SE/Daz_Sword.mp3");
  bool andando = false;
  int golpe = -1;   // the frame of strike 1: the walk's last
  const Paseo p = tocarYSeguir(daz, [&] { return daz->x; }, [&](int i) {
    if (i == 16) andando = daz->sequence() == "walking_left" && daz->isPlaying();
    if (golpe < 0 && hoja->isVisible) golpe = pf::Engine::frame();   // the frame just run
  });
  EXPECT_EQ(p.aparece, 15);
  EXPECT_TRUE(andando);
  EXPECT_EQ(p.pasos, 27);
  ASSERT_GT(golpe, 0);

  // Steps to a frame counted from strike 1 (the walk's last frame).
  auto hasta = [&](int frames) {
    while (pf::Engine::frame() < golpe + frames) step();
  };
  // Strike 1 came with the walk's end; 200 ms later both are gone.
  hasta(5);
  expectAt(daz, 366, 256, "strike 1");
  EXPECT_EQ(daz->sequence(), "attack_left");
  expectAt(hoja, 340, 256, "the blade at strike 1");
  EXPECT_EQ(hoja->sequence(), "attack_left2");
  EXPECT_TRUE(hoja->isVisible);
  expectAt(tajo, 352, 272, "the slash on Soldier1");
  EXPECT_EQ(g[0]->sequence(), "muerto");
  hasta(6);
  EXPECT_FALSE(daz->isVisible);
  EXPECT_FALSE(hoja->isVisible);

  struct Golpe {
    int frame, guardia;
    float dx, dy, hx, hy, sx, sy;
    const char *pose, *hoja, *muerte;
  };
  const Golpe golpes[3] = {
      {12, 1, 272, 208, 272, 240, 288, 240, "attack_down", "attack_down2", "muerto3"},
      {54, 2, 48, 208, 48, 176, 64, 176, "attack_up", "attack_up2", "muerto2"},
      {63, 3, 208, 368, 240, 368, 256, 368, "attack_right", "attack_right2", "muerto3"},
  };
  for (const Golpe& k : golpes) {
    hasta(k.frame - 1);
    EXPECT_NE(g[k.guardia]->sequence(), k.muerte) << "before the strike on " << g[k.guardia]->title;
    hasta(k.frame);
    const std::string que = "the strike on " + g[k.guardia]->title;
    expectAt(daz, k.dx, k.dy, que);
    EXPECT_TRUE(daz->isVisible) << que;
    EXPECT_EQ(daz->sequence(), k.pose) << que;
    expectAt(hoja, k.hx, k.hy, que + ": the blade");
    EXPECT_TRUE(hoja->isVisible) << que;
    EXPECT_EQ(hoja->sequence(), k.hoja) << que;
    expectAt(tajo, k.sx, k.sy, que + ": the slash");
    EXPECT_EQ(tajo->sequence(), "on") << que;
    EXPECT_TRUE(tajo->isPlaying()) << que;
    EXPECT_EQ(g[k.guardia]->sequence(), k.muerte) << que;
    if (k.frame == 12) {   // between strikes 2 and 3 he turns down, then left
      hasta(18);
      EXPECT_FALSE(hoja->isVisible);
      EXPECT_EQ(daz->sequence(), "walking_down");
      hasta(33);
      EXPECT_EQ(daz->sequence(), "walking_left");
    }
  }
  EXPECT_EQ(plays("audio/SE/Daz.mp3"), gritos + 4);
  EXPECT_EQ(plays("audio/SE/Daz_Sword.mp3"), espadas + 4);

  // He laughs, then vanishes in a flash where he stood; the box 2 s later.
  const int risas = plays("audio/SE/Daz_2.mp3"), up3 = plays("audio/SE/Up3.mp3");
  hasta(78);
  EXPECT_FALSE(hoja->isVisible);
  EXPECT_EQ(daz->sequence(), "walking_right");
  EXPECT_EQ(plays("audio/SE/Daz_2.mp3"), risas + 1);
  hasta(108);
  EXPECT_FALSE(daz->isVisible);
  expectAt(flash, 208, 368, "the flash");
  EXPECT_EQ(flash->sequence(), "on");
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), up3 + 1);
  hasta(167);
  EXPECT_FALSE(cuadroAbierto());
  hasta(168);   // 5600 ms after strike 1
  EXPECT_TRUE(cuadroAbierto());
  EXPECT_EQ(textoCuadro(), entrada(5));
  tap(kCuadroX, kCuadroY);
  EXPECT_EQ(scene(), "intro3");
}

TEST_F(CutscenesScripts, Intro3TheKnightAndHisSoldiersMarchOut) {
  entrar("intro3");
  auto daz = actor("intro3", "Daz"), knight = actor("intro3", "Enemy1");
  auto s1 = actor("intro3", "Soldier1"), s2 = actor("intro3", "Soldier2");
  ASSERT_TRUE(daz && knight && s1 && s2);
  expectAt(daz, 272, 112, "Daz");
  EXPECT_TRUE(daz->isVisible);
  EXPECT_EQ(daz->sequence(), "walking_down");
  EXPECT_FALSE(daz->isPlaying());
  expectAt(knight, 272, 192, "the Knight");
  expectAt(s1, 240, 208, "Soldier1");
  expectAt(s2, 304, 208, "Soldier2");
  for (const auto& s : {knight, s1, s2}) {
    EXPECT_EQ(s->sequence(), "walking_up") << s->title;
    EXPECT_FALSE(s->isPlaying()) << s->title;
  }

  EXPECT_EQ(tocarHastaCuadro(), 90);
  EXPECT_EQ(textoCuadro(), entrada(6));
  expectAt(knight, 272, 192, "the Knight before the touch");
  float knightAlOcultarse1 = -1, knightAlOcultarse2 = -1;   // where the Knight is when each soldier goes
  const Paseo p = tocarYSeguir(knight, [&] { return knight->y; }, [&](int i) {
    if (i == 20) press(kCuadroX, kCuadroY);   // while they march: nothing
    if (i == 21) release(kCuadroX, kCuadroY);
    if (!s1->isVisible && knightAlOcultarse1 < 0) knightAlOcultarse1 = knight->y;
    if (!s2->isVisible && knightAlOcultarse2 < 0) knightAlOcultarse2 = knight->y;
  });
  EXPECT_EQ(p.pasos, 70);
  // The soldiers go after 64 steps (the Knight 192 + 64 x 3 = 384 then).
  EXPECT_FLOAT_EQ(knightAlOcultarse1, 384);
  EXPECT_FLOAT_EQ(knightAlOcultarse2, 384);
  expectAt(knight, 272, 402, "the Knight at the gate");
  EXPECT_FALSE(knight->isVisible);
  EXPECT_FALSE(s1->isVisible);
  EXPECT_FALSE(s2->isVisible);
  EXPECT_EQ(knight->sequence(), "walking_down");

  // Box 7 500 ms after the Knight is gone; its touch leaves for intro4.
  ASSERT_GE(esperarCuadro(), 0);
  EXPECT_EQ(textoCuadro(), entrada(7));
  tap(kCuadroX, kCuadroY);
  EXPECT_EQ(scene(), "intro4");
}

}  // namespace
}  // namespace ostrevia::testing
