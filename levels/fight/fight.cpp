// The fight's build, its foes' side (chase, contact hits, death, HUD) and the
// waves. The hero's sword and skill are in fight_hero.cpp.
#include "levels/fight/fight.h"
#include "levels/fight/persecucion_tutorial.h"

#include <algorithm>
#include <cmath>

#include "levels/puzzles/secuencia.h"
#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_foe_hud.h"
#include "shell/toolkit/combat_foe_move.h"

namespace ostrevia {

namespace {

// Null objects and objects with no parent are skipped, so the teardown can name sprites that were
// never built or have already left the map.
void takeOff(const pf::ObjectPtr& obj) {
  if (obj && obj->parent()) obj->parent()->remove(obj);
}

const char* kContacto = "audio/SE/Damage1.mp3";
const char* kRugido = "audio/SE/Monster7.mp3";

}  // namespace

// kind_ is looked up from card_, not from the parameter, which has been moved from by then. This
// works because card_ is declared before kind_ in the class; keep that order.
Fight::Fight(FightHost host, FightCard card)
    : h_(std::move(host)), card_(std::move(card)), kind_(foeKind(card_.tipoEnemigo)) {}

// A file that crear() did not preload still plays, but it is loaded again at each call, since the
// result is not stored in sonidos_.
void Fight::play(const std::string& file) {
  auto it = sonidos_.find(file);
  pf::Audio::play(it != sonidos_.end() ? it->second : pf::Audio::loadSound(file));
}

// The order matters: the hero's name, the foe sheet and the emptied record must be ready before
// the first foes are built at the end, because crearEnemigos and generarOleada read all three.
void Fight::crear() {
  Game& g = h_.game;
  heroName_ = g.PJ;
  powerBase_ = power_ = g.Power;   // the fight's own copy of the hero's Power
  skill_ = SkillState{};
  skill_.bolaDerecha[1] = skill_.bolaIzquierda[1] = skill_.bolaArriba[1] = skill_.bolaAbajo[1] = false;
  sheet_ = pf::Display::newImageSheet(hojaEnemigo(kind_), {32, 32, 96});
  if (h_.rig.heroe && card_.jefe) {
    // The boss's blow and skill effects, named after the boss.
    const GolpeJefe& j = *card_.jefe;
    (j.efectosLvl10 ? animacionesBossLvl10 : animacionesBoss)(golpes_, h_.rig.mapa, j.nombreJefe, *h_.rig.heroe, g.valores);
    for (const char* s : {"_Sword.mp3", "_Skill1.mp3", ".mp3"}) {
      const std::string f = "audio/SE/" + j.nombreJefe + s;
      sonidos_[f] = pf::Audio::loadSound(f);
    }
  } else if (h_.rig.heroe) {
    // The room's card may name its own strike effect; without one, the foe kind's is used.
    const GolpeHeroe golpe = card_.golpe.value_or(kind_.golpe);
    if (golpe == GolpeHeroe::Garra) {
      animacionGarra(golpes_, h_.rig.mapa, *h_.rig.heroe, g.valores, kind_.tituloGolpe);
    } else if (golpe == GolpeHeroe::Espada) {
      animacionesEnemigosEspada(golpes_, h_.rig.mapa, *h_.rig.heroe, g.valores);
      golpes_.e1SwordAnimation->title = kind_.tituloGolpe;
    } else {
      animacionesEnemigosGolpes(golpes_, h_.rig.mapa, *h_.rig.heroe, g.valores);
    }
  }
  // Loaded once for the room: a wave's roar among them.
  for (const std::string& f :
       {"audio/SE/" + heroName_ + ".mp3", "audio/SE/" + heroName_ + "_Sword.mp3",
        "audio/SE/" + heroName_ + "_Skill1.mp3", std::string(kContacto), kind_.sonidoMuerte,
        std::string("audio/SE/Sleep.mp3"), std::string("audio/SE/Slash2.mp3"), std::string(kRugido)})
    sonidos_[f] = pf::Audio::loadSound(f);
  foes_ = FoeRecord{};
  numGeneraciones_ = 0;
  dedoAtaque_.reset();
  dedoSkill_.reset();
  sueltaDedos_.remove();
  // The old listener is removed first, so a second crear() does not leave two of them answering
  // the same finger. It captures this, which is why the destructor removes it too.
  sueltaDedos_ = pf::Runtime::onTouch([this](const pf::TouchEvent& e) { return soltarDedo(e); });
  // Waves win over a fixed set: with oleadas present, cantidad is not read.
  if (card_.oleadas) {
    generarOleada();
  } else if (card_.cantidad > 0) {
    crearEnemigos(1, card_.cantidad, card_.stats);
  }
}

// Foe indices start at 1. By index, foe 1 takes tiles[0] and foes beyond the list rise at inicial.
// Otherwise the list repeats by i mod size: with 12 tiles, foe 1 takes tiles[1], foe 12 takes
// tiles[0] and foe 13 takes tiles[1] again.
TileXY Fight::tileDe(int i) const {
  const Colocacion& c = card_.colocacion;
  if (c.tiles.empty()) return c.inicial;
  if (c.porIndice) {
    return static_cast<std::size_t>(i) <= c.tiles.size() ? c.tiles[static_cast<std::size_t>(i) - 1] : c.inicial;
  }
  return c.tiles[static_cast<std::size_t>(i) % c.tiles.size()];
}

// Both ends are included, and a range that is empty or starts below 1 builds nothing. The timer
// lists are sized last + 1 because slot 0 goes unused, and they only grow, so timers of earlier
// waves stay at their indices.
void Fight::crearEnemigos(int first, int last, const FoeStats& stats) {
  if (first < 1 || last < first) return;
  const Valores& v = h_.game.valores;
  auto skin = [this] { return kind_.conPieles ? skinOffset(pf::Random::range(0, 7)) : 0; };
  std::vector<pf::Sequence> seqs = secuenciasEnemigo(kind_, skin());
  foes_.reserveUpTo(last);
  if (locks_.size() <= static_cast<std::size_t>(last)) locks_.resize(static_cast<std::size_t>(last) + 1);
  if (card_.golpeConArma && trazos_.size() <= static_cast<std::size_t>(last))
    trazos_.resize(static_cast<std::size_t>(last) + 1);
  if (kind_.armaPropia && !sheetArma_)
    sheetArma_ = pf::Display::newImageSheet("charas/" + kind_.nombre + "_Arma1.png",
                                            {v.sheetArmaWidth, v.sheetArmaHeight, v.sheetArmaNumFrames});
  const auto [ix, iy] = pf::TileMap::tilesToPixels(card_.colocacion.inicial.x, card_.colocacion.inicial.y);
  for (int i = first; i <= last; ++i) {
    // With pielPorEnemigo each foe after the first draws its own skin; without it the whole batch
    // wears the one drawn above.
    if (card_.pielPorEnemigo && i > first) seqs = secuenciasEnemigo(kind_, skin());
    foes_.setStats(i, stats);
    auto foe = pf::Display::newSprite(sheet_, seqs);
    // Placed on its spawn tile before it gets its body, so the body starts
    // there instead of being driven across the room.
    const TileXY t = tileDe(i);
    const auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
    foe->x = px;
    foe->y = py;
    foe->title = "Enemy[" + std::to_string(i) + "]";
    combat::insertOnLayer(h_.rig.mapa, card_.capaEnemigos, foe);
    pf::BodyOptions body;
    body.fixedRotation = true;
    body.crowd = true;   // foes keep apart at one cost however many press together
    pf::Physics::addBody(foe, body);
    foe->setSequence(kind_.secuenciaInicial);
    if (!kind_.quietoAlInicio) foe->play();
    foe->isVisible = true;
    foes_.Enemy[i] = foe;
    if (!kind_.conArma) continue;
    if (kind_.armaPropia) {
      auto arma = pf::Display::newSprite(sheetArma_, {secuencia("on", {1}, 1, pf::kForever)});
      arma->x = px;
      arma->y = py;
      arma->anchorX = 0.5f;
      arma->anchorY = 0.9f;   // held at the grip
      arma->title = "EnemyArma[" + std::to_string(i) + "]";
      arma->setSequence("on");
      combat::insertOnLayer(h_.rig.mapa, "objetos", arma);
      arma->isVisible = false;
      foes_.EnemyArma[i] = arma;
      continue;
    }
    // The weapon pose stays where the foe was first made: zombies never show it.
    auto arma = pf::Display::newSprite(sheet_, seqs);
    arma->x = ix;
    arma->y = iy;
    arma->title = "EnemyArma[" + std::to_string(i) + "]";
    arma->setSequence("attack_right2");
    combat::insertOnLayer(h_.rig.mapa, "objetos", arma);
    arma->isVisible = false;
    foes_.EnemyArma[i] = arma;
  }
  // The effect of the previous batch is kept in the list before animacionesPJ makes this batch's,
  // so that quitarSprites can still take it off the map.
  if (fx_.pjSkillAnimation) efectosSkill_.push_back(fx_.pjSkillAnimation);
  animacionesPJ(first, last, fx_, h_.rig.mapa, heroName_, v);
}

// The scene must have placed the sprites and given them any body they need: this only records
// them. The lock list has to reach i, because EnemyDamage indexes it without a check.
void Fight::agregarEnemigo(int i, const FoeStats& stats, pf::SpritePtr foe, pf::SpritePtr arma) {
  if (i < 1) return;
  foes_.setStats(i, stats);
  foes_.Enemy[i] = std::move(foe);
  foes_.EnemyArma[i] = std::move(arma);
  if (locks_.size() <= static_cast<std::size_t>(i)) locks_.resize(static_cast<std::size_t>(i) + 1);
  if (fx_.pjSkillAnimation) efectosSkill_.push_back(fx_.pjSkillAnimation);
  animacionesPJ(i, i, fx_, h_.rig.mapa, heroName_, h_.game.valores);
}

// Each call builds one wave and books the next. With tope 4, calls one to four build, and the
// fifth raises the count to 5 and returns without a timer, which ends the chain. Without tope the
// count stays 0 and only finNivel stops it.
void Fight::generarOleada() {
  if (!card_.oleadas) return;
  const Oleadas& o = *card_.oleadas;
  if (o.tope) ++numGeneraciones_;   // every call counts, one that builds nothing too
  if (h_.finNivel || (o.tope && numGeneraciones_ > *o.tope)) return;   // the chain ends
  // New foes go after those on record, dead ones included: with 12 foes recorded and 12 a wave,
  // the next is 13 to 24.
  const int first = foes_.numEnemigos + 1;
  const int last = foes_.numEnemigos + o.porOleada;
  play(kRugido);
  crearEnemigos(first, last, card_.stats);
  timerOleada_ = pf::Timers::after(o.periodo, [this] { generarOleada(); });
}

void Fight::EnemyMovimiento() {
  const Valores& v = h_.game.valores;
  for (int i = 1; i <= foes_.numEnemigos; ++i) {
    if (card_.persecucion == Persecucion::Tutorial) {
      EnemyMovimientoTutorial(h_.rig.heroe, foes_, i, h_.finNivel);
    } else {
      EnemyMovimientoGeneral(h_.rig.heroe, foes_, h_.rig.mapa, i, h_.finNivel, v);
    }
  }
}

// A foe strikes when the hero is within its contact distance on both axes, bounds included: with
// contact 33, offsets of 33 and 33 hit, while 34 on either axis misses. The hit locks the foe for
// its cooldown, so standing in contact costs HP once per cooldown and not once per frame.
void Fight::EnemyDamage() {
  Game& g = h_.game;
  const auto& heroe = h_.rig.heroe;
  for (int i = 1; i <= foes_.numEnemigos; ++i) {
    if (h_.finNivel) return;   // after a fatal strike no later foe strikes
    if (foes_.hitLock(i) || !foes_.canStrike(i)) continue;
    const auto& foe = foes_.Enemy[i];
    const double c = foes_.contact(i);
    if (std::fabs(heroe->x - foe->x) > c || std::fabs(heroe->y - foe->y) > c) continue;
    foes_.EnemyHitLock[i] = true;
    locks_[i] = pf::Timers::after(foes_.EnemyCooldownTime[i], [this, i] { EnemyCooldown(i); });
    if (card_.jefe) {
      play("audio/SE/Slash2.mp3");
      play("audio/SE/" + card_.jefe->nombreJefe + "_Sword.mp3");
    } else {
      play(kContacto);
    }
    playEffectAt(golpes_.e1SwordAnimation, heroe->x, heroe->y + card_.golpeDy);
    tenirHeroe({1, 0, 0}, 100);
    // The attack value loses any fraction here, and HP may drop below zero, hence the <= 0 test
    // further down.
    g.HP -= static_cast<int>(foes_.EnemyAtack[i]);
    if (h_.refrescarHUDHeroe) h_.refrescarHUDHeroe();
    // The boss at index 1 ends its stroke with its own timer, EnemyAttackTimer_; other foes use
    // their slot in trazos_, which is sized only when golpeConArma is set.
    if (card_.jefe && i == 1) {
      golpeJefe(i);
    } else if (card_.golpeConArma) {
      trazoArma(i, trazos_[i]);
    }
    if (g.HP <= 0) {
      heroe->setSequence("muerto");
      // finNivel must be set before the death runs: the check at the top of the loop reads it and
      // stops the remaining foes.
      if (h_.marcarFin) h_.marcarFin();
      // The scene's death cries once; only a host without one gets the cry here.
      if (h_.pjMuere) {
        h_.pjMuere();
      } else {
        play("audio/SE/" + heroName_ + "_Cry.mp3");
      }
    }
  }
}

void Fight::golpeJefe(int i) { trazoArma(i, EnemyAttackTimer_); }

void Fight::trazoArma(int i, pf::Timer& fin) {
  // The swing, by the first facing set (left, right, up, down); a foe that
  // has not turned yet hits without one.
  const std::optional<Dir> d = foes_.facing(i);
  const auto& foe = foes_.Enemy[i];
  const auto& arma = foes_.weapon(i);
  if (!d || !arma) return;
  const Valores& v = h_.game.valores;
  foe->setSequence(std::string("attack_") + combat::dirName(*d));
  foe->play();
  arma->setSequence("on");
  arma->play();
  arma->isVisible = true;
  pf::Group* capa = combat::layerOf(h_.rig.mapa, "objetos");
  // The order of going back into the layer decides which sprite covers the other: the weapon goes
  // last when the foe faces left or down, the foe goes last when it faces right or up.
  if (*d == Dir::Izquierda || *d == Dir::Abajo) {
    combat::reinsert(capa, foe);
    combat::reinsert(capa, arma);
  } else {
    combat::reinsert(capa, arma);
    combat::reinsert(capa, foe);
  }
  const combat::WeaponPose pose = combat::weaponPose(*d, v);
  // The swing takes half the cooldown: a foe with 1000 ms swings for 500 ms, so the weapon is away
  // again before the foe can strike next.
  const double ms = foes_.EnemyCooldownTime[i] * 0.5;
  arma->rotation = pose.start;
  pf::TweenTo to;
  to.rotation = pose.end;
  to.time = ms;
  to.easing = pf::Easing::InOutCubic;
  pf::Tweens::to(arma, to);
  // A stroke end still pending from an earlier hit would hide the weapon in the middle of this
  // swing.
  fin.cancel();
  fin = pf::Timers::after(ms, [this, i] { weaponEnemy1Off(i); });
}

// A foe that died during its swing is left alone, since going back to a walking sequence would
// overwrite its death pose.
void Fight::weaponEnemy1Off(int i) {
  if (!foes_.alive(i)) return;
  if (const auto& arma = foes_.weapon(i)) arma->isVisible = false;
  if (const std::optional<Dir> d = foes_.facing(i)) {
    foes_.Enemy[i]->setSequence(walkingSequence(*d));
    foes_.Enemy[i]->play();
  }
}

void Fight::refrescarHUDDe(int i) {
  if (hudEnemigo) {
    hudEnemigo(i);
  } else {
    refrescarHUDEnemigo(foes_.EnemyHPMax[i], foes_.EnemyHP[i]);
  }
}

// Normally a lock's end frees its own foe, and only if it lives. With liberaTodos any lock's end
// frees every living foe, even when its owner is dead, and alEnfriar is not called. With 1000 ms
// cooldowns, foes striking at 0 and 900 ms are both free at 1000 ms, so the second waited just 100
// ms.
void Fight::EnemyCooldown(int i) {
  if (!card_.liberaTodos) {
    if (!foes_.alive(i)) return;
    foes_.EnemyHitLock[i] = false;
    if (alEnfriar) alEnfriar(i);
    return;
  }
  for (int k = 1; k <= foes_.numEnemigos; ++k)
    if (foes_.alive(k)) foes_.EnemyHitLock[k] = false;
}

// By default a new tint replaces the pending restore: hits at 0 and 60 ms, 100 ms each, leave the
// hero red until 160 ms. With tinteAcumulado both restores fire, so the first one already clears
// the colour at 100 ms.
void Fight::tenirHeroe(pf::Color c, double ms) {
  if (!h_.rig.heroe) return;
  h_.rig.heroe->setFillColor(c);
  auto restaurarColorHeroe = [this] {
    if (h_.rig.heroe) h_.rig.heroe->setFillColor(1, 1, 1);
  };
  if (card_.tinteAcumulado) {
    // Done ones are dropped so the list holds only what may still fire.
    std::erase_if(tintes_, [](const pf::Timer& t) { return !t.active(); });
    tintes_.push_back(pf::Timers::after(ms, restaurarColorHeroe));
    return;
  }
  timerColorHeroe_.cancel();
  timerColorHeroe_ = pf::Timers::after(ms, restaurarColorHeroe);
}

// EnemyDie is set on the first check that finds HP at zero or below, so the death sound and
// alMorir come once per foe. What happens to the sprite then depends on the card first and the
// kind second: a corpse, a breaking sequence, or vanishing.
void Fight::comprobarMuerteEnemigos() {
  for (int i = 1; i <= foes_.numEnemigos; ++i) {
    if (!foes_.foe(i) || foes_.dead(i) || foes_.hp(i) > 0) continue;
    play(kind_.sonidoMuerte);
    foes_.EnemyDie[i] = true;
    const auto& foe = foes_.Enemy[i];
    if (card_.cadaveres) {   // it falls where it stands, under the hero
      combat::insertOnLayer(h_.rig.mapa, "terreno", foe);
      pf::Physics::removeBody(foe);
      foe->setSequence("muerto");
      if (const auto& arma = foes_.weapon(i)) arma->isVisible = false;
      if (alMorir) alMorir(i);
      continue;
    }
    if (!kind_.muerte.empty()) {   // it breaks where it stands, body and all
      foe->setSequence(kind_.muerte);
      foe->play();
      if (alMorir) alMorir(i);
      continue;
    }
    pf::Physics::removeBody(foe);   // outside the physics step: this is a frame step
    foe->isVisible = false;
    // quitarSprites relies on this same flag to skip the dead at the teardown.
    if (card_.muertoDejaElMapa) {
      takeOff(foe);
      takeOff(foes_.weapon(i));
    }
    if (alMorir) alMorir(i);
  }
}

void Fight::refrescarHUDEnemigo(double maximum, double current) {
  HUDParaUnTipoDeEnemigo(maximum, current, h_.textoEnemigo, h_.fondoEnemigo, h_.caraEnemigo);
}

// The range is cut to the foes on record: with 24 foes, 13 to 30 clears 13 to 24. Timers are
// cancelled before the visibility test, so a foe already hidden also loses its pending callbacks.
void Fight::retirarEnemigos(int first, int last) {
  for (int i = std::max(first, 1); i <= std::min(last, foes_.numEnemigos); ++i) {
    if (static_cast<std::size_t>(i) < locks_.size()) locks_[static_cast<std::size_t>(i)].cancel();
    if (static_cast<std::size_t>(i) < trazos_.size()) trazos_[static_cast<std::size_t>(i)].cancel();
    const auto foe = foes_.foe(i);
    if (!foe || !foe->isVisible) continue;
    if (!foes_.dead(i)) pf::Physics::removeBody(foe);
    takeOff(foe);
    takeOff(foes_.weapon(i));
    foe->isVisible = false;
    takeOff(fx_.sword(i));
  }
}

// The timer callbacks capture this and reach into the record and the sprites, so none may stay
// pending once the room is taken down. The hero's attack and skill timers are cancelled here along
// with the foes'.
void Fight::quitarTimers() {
  sueltaDedos_.remove();
  for (pf::Timer* t : {&skill_.timerSkill, &skill_.timerEnfriamientoSkill, &skill_.timerDesaparece,
                       &timerAtaque_, &timerEnfriamientoAtaque_, &timerOleada_, &timerColorHeroe_, &EnemyAttackTimer_})
    t->cancel();
  for (auto& t : skill_.timersDesaparece) t.cancel();
  for (auto& t : locks_) t.cancel();
  for (auto& t : trazos_) t.cancel();
  for (auto& t : tintes_) t.cancel();
}

// Skill effects of earlier batches are in efectosSkill_, while the latest is still only in fx_, so
// both have to be taken off.
void Fight::quitarSprites() {
  for (const auto& fx : efectosSkill_) takeOff(fx);
  takeOff(fx_.pjSkillAnimation);
  takeOff(golpes_.e1SwordAnimation);
  takeOff(golpes_.e1SkillAnimation);
  for (int i = 1; i <= foes_.numEnemigos; ++i) {
    if (foes_.dead(i) && card_.muertoDejaElMapa) continue;   // it left the map when it died
    takeOff(foes_.foe(i));
    takeOff(foes_.weapon(i));
    takeOff(fx_.sword(i));
  }
}

// The null result tells the caller that the step is not the fight's, as with "movimientoFrame" or
// "sala" in kPasosCombate. The returned function holds a plain pointer to this fight and must not
// be run after it is destroyed.
std::function<void()> Fight::paso(const std::string& nombre) {
  static const std::map<std::string, void (Fight::*)()> kPasos{
      {"comprobarMuerteEnemigos", &Fight::comprobarMuerteEnemigos},
      {"EnemyMovimiento", &Fight::EnemyMovimiento},
      {"EnemyDamage", &Fight::EnemyDamage},
      {"ataquePJ", &Fight::ataquePJ},
      {"moverEnergyBall", &Fight::moverEnergyBall},
      {"lanzarSkill", &Fight::lanzarSkill},
  };
  auto it = kPasos.find(nombre);
  if (it == kPasos.end()) return nullptr;
  return [this, f = it->second] { (this->*f)(); };
}

}  // namespace ostrevia
