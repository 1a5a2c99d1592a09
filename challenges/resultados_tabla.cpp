// The three result cards: what each challenge's result shows, pays, keeps
// and reports.
#include <climits>

#include "challenges/resultados.h"

namespace ostrevia {

// Keeps the challenges' result settings as one constant table and answers questions about it:
// which row belongs to a scene, what a count pays, which leaderboard name applies. The table is
// built on the first call and never changes afterwards, so pointers and references into it stay
// good until the program's static objects are destroyed.
const std::vector<ResultadoReto>& resultadosReto() {
  static const std::vector<ResultadoReto> t = {
      {.escena = "victoryDeathMatch1",
       .entrega = &Game::enemigosDm1,
       .nombre = 5,           // "Daz's Soldiers"
       .etiquetaCuenta = 3,   // "Enemys :"
       .figura = {"charas/Soldado1.png", 32, "parado", {4}, 1, 1000, 40},
       .bandas = {{10, 10}, {20, 15}, {30, 20}, {40, 25}, {50, 50}},
       .resto = 100,
       .ficheroRecord = "RecordDm1.txt",
       .nombreRecord = "RecordDm1",
       .record = &Game::recordDm1,
       .etiquetaRecord = "DM1",
       .avisaFalta = true,
       .marcador = {"lb_ostrevia_dm1_soldiers", "ostrevia.dm1.soldiers"}},
      {.escena = "victoryDeathMatch2",
       .entrega = &Game::enemigosDm2,
       .nombre = 6,           // "Zombie Attack"
       .etiquetaCuenta = 3,
       .figura = {"charas/Zombies.png", 32, "parado", {59}, 1, 1000, 38},
       .bandas = {{10, 10}, {20, 14}, {30, 18}, {40, 22}, {50, 27}, {60, 32}, {70, 36},
                  {80, 40}, {90, 43}, {100, 46}},
       .resto = 50,
       .ficheroRecord = "RecordDm2.txt",
       .nombreRecord = "RecordDm2",
       .record = &Game::recordDm2,
       .etiquetaRecord = "DM2",
       .avisaFalta = true,
       .marcador = {"lb_ostrevia_dm2_zombies", "ostrevia.dm2.zombies"}},
      {.escena = "victoryDeathMatch3",
       .entrega = &Game::enemigosDm3,
       .nombre = 7,           // "The Farm"
       .etiquetaCuenta = 8,   // "Pigs :"
       // The pig trots on the spot.
       .figura = {"charas/Cerditos.png", 48, "d", {26, 25, 26, 27}, 4, 300, 28},
       .bandas = {},
       .resto = 5,
       .ficheroRecord = "RecordDm3.txt",
       .nombreRecord = "RecordDm3",
       .record = &Game::recordDm3,
       .etiquetaRecord = "DM3",
       .avisaFalta = false,
       .marcador = {"lb_ostrevia_dm3_pigs", "ostrevia.dm3.pigs"}},
  };
  return t;
}

// Compares the whole name, case included, and returns a pointer into the shared table, which the
// caller must not delete.
const ResultadoReto* resultadoReto(std::string_view escena) {
  for (const ResultadoReto& r : resultadosReto())
    if (r.escena == escena) return &r;
  return nullptr;
}

int oroReto(const ResultadoReto& reto, int cuenta) {
  if (cuenta <= 0) return 0;
  // Stands when no band matches: with no bands, 7 pigs pay 7 * 5 = 35.
  int porCada = reto.resto;
  // The first band that reaches the count wins, so bands must be in ascending order. In the first
  // challenge 10 pays 10 * 10 = 100, but 11 pays 11 * 15 = 165.
  for (const BandaOro& b : reto.bandas) {
    if (cuenta <= b.hasta) {
      porCada = b.porCada;
      break;
    }
  }
  // Widened before multiplying: at rate 100, a count of 21474837 would already overflow an int.
  const long long oro = static_cast<long long>(porCada) * cuenta;
  return oro > INT_MAX ? INT_MAX : static_cast<int>(oro);
}

std::string_view identificadorMarcador(const MarcadorReto& m, std::string_view plataforma) {
  return plataforma == "iOS" ? m.ios : m.android;
}

}  // namespace ostrevia
