// level30: Vira's arena. The frame (boss_scene.cpp) builds the room, Vira,
// her ball and the dialogue; this file adds her zombies, her patrol, the
// summons, the two-faced foe HUD and a death that leaves her zombies
// fighting on.
#include "levels/bosses/level30.h"

#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_foe_hud.h"
#include "shell/toolkit/hud.h"

namespace ostrevia {

namespace {

// Adds waves of zombies to the boss frame. Closing the dialogue starts the fight steps and the
// first wave; each wave sets a timer for the next until the last zombie index is reached, and only
// then is Vira's ball first thrown. Every frame the patrol step moves all foes and the death check
// scans them all, so zombies can outlive her. Her own death is marked by viraMuerta_, which stops
// further waves and shows the crystal.
const char* const kCry = "audio/SE/Vira_Cry.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";

// The tile of every later wave's zombie by i mod 12.
constexpr TileXY kTilesOleada[12] = {{5, 22},  {3, 22}, {8, 23}, {11, 22}, {13, 17}, {13, 21},
                                     {15, 19}, {10, 22}, {3, 17}, {5, 18},  {15, 20}, {5, 19}};

// Tiles are pushed from foe 1 on, so the tile of foe i sits at index i - 1.
Colocacion colocacionZombies() {
  Colocacion c;
  c.inicial = {9, 17.5f};
  c.porIndice = true;
  for (int i = 1; i <= kUltimoZombie; ++i) c.tiles.push_back(tileZombie(i));
  return c;
}

}  // namespace

// Foes 2 to 4 stand in a row round x = 9. The others cycle through the table: i = 5 and i = 17
// both take entry 5, {13, 21}, and i = 12 takes entry 0. The double modulo keeps the index within
// 0 to 11 even for a negative i.
TileXY tileZombie(int i) {
  if (i == 2) return {9, 17.5f};
  if (i == 3) return {7.8f, 17.5f};
  if (i == 4) return {10.2f, 17.5f};
  return kTilesOleada[((i % 12) + 12) % 12];
}

RoomConfig level30Room() {
  RoomConfig c;
  c.nombreNivel = "level30";
  c.mapFile = "maps/level30.json";
  c.mapX = 0;
  c.mapY = 0;
  c.camera = CameraMargins{-160, 96, -64, 128};
  c.start = {9, 24.5f};
  // A new column at every load of the room.
  c.crystal = {static_cast<float>(pf::Random::range(3, 15)), 15.5f};
  c.siguiente = "victoryLvl30";
  return c;
}

BossCard level30Boss() {
  BossCard b;
  b.nombreJefe = "Vira";
  b.nivel = &Game::BossVira;
  b.primeraPelea = 30;
  b.primera = {800, 800, 8, 1200, 50, 2.5, 384, false, 40};
  // At B = 2 this gives 800 + 50 * 2 = 900 HP, against 800 in the first fight.
  b.luego = [](int B) {
    const double hp = 800 + 50.0 * B;
    return FoeStats{hp, hp, 10.0 + B, 1200, 20 + 3.0 * B, 3, 384, false, 40};
  };
  b.jefe = {9, 17};
  b.secuenciaJefe = "walking_up";
  b.lineaEntrada = 640;
  b.dialogo = 11;
  b.musica = "audio/BGM/Battle4.mp3";
  b.controlesAlAbrir = true;
  b.bola = BolaCard{"skill", &periodoVira};
  // The first name replaces the default "EnemyMovimiento" and must match the one pasoSala tests
  // for, or neither Vira nor her zombies would move.
  b.pasosPelea = {"EnemyMovimientoLvl30", "EnemyDamage", "muerteJefe", "bolaJefe"};
  return b;
}

// The body runs after the base constructor, when tarjetaJefe has already filled cfg_.pelea.
ViraScene::ViraScene(Game& g, RoomConfig room, BossCard boss) : BossScene(g, std::move(room), std::move(boss)) {
  cfg_.pelea->colocacion = colocacionZombies();
}

void ViraScene::crearObjetosSala() {
  game.level = cfg_.nombreNivel;
  BossScene::crearObjetosSala();
  const Valores& v = game.valores;
  caraZombie_ = imagenEn("faces/Zombies.png", v.caraEnemigoAncho, v.caraEnemigoAlto, v.caraEnemigoX,
                         v.caraEnemigoY, "caraZombie");
  caraZombie_->isVisible = false;
  carasEnemigo_.push_back(caraZombie_);
}

void ViraScene::crearObjetosPelea() {
  BossScene::crearObjetosPelea();
  paso_ = BossStep{};   // every fight starts her patrol afresh
  viraMuerta_ = false;
  pelea_->hudEnemigo = [this](int i) { refrescarHUD(i); };
}

std::function<void()> ViraScene::pasoSala(const std::string& nombre) {
  if (nombre == "EnemyMovimientoLvl30") return [this] { EnemyMovimiento(); };
  return BossScene::pasoSala(nombre);
}

void ViraScene::EnemyMovimiento() {
  FoeRecord& f = pelea_->foes();
  // The count is read again each frame, so a new wave joins the patrol without being registered.
  // One paso_ is shared by all the calls.
  for (int i = 1; i <= f.numEnemigos; ++i)
    EnemyMovimientoLvl30(rig_.heroe, f, mapa_, i, finNivel_, game.valores, paso_);
}

void ViraScene::refrescarHUD(int i) {
  const FoeRecord& f = pelea_->foes();
  const pf::ObjectPtr vira = caraEnemigo_, zombie = caraZombie_;
  // The struck foe's own face goes first and the other second: foe 1 passes Vira then the zombie,
  // foe 5 the reverse.
  HUDParaDosTipoDeEnemigo(f.hpMax(i), f.hp(i), textoEnemigo_, fondoEnemigo_, i == 1 ? vira : zombie,
                          i == 1 ? zombie : vira);
}

void ViraScene::iniciarDialogoJefe() {
  // Tested here as well as in the base, so that she does not turn once the level has ended.
  if (finNivel_) return;
  // She turns to the hero as she speaks, still.
  if (const auto& vira = jefe()) vira->setSequence("walking_down");
  BossScene::iniciarDialogoJefe();
}

// The controls return at once, not after a 0 ms delay as in the base. She needs no reveal, since
// her card leaves her visible from the build.
void ViraScene::alCerrarDialogo() {
  mostrarControles();
  for (pf::Object* o : {static_cast<pf::Object*>(caraEnemigo_.get()), static_cast<pf::Object*>(textoEnemigo_.get()),
                        static_cast<pf::Object*>(fondoEnemigo_.get())})
    o->isVisible = true;
  empezarPelea();
  invocarOleada();   // her ball waits for the last wave
}

void ViraScene::invocarOleada() {
  // The timer may come due after the level's end or her death, and no wave may start then.
  if (finNivel_ || viraMuerta_ || tornDown_) return;
  efectoSkillEnJefe();
  FoeRecord& f = pelea_->foes();
  // New zombies follow the highest index in use: with only Vira present, the first wave starts at
  // 2.
  const int first = f.numEnemigos + 1;
  pelea_->crearEnemigos(first, first + kZombiesPorOleada - 1, kZombieLvl30);
  for (int i = first; i <= f.numEnemigos; ++i) combat::insertOnLayer(mapa_, "objetos", f.Enemy[i]);
  // Tested after the wave is added, so the last wave sets no timer and throws the ball instead.
  // From then on the ball's own timer repeats the throws.
  if (f.numEnemigos < kUltimoZombie) {
    timerOleada_ = pf::Timers::after(kPeriodoOleada, [this] { invocarOleada(); });
  } else if (bola_) {
    bola_->EnemyEnergyBall();
  }
}

// Unlike the base check, this one does not remove its listener when she dies, because zombies
// still alive must be able to fall later. Marking each foe in EnemyDie keeps it from being handled
// twice.
void ViraScene::comprobarMuerteJefe() {
  FoeRecord& f = pelea_->foes();
  pf::Group* objetos = combat::layerOf(mapa_, "objetos");
  for (int i = 1; i <= f.numEnemigos; ++i) {
    if (!f.foe(i) || f.dead(i) || f.hp(i) > 0) continue;
    const auto& foe = f.Enemy[i];
    combat::reinsert(objetos, foe);
    f.EnemyDie[i] = true;
    pf::Physics::removeBody(foe);
    if (const auto& arma = f.weapon(i)) arma->isVisible = false;
    if (i > 1) foe->isVisible = false;   // a zombie just goes, silently
  }
  // Her own flag, not the crystal's look: once taken, the crystal is hidden again.
  if (f.dead(1) && !viraMuerta_) muerteVira();
}

void ViraScene::muerteVira() {
  // Set first, so the death check cannot come here again on the next frame.
  viraMuerta_ = true;
  // If she falls before the last wave, the remaining waves are dropped and her ball is never
  // thrown.
  timerOleada_.cancel();
  pf::Audio::stop(1);
  if (bola_) bola_->ocultar();
  play(kCry);
  const auto& vira = jefe();
  vira->setSequence("muerto");
  vira->play();
  combat::insertOnLayer(mapa_, "terreno", vira);   // her body lies under everything else
  play(kSaint6);
  mostrarCrystal();
}

void ViraScene::pjMuere() {
  // No new wave may arrive while the hero's death plays out.
  timerOleada_.cancel();
  BossScene::pjMuere();
}

void ViraScene::eliminarTodo() {
  if (tornDown_) return;
  timerOleada_.cancel();
  BossScene::eliminarTodo();
}

std::unique_ptr<pf::Scene> makeLevel30(Game& game) {
  return std::make_unique<ViraScene>(game, level30Room(), level30Boss());
}

}  // namespace ostrevia
