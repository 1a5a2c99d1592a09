/*
 * Turns a language code plus a hero, stat or price into the fixed wording of the upgrade screen.
 * The code becomes a column number, and stat and skill names are looked up in three-column tables;
 * the panel's sentences are instead written out per language and joined with the caller's values.
 * Nothing here reports an error: an unknown language falls back to English and an unknown hero to
 * the first row of its table.
 */
#include "screens/upgrade_texts.h"

#include <array>

namespace ostrevia {

namespace {

// The result is the column in a Tres, so the numbers must follow its en, es, fr order. The match
// is exact: "ES" or an empty code gives 0, English.
int idiomaIndice(const std::string& idioma) { return idioma == "es" ? 1 : idioma == "fr" ? 2 : 0; }

using Tres = std::array<const char*, 3>;   // en, es, fr

// Indexed directly by the numeric value of Stat, so the rows must keep the order of that enum.
// Skill has no row here; nombreMejora() sends it to kSkills instead.
constexpr std::array<Tres, 6> kNombresStat = {{
    {"Basic Attack", "Ataque básico", "Attaque de base"},
    {"Attack Speed", "Velocidad de Ataque", "Vitesse d'attaque"},
    {"Skill Power", "Poder de Habilidad", "Puissance"},
    {"Maximum Life", "Vida Máxima", "Maximum de vie"},
    {"Maximum Mana", "Maná Máximo", "Mana maximum"},
    {"Speed", "Velocidad", "La vitesse"},
}};

struct TiersSkill {
  const char* hero;
  std::array<Tres, 3> tiers;   // current Skill 0, 1, 2
};

// Row 0 also answers for a hero that has no row, so moving Cron changes that fallback.
constexpr std::array<TiersSkill, 6> kSkills = {{
    {"Cron",
     {{{"FireBall", "Bola de Fuego", "Boule de feu"},
       {"Super FireBall", "Super Bola de Fuego", "Super Boule de feu"},
       {"Super FireBall (x2)", "Super Bola de Fuego (x2)", "Super Boule de feu (x2)"}}}},
    {"Sol",
     {{{"IceBall", "Bola de Hielo", "Iceberg"},
       {"IceBall (x2)", "Bola de Hielo (x2)", "Iceberg (x2)"},
       {"IceBall (x3)", "Bola de Hielo (x3)", "Iceberg (x3)"}}}},
    {"ShadowMan",
     {{{"DarknessBall", "Bola de Oscuridad", "Balle Noire"},
       {"DarknessBall (x2)", "Bola de Oscuridad (x2)", "Balle Noire (x2)"},
       {"DarknessBall (x4)", "Bola de Oscuridad (x4)", "Balle Noire (x4)"}}}},
    {"Gren",
     {{{"Shuriken", "Shuriken", "Shuriken"},
       {"Great Shuriken", "Gran Shuriken", "Grande Shuriken"},
       {"Super Shuriken", "Super Shuriken", "Super Shuriken"}}}},
    {"ForgottenKnight",
     {{{"Slash", "Latigazo", "Sabrer"},
       {"Slash (x3)", "Latigazo (x3)", "Sabrer (x3)"},
       {"Slash (x5)", "Latigazo (x5)", "Sabrer (x5)"}}}},
    {"Vira",
     {{{"ConfusionBall", "Bola de Confusión", "Confusion Ball"},
       {"ConfusionBall (x2)", "Bola de Confusión (x2)", "Confusion Ball (x2)"},
       {"ConfusionBall (x3)", "Bola de Confusión (x3)", "Confusion Ball (x3)"}}}},
}};

struct ClaseFila {
  const char* hero;
  ClaseHeroe clase;
};
// The two texts are the same in each language. Row 0 is again the fallback, used by claseHeroe().
constexpr std::array<ClaseFila, 6> kClases = {{
    {"Cron", {1, "+ ATT ATS", "- POW MP"}},
    {"Sol", {2, "++ POW", "- ATT HP"}},
    {"ShadowMan", {3, "+ ATS Speed", "- MP"}},
    {"Gren", {4, "++ ATS MP Speed", "--- HP ATT"}},
    {"ForgottenKnight", {5, "+++ ATT HP", "-- ATS Speed MP"}},
    {"Vira", {6, "++ HP MP", "-- ATS - POW"}},
}};

}  // namespace

LineasMejora textoMejora(const std::string& idioma, const std::string& nombre,
                         const std::string& actual, const std::string& siguiente,
                         const std::string& precio) {
  switch (idiomaIndice(idioma)) {
    case 1:
      return {"¿Mejorar " + nombre + "?", "Valor Actual: " + actual, "Valor Mejorado: " + siguiente,
              "Coste: " + precio};
    case 2:
      return {"Promouvoir " + nombre + "?", "Valeur Actuelle: " + actual,
              "Valeur Accrue: " + siguiente, "Coût: " + precio};
    default:
      return {"Upgrade " + nombre + " ?", "Current Value: " + actual, "Improved Value: " + siguiente,
              "Cost: " + precio};
  }
}

std::string nombreMejora(const std::string& idioma, Stat s, const std::string& hero, int skill) {
  const int l = idiomaIndice(idioma);
  if (s != Stat::Skill) return kNombresStat[std::size_t(s)][std::size_t(l)];
  // Keeps the index inside the three tiers: -1 reads tier 0 and 5 reads tier 2.
  const int tier = skill < 0 ? 0 : skill > 2 ? 2 : skill;
  // For "Sol" with skill 1 in French this returns tiers[1][2], "Iceberg (x2)".
  for (const auto& h : kSkills)
    if (hero == h.hero) return h.tiers[std::size_t(tier)][std::size_t(l)];
  return kSkills[0].tiers[std::size_t(tier)][std::size_t(l)];
}

ClaseHeroe claseHeroe(const std::string& hero) {
  for (const auto& c : kClases)
    if (hero == c.hero) return c.clase;
  return kClases[0].clase;
}

}  // namespace ostrevia
