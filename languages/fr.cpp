// French text table (plain letters: the game font has no accented glyphs).
#include "languages/text_builder.h"

namespace ostrevia::lang {

Texts makeFrench() {
  Texts t;
  t.loadingText = "Chargement";
  t.failConnection =
      "Erreur de connexion a Internet, le jeu risque de ne pas charger ni sauvegarder ta "
      "progression. Verifie ta connexion.";
  t.menuTittle = "World of Ostrevia";
  t.adventureMenuText = "Aventure";
  t.deathMatchMenuText = "Defis";
  t.myHeroesMenuText = "Mes Heros";
  t.myHeroesTittle = "Mes Heros";
  t.compraPJ = "Ce Heros coute ";
  t.deathMatchTittle = "Defis";
  t.dazSoldiersText = "Soldats de Daz";
  t.zombieAttackText = "Attaque Zombie";
  t.theFarmText = "La Ferme";
  t.infoDM1 = "Bats le groupe de soldats et prends le cristal du temps";
  t.infoDM2 = "Resisteras-tu a une ATTAQUE ZOMBIE ?!";
  t.infoDM3 = "Les cochons tentent de s'echapper! Rattrape-les! 1 cochon capture = 5 or";
  t.playDMText = "Jouer !";
  t.volumenText = "Le volume";
  t.googleONText = "Utilisateur connecte a Google Play Games";
  t.googleOFFText = "Utilisateur NON connecte a Google Play Games";
  t.mainMenuGameOver = "Menu Principal";
  t.playWorldMapText = "Jouer";
  t.backWorldMapText = "Menu";
  t.worldMapText = "Carte";
  t.HeroText = "Heros:    ";
  t.level = "niveau";
  t.continueText = "Recommencer ?";
  t.continueSiText = "OUI";
  t.continueNoText = "NON";
  t.mainMenuHUDText = "Recommencer";
  t.levelBoss = "Niveau Boss : ";

  t.info =
      "Att = Degats de base de l'attaque avec l'arme de ton heros\n"
      "Ats = Vitesse d'attaque : le delai entre attaques et competences. Plus c'est bas, plus "
      "d'attaques\n"
      "Pow = Degats de la competence de ton heros\n"
      "HP = Points de vie. Les degats les baissent et ton heros meurt a 0\n"
      "MP = Points de mana, utilises par les competences. A 0 aucune competence\n"
      "Speed = Vitesse de ton heros et de ses competences. Les ameliorations l'augmentent\n"
      "Skill = Competence speciale de ton heros. Plus le niveau est haut, meilleure elle est\n";
  t.creditosRolesText = creditsColumn("CREDITS", {"Chef de projet :", "Programmation :",
                                                  "Graphismes :", "Logique des niveaux :",
                                                  "Musique :", "Testeurs:"});
  t.creditosPersonasText =
      creditsColumn("", {"L'equipe d'Ostrevia", "Equipe moteur et jeu",
                         "Atelier pixels  |  Atelier tuiles", "Atelier cartes", "Atelier son",
                         "Testeurs du jeu  |  Amis du projet"});

  t.CronSkill = {"Competence: Boule de Feu - degats selon Pow",
                 "Competence: Super Boule de Feu - degats selon Pow + Att",
                 "Competence: Super Boule de Feu (x2) - degats selon Pow + Att"};
  t.SolSkill = {"Competence: Boule de Glace - degats selon Pow",
                "Competence: Boule de Glace (x2) - degats selon Pow",
                "Competence: Boule de Glace (x3) - degats selon Pow"};
  t.ShadowManSkill = {"Competence: Boule des Tenebres - degats selon Pow",
                      "Competence: Boule des Tenebres (x2) - degats selon Pow. Lancee des deux cotes",
                      "Competence: Boule des Tenebres (x4) - degats selon Pow. Lancee des quatre cotes"};
  t.GrenSkill = {"Competence: Shurikens - degats selon Pow",
                 "Competence: Fleche Verte - degats selon Pow. \n\t\t\t\t\tPassif: +15 Pow, +0.5 vitesse de fleche",
                 "Competence: Fleche Verte - degats selon Pow. \n\t\t\t\t\tPassif: +30 Pow, +1 vitesse de fleche"};
  t.ForgottenKnightSkill = {"Competence: Entaille - degats selon Pow",
                            "Competence: Entaille (x3) - degats selon Pow",
                            "Competence: Entaille (x5) - degats selon Pow"};
  t.ViraSkill = {"Competence: Boule de Confusion - degats selon Pow",
                 "Competence: Boule de Confusion (x2) - degats selon Pow\n\t\t\t\t\tDeux boules a la suite",
                 "Competence: Boule de Confusion (x3) - degats selon Pow\n\t\t\t\t\tTrois boules a la suite"};
  t.clase = {"Classe Guerrier", "Classe Mage",          "Classe Assassin",
             "Classe Chasseur", "Classe Sombre Lourde", "Classe Demon"};
  t.consejoGameOver = {
      "Ameliore ton Heros dans le menu Mes Heros pour monter ses statistiques et finir le niveau !",
      "Si tu n'aimes pas le chrono, tu peux l'enlever dans les Options !",
      "Obtiens le meilleur score en ligne dans chaque etape et bats tous tes amis !"};
  t.optionsText = {"Mode de jeu", "Sans Chrono", "Normal",
                   "Sans controle du temps. Profite du jeu sans te presser !",
                   "Temps controle. Obtiens le meilleur score en ligne dans chaque etape et bats "
                   "tes amis !"};
  t.victoryText = {"Defi",              "Heros :",            "Ennemis :",         "Recompenses :",
                   "Soldats de Daz",    "Attaque Zombie",     "La Ferme",          "Cochons :",
                   "Nouveau Record !",  "Victoire!",          "Continues :",       "Temps :",
                   "Score :",           "Chateau Oublie",     "Chevalier Oublie",  "Vallee du Chasseur",
                   "ShadowMan",         "Ville Fantome",      "La Peste",          "Le Temple du Feu",
                   "Tutoriel",          "Niveaux: ",          "Rez: Uro Derarud",  "Boss",
                   "tutoriel"};
  t.introText = {
      lines({"Le Cristal Primordial est l'objet le plus puissant du royaume d'Ostrevia.",
             "Celui qui le prend recoit un pouvoir unique.", "Touche l'ecran pour continuer"}),
      "Daz, un mechant cruel, s'est empare du cristal.\n",
      "Ce fut le debut de son royaume en Ostrevia.\n",
      "Dans sa colere, il a aneanti tous ceux qui se dressaient sur son chemin.",
      lines({"Le pouvoir du cristal lui a permis de conquerir",
             "les grandes villes et les chateaux d'Ostrevia."}),
      lines({"Daz regne maintenant sur le royaume par ses vassaux,", "un dans chaque chateau."}),
      "Il a le pouvoir d'aneantir la race humaine.",
      lines({"Seul un heros aux grands pouvoirs speciaux peut le vaincre.",
             "Tu es ce heros. Bienvenue en Ostrevia !"}),
      lines({"Qui ose envahir mon chateau ?", "Tu ne sortiras jamais vivant d'ici !"}),
      lines({"Au secours ! Sortez-moi de la !", "Attention... ShadowMan est ici !"}),
      lines({"Je suis Vira, la peste d'Ostrevia.", "Bientot tu seras un zombie de plus !"}),
      "Colomb a decouvert l'Amerique en 1492",
      "1945 marque la fin de la Seconde Guerre mondiale",
      "On date la chute de Rome de 476",
      "La Premiere Croisade eut lieu en 1095",
      lines({"Atteins le cristal bleu avant que le chrono n'arrive a 00:00.",
             "Si le compte a rebours se termine, la partie est perdue.",
             "Deplace ton heros avec le joystick",
             "(les fleches en bas a gauche).", "",
             "Note : tu peux enlever le chrono",
             "dans le menu Options."}),
      lines({"Le cristal vert te donne 60 secondes de plus.", "",
             "Touche l'ecran pour continuer"}),
      lines({"Le bouton Action agit sur les objets.", "Appuie pres de l'interrupteur",
             "pour ouvrir la porte."}),
      "Utilise le bouton d'attaque pour tuer le monstre.",
      lines({"Bravo ! Tu as termine l'etape", "et trouve le cristal bleu.",
             "Prends le cristal pour voir ta recompense."}),
  };
  return t;
}

}  // namespace ostrevia::lang
