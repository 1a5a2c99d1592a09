// Spanish text table.
#include "languages/text_builder.h"

namespace ostrevia::lang {

// Works as makeEnglish() does, for the code "es". Accented letters and opening marks stand
// directly in the literals; where the compiler keeps them as UTF-8 each takes two bytes, so size()
// of "Menú" is 5, not 4. Code that cuts or measures these strings by bytes can split a letter.
Texts makeSpanish() {
  Texts t;
  t.loadingText = "Cargando";
  t.failConnection =
      "Error al conectar a Internet: puede que el juego no cargue ni guarde tu progreso. Por "
      "favor, revisa tu conexión.";
  t.menuTittle = "World of Ostrevia";
  t.adventureMenuText = "Aventura";
  t.deathMatchMenuText = "Retos";
  t.myHeroesMenuText = "Mis Heroes";
  t.myHeroesTittle = "Mis Héroes";
  // Keeps the closing space of the English text, so the same code can put a value after it in
  // either language.
  t.compraPJ = "Este Héroe cuesta ";
  t.deathMatchTittle = "Retos";
  t.dazSoldiersText = "Soldados de Daz";
  t.zombieAttackText = "Ataque Zombi";
  t.theFarmText = "La Granja";
  // Same order as the challenge names: soldiers, zombies, farm. The figures in the pig text, 1 and
  // 5, have to stay equal to those in the other tables, as they describe one reward.
  t.infoDM1 = "Derrota al grupo de soldados y consigue el cristal del tiempo";
  t.infoDM2 = "¿¡Resistirás un ATAQUE ZOMBI!?";
  t.infoDM3 = "¡Los cerdos intentan escapar! ¡Atrápalos! 1 cerdo capturado = 5 de oro";
  t.playDMText = "¡Jugar!";
  t.volumenText = "Volumen";
  t.googleONText = "Usuario conectado a Google Play Games";
  t.googleOFFText = "Usuario NO conectado a Google Play Games";
  t.sinGuardarText = "No se puede guardar: el juego lo intentará más tarde.";
  // Reads the same as backWorldMapText below, but English has "Main Menu" for one and "Menu" for
  // the other, so the two keys cannot be merged.
  t.mainMenuGameOver = "Menú";
  t.playWorldMapText = "Jugar";
  t.backWorldMapText = "Menú";
  t.worldMapText = "Mapa";
  t.HeroText = "Héroe:    ";
  t.level = "nivel";
  t.continueText = "¿Reintentar?";
  t.continueSiText = "SÍ";
  t.continueNoText = "NO";
  t.mainMenuHUDText = "Reiniciar";
  // The value belongs at the end, after the closing space: with 5 it reads "Nivel del jefe: 5".
  // The word order differs between languages, so the number should not be placed anywhere else.
  t.levelBoss = "Nivel del jefe: ";
  t.mapaRotoText = "No se puede cargar esta sala";
  t.mapaMundoRotoText = "No se puede cargar el mapa del mundo";
  t.mapaRotoAyudaText = "Su archivo de mapa está dañado o falta. Por favor, informa de esta línea:";
  // Too long for the assignment's line, but still one literal and so one line of text; it gets a
  // line break only if a "\n" is written into it.
  t.mapaNoAdmitidoAyudaText =
      "Su archivo de mapa está guardado en una forma que el juego no lee. Por favor, informa de esta línea:";

  // The labels before each "=" (Att, Ats, Pow and so on) are left untranslated, in the same order
  // as in the other tables. The skill texts further down use Pow and Att as well, so renaming a
  // label here would leave them pointing at a name the player cannot find.
  t.info =
      "Att = Daño básico del ataque con el arma de tu héroe\n"
      "Ats = Velocidad de ataque: la espera entre ataques y habilidades. Menos valor, más ataques\n"
      "Pow = Daño de la habilidad de tu héroe\n"
      "HP = Puntos de vida. El daño los reduce y tu héroe muere al llegar a 0\n"
      "MP = Puntos de maná que gastan las habilidades. Con 0 no puedes usar ninguna\n"
      "Speed = Velocidad de tu héroe y de sus habilidades. Las mejoras la aumentan\n"
      "Skill = Habilidad especial de tu héroe. Cuanto más nivel, mejor es\n";
  // The first role follows three line breaks: "CRÉDITOS", two empty lines, then "Dirección del
  // proyecto:". After that each role is two lines below the one before.
  t.creditosRolesText = creditsColumn("CRÉDITOS", {"Dirección del proyecto:", "Programación:",
                                                   "Gráficos:", "Lógica de niveles:",
                                                   "Música:", "Probadores:"});
  // Six rows again, one for each role: the third, with its two workshops, sits beside "Gráficos:"
  // and the last beside "Probadores:". The heading argument always takes up the first line, so it
  // has to be passed even when it shows nothing.
  t.creditosPersonasText =
      creditsColumn("", {"El equipo de Ostrevia", "Equipo de motor y juego",
                         "Taller de píxeles  |  Taller de losetas", "Taller de mapas",
                         "Taller de sonido", "Probadores  |  Amigos del proyecto"});

  // The wording tells which values feed the damage: tier 1 names Pow alone, tiers 2 and 3 name Pow
  // + Att.
  t.CronSkill = {"Habilidad: Bola de Fuego - daño según Pow",
                 "Habilidad: Super Bola de Fuego - daño según Pow + Att",
                 "Habilidad: Super Bola de Fuego (x2) - daño según Pow + Att"};
  t.SolSkill = {"Habilidad: Bola de Hielo - daño según Pow",
                "Habilidad: Bola de Hielo (x2) - daño según Pow",
                "Habilidad: Bola de Hielo (x3) - daño según Pow"};
  // The count in brackets matches the directions named after it: x2 for two sides, x4 for four.
  // Tier 1 has no count.
  t.ShadowManSkill = {
      "Habilidad: Bola de Oscuridad - daño según Pow",
      "Habilidad: Bola de Oscuridad (x2) - daño según Pow. Se lanza hacia dos lados",
      "Habilidad: Bola de Oscuridad (x4) - daño según Pow. Se lanza hacia cuatro lados"};
  // The line break and the five tabs are the same as in English, so the passive bonus starts at
  // the same indent in both languages.
  t.GrenSkill = {"Habilidad: Shurikens - daño según Pow",
                 "Habilidad: Flecha Verde - daño según Pow. \n\t\t\t\t\tPasiva: +15 Pow, +0.5 velocidad de flecha",
                 "Habilidad: Flecha Verde - daño según Pow. \n\t\t\t\t\tPasiva: +30 Pow, +1 velocidad de flecha"};
  t.ForgottenKnightSkill = {"Habilidad: Latigazo - daño según Pow",
                            "Habilidad: Latigazo (x3) - daño según Pow",
                            "Habilidad: Latigazo (x5) - daño según Pow"};
  t.ViraSkill = {"Habilidad: Bola de Confusión - daño según Pow",
                 "Habilidad: Bola de Confusión (x2) - daño según Pow\n\t\t\t\t\tDos bolas seguidas",
                 "Habilidad: Bola de Confusión (x3) - daño según Pow\n\t\t\t\t\tTres bolas seguidas"};
  // Position stands for the hero: item 3 is "Clase Asesino" and item 6 "Clase Demonio". Sorting
  // the names would give heroes the wrong class.
  t.clase = {"Clase Guerrero", "Clase Mago",          "Clase Asesino",
             "Clase Cazador",  "Clase Pesado Oscuro", "Clase Demonio"};
  // The first two tips name screens of the game, "Mis Héroes" and "Opciones". They are separate
  // literals, so if a screen title changes its tip must be edited by hand.
  t.consejoGameOver = {
      "¡Mejora a tu Héroe en Mis Héroes para subir sus estadísticas y superar el nivel!",
      "Si no te gusta el reloj, ¡puedes quitarlo en Opciones!",
      "¡Consigue la mejor puntuación online en cada fase y gana a tus amigos!"};
  // The last two literals have no comma between them and form item 5 alone. A comma there would
  // make a sixth item and cut the explanation of "Normal" short.
  t.optionsText = {"Modo de juego", "Sin reloj", "Normal",
                   "Sin control de tiempo. ¡Disfruta del juego sin prisa!",
                   "Con control de tiempo. ¡Consigue la mejor puntuación online en cada fase y "
                   "gana a tus amigos!"};
  // Keeps the numbering of the English list: item 10 is "¡Victoria!", item 14 "Castillo Olvidado"
  // and item 24 "Jefe". Item 22 ends in a space, so a value can follow it directly.
  t.victoryText = {"Reto",              "Héroe:",             "Enemigos:",         "Recompensas:",
                   "Soldados de Daz",   "Ataque Zombi",       "La Granja",         "Cerdos:",
                   "¡Nuevo récord!",    "¡Victoria!",         "Continuaciones:",   "Tiempo:",
                   "Puntos:",           "Castillo Olvidado",  "El Caballero Olvidado", "Valle del Cazador",
                   "ShadowMan",         "Ciudad Fantasma",    "La Plaga",          "El Templo del Fuego",
                   "Tutorial",          "Niveles: ",          "Rez: Uro Derarud",  "Jefe",
                   "tutorial"};
  // The same twenty positions as in English, whatever the length of each text: item 9 is still the
  // threat about the castle and item 20 the praise for the finished stage. Item 16 passes seven
  // entries to lines(), which writes six line breaks; the fifth entry is empty and sets the note
  // about the clock apart.
  t.introText = {
      lines({"El Cristal Primordial es el objeto más poderoso del reino de Ostrevia.",
             "Quien lo toma recibe un poder único.", "Toca la pantalla para continuar"}),
      "Daz, un villano cruel, se apoderó del cristal.\n",
      "Fue el comienzo de su reino en Ostrevia.\n",
      "En su furia acabó con todos los que se cruzaron en su camino.",
      lines({"El poder del cristal le permitió conquistar",
             "las grandes ciudades y castillos de Ostrevia."}),
      lines({"Ahora Daz gobierna el reino con sus vasallos,", "uno en cada castillo."}),
      "Tiene el poder de acabar con la raza humana.",
      lines({"Solo un héroe con grandes habilidades especiales puede vencerlo.",
             "Tú eres ese héroe. ¡Bienvenido a Ostrevia!"}),
      lines({"¿Quién se atreve a invadir mi castillo?", "¡Nunca saldrás vivo de aquí!"}),
      lines({"¡Socorro! ¡Que alguien me saque de aquí!", "Cuidado... ¡ShadowMan está aquí!"}),
      lines({"Soy Vira, la plaga de Ostrevia.", "¡Pronto serás otro de mis zombis!"}),
      "Colón descubrió América en 1492",
      "En 1945 termina la Segunda Guerra Mundial",
      "La caída de Roma se fecha en el año 476",
      "La Primera Cruzada fue en 1095",
      lines({"Llega al cristal azul antes de que el reloj marque 00:00.",
             "Si la cuenta atrás termina, pierdes la partida.",
             "Mueve a tu héroe con el joystick",
             "(las flechas de abajo a la izquierda).", "",
             "Nota: puedes quitar el reloj",
             "en el menú Opciones."}),
      lines({"El cristal verde te da 60 segundos más.", "",
             "Toca la pantalla para continuar"}),
      lines({"El botón de Acción actúa sobre los objetos.", "Púlsalo cerca del interruptor",
             "para abrir la puerta."}),
      "Usa el botón de ataque para matar al monstruo.",
      lines({"¡Muy bien! Has superado la fase", "y encontrado el cristal azul.",
             "Coge el cristal para ver tu recompensa."}),
  };
  return t;
}

}  // namespace ostrevia::lang
