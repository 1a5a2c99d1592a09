// Spanish text table (plain letters: the game font has no accented glyphs).
#include "languages/text_builder.h"

namespace ostrevia::lang {

Texts makeSpanish() {
  Texts t;
  t.loadingText = "Cargando";
  t.failConnection =
      "Error al conectar a Internet, puede que el juego no cargue ni guarde tu progreso. Por "
      "favor, revisa tu conexion.";
  t.menuTittle = "World of Ostrevia";
  t.adventureMenuText = "Aventura";
  t.deathMatchMenuText = "Retos";
  t.myHeroesMenuText = "Mis Heroes";
  t.myHeroesTittle = "Mis Heroes";
  t.compraPJ = "Este Heroe cuesta ";
  t.deathMatchTittle = "Retos";
  t.dazSoldiersText = "Soldados de Daz";
  t.zombieAttackText = "Ataque Zombie";
  t.theFarmText = "La Granja";
  t.infoDM1 = "Derrota al grupo de soldados y coge el cristal del tiempo";
  t.infoDM2 = "Resistiras un ATAQUE ZOMBIE ?!";
  t.infoDM3 = "Los cerdos intentan escapar! Atrapalos! 1 cerdo capturado = 5 de oro";
  t.playDMText = "Jugar !";
  t.volumenText = "Volumen";
  t.googleONText = "Usuario conectado a Google Play Games";
  t.googleOFFText = "Usuario NO conectado a Google Play Games";
  t.mainMenuGameOver = "Menu Principal";
  t.playWorldMapText = "Jugar";
  t.backWorldMapText = "Menu";
  t.worldMapText = "Mapa";
  t.HeroText = "Heroe:    ";
  t.level = "nivel";
  t.continueText = "Reintentar ?";
  t.continueSiText = "SI";
  t.continueNoText = "NO";
  t.mainMenuHUDText = "Reiniciar";
  t.levelBoss = "Nivel Jefe : ";

  t.info =
      "Att = Dano basico del ataque con el arma de tu heroe\n"
      "Ats = Velocidad de ataque: la espera entre ataques y habilidades. Menos valor, mas ataques\n"
      "Pow = Dano de la habilidad de tu heroe\n"
      "HP = Puntos de vida. El dano los reduce y tu heroe muere al llegar a 0\n"
      "MP = Puntos de mana que gastan las habilidades. Con 0 no puedes usar ninguna\n"
      "Speed = Velocidad de tu heroe y de sus habilidades. Las mejoras la aumentan\n"
      "Skill = Habilidad especial de tu heroe. Cuanto mas nivel, mejor es\n";
  t.creditosRolesText = creditsColumn("CREDITOS", {"Director del proyecto :", "Programacion :",
                                                   "Graficos :", "Logica de niveles :",
                                                   "Musica :", "Probadores:"});
  t.creditosPersonasText =
      creditsColumn("", {"El equipo de Ostrevia", "Equipo de motor y juego",
                         "Taller de pixeles  |  Taller de tiles", "Taller de mapas",
                         "Taller de sonido", "Jugadores de prueba  |  Amigos del proyecto"});

  t.CronSkill = {"Habilidad: Bola de Fuego - dano segun Pow",
                 "Habilidad: Super Bola de Fuego - dano segun Pow + Att",
                 "Habilidad: Super Bola de Fuego (x2) - dano segun Pow + Att"};
  t.SolSkill = {"Habilidad: Bola de Hielo - dano segun Pow",
                "Habilidad: Bola de Hielo (x2) - dano segun Pow",
                "Habilidad: Bola de Hielo (x3) - dano segun Pow"};
  t.ShadowManSkill = {"Habilidad: Bola Oscura - dano segun Pow",
                      "Habilidad: Bola Oscura (x2) - dano segun Pow. Lanzada por dos lados",
                      "Habilidad: Bola Oscura (x4) - dano segun Pow. Lanzada por cuatro lados"};
  t.GrenSkill = {"Habilidad: Shurikens - dano segun Pow",
                 "Habilidad: Flecha Verde - dano segun Pow. \n\t\t\t\t\tPasiva: +15 Pow, +0.5 velocidad de flecha",
                 "Habilidad: Flecha Verde - dano segun Pow. \n\t\t\t\t\tPasiva: +30 Pow, +1 velocidad de flecha"};
  t.ForgottenKnightSkill = {"Habilidad: Tajo - dano segun Pow",
                            "Habilidad: Tajo (x3) - dano segun Pow",
                            "Habilidad: Tajo (x5) - dano segun Pow"};
  t.ViraSkill = {"Habilidad: Bola de Confusion - dano segun Pow",
                 "Habilidad: Bola de Confusion (x2) - dano segun Pow\n\t\t\t\t\tDos bolas seguidas",
                 "Habilidad: Bola de Confusion (x3) - dano segun Pow\n\t\t\t\t\tTres bolas seguidas"};
  t.clase = {"Clase Guerrero", "Clase Mago",          "Clase Asesino",
             "Clase Cazador",  "Clase Oscura Pesada", "Clase Demonio"};
  t.consejoGameOver = {
      "Mejora a tu Heroe en el menu Mis Heroes para subir sus estadisticas y superar el nivel !",
      "Si no te gusta el reloj, puedes quitarlo en Opciones !",
      "Consigue la mejor puntuacion online en cada fase y gana a todos tus amigos !"};
  t.optionsText = {"Modo de juego", "Sin Reloj", "Normal",
                   "Sin control de tiempo. Disfruta del juego sin prisa !",
                   "Con control de tiempo. Consigue la mejor puntuacion online en cada fase y "
                   "gana a tus amigos !"};
  t.victoryText = {"Reto",              "Heroe :",            "Enemigos :",        "Recompensas :",
                   "Soldados de Daz",   "Ataque Zombie",      "La Granja",         "Cerdos :",
                   "Nuevo Record !",    "Victoria!",          "Continuaciones :",  "Tiempo :",
                   "Puntos :",          "Castillo Olvidado",  "Caballero Olvidado", "Valle del Cazador",
                   "ShadowMan",         "Pueblo Fantasma",    "La Plaga",          "El Templo de Fuego",
                   "Tutorial",          "Niveles: ",          "Rez: Uro Derarud",  "Jefe",
                   "tutorial"};
  t.introText = {
      lines({"El Cristal Primordial es el objeto mas poderoso del reino de Ostrevia.",
             "Quien lo toma recibe un poder unico.", "Toca la pantalla para continuar"}),
      "Daz, un villano cruel, se apodero del cristal.\n",
      "Fue el comienzo de su reino en Ostrevia.\n",
      "En su furia acabo con todos los que se cruzaron en su camino.",
      lines({"El poder del cristal le permitio conquistar",
             "las grandes ciudades y castillos de Ostrevia."}),
      lines({"Ahora Daz gobierna el reino con sus vasallos,", "uno en cada castillo."}),
      "Tiene el poder de acabar con la raza humana.",
      lines({"Solo un heroe con grandes habilidades especiales puede vencerle.",
             "Tu eres ese heroe. Bienvenido a Ostrevia!"}),
      lines({"Quien se atreve a invadir mi castillo?", "Nunca saldras vivo de aqui!"}),
      lines({"Socorro! Que alguien me saque de aqui!", "Cuidado... ShadowMan esta aqui!"}),
      lines({"Soy Vira, la plaga de Ostrevia.", "Pronto seras otro de mis zombies!"}),
      "Colon descubrio America en 1492",
      "1945 pone fin a la Segunda Guerra Mundial",
      "La caida de Roma se fecha en el 476",
      "La Primera Cruzada fue en 1095",
      lines({"Llega al cristal azul antes de que el reloj marque 00:00.",
             "Si la cuenta atras termina, pierdes la partida.",
             "Mueve a tu heroe con el joystick",
             "(las flechas de abajo a la izquierda).", "",
             "Nota: puedes quitar el reloj",
             "en el menu Opciones."}),
      lines({"El cristal verde te da 60 segundos mas.", "",
             "Toca la pantalla para continuar"}),
      lines({"El boton de Accion actua sobre los objetos.", "Pulsalo cerca del interruptor",
             "para abrir la puerta."}),
      "Usa el boton de ataque para matar al monstruo.",
      lines({"Muy bien! Has superado la fase", "y encontrado el cristal azul.",
             "Coge el cristal para ver tu recompensa."}),
  };
  return t;
}

}  // namespace ostrevia::lang
