// French text table.
#include "languages/text_builder.h"

namespace ostrevia::lang {

// Works as makeEnglish() does, for the code "fr". Apostrophes need no escape inside double quotes,
// so "d'attaque" is written as it reads. Whoever adds a key to Texts has to fill it here as well:
// a missing one shows up only as an empty text when French is chosen.
Texts makeFrench() {
  Texts t;
  t.loadingText = "Chargement";
  // Split after "sauvegarder " with the space inside the first literal, so that the joined text
  // reads "sauvegarder ta progression".
  t.failConnection =
      "Erreur de connexion à Internet : le jeu risque de ne pas pouvoir charger ou sauvegarder "
      "ta progression. Vérifie ta connexion.";
  t.menuTittle = "World of Ostrevia";
  t.adventureMenuText = "Aventure";
  t.deathMatchMenuText = "Defis";
  t.myHeroesMenuText = "Mes Heros";
  t.myHeroesTittle = "Mes Héros";
  // The closing space separates the sentence from the price that completes it.
  t.compraPJ = "Ce Héros coûte ";
  t.deathMatchTittle = "Défis";
  t.dazSoldiersText = "Soldats de Daz";
  t.zombieAttackText = "Attaque Zombie";
  t.theFarmText = "La Ferme";
  t.infoDM1 = "Bats le groupe de soldats et prends le cristal du temps";
  t.infoDM2 = "Résisteras-tu à une ATTAQUE ZOMBIE ?!";
  // States the same rule as the other languages, 1 pig for 5 gold; only the wording may differ.
  t.infoDM3 = "Les cochons tentent de s'échapper ! Rattrape-les ! 1 cochon capturé = 5 or";
  t.playDMText = "Jouer !";
  t.volumenText = "Le volume";
  t.googleONText = "Utilisateur connecte a Google Play Games";
  t.googleOFFText = "Utilisateur non connecte a Google Play Games";
  t.sinGuardarText = "Sauvegarde impossible : le jeu réessaiera plus tard.";
  // Equal to backWorldMapText in this language, yet each key has its own assignment, so one can be
  // reworded without touching the other.
  t.mainMenuGameOver = "Menu";
  t.playWorldMapText = "Jouer";
  t.backWorldMapText = "Menu";
  t.worldMapText = "Carte";
  t.HeroText = "Héros :    ";
  t.level = "niveau";
  t.continueText = "Recommencer ?";
  t.continueSiText = "OUI";
  t.continueNoText = "NON";
  t.mainMenuHUDText = "Rejouer";
  // Here the word for level comes last, with no colon after it, so a value of 5 gives "Boss :
  // niveau 5". The closing space is needed for that.
  t.levelBoss = "Boss : niveau ";
  t.mapaRotoText = "Impossible de charger cette salle";
  t.mapaMundoRotoText = "Impossible de charger la carte du monde";
  t.mapaRotoAyudaText = "Son fichier de carte est abîmé ou absent. Merci de signaler cette ligne :";
  // Differs from the text above in its cause: here the file exists and is valid, but in a form the
  // game does not take. Both end in a colon because the loader's line comes next.
  t.mapaNoAdmitidoAyudaText =
      "Son fichier de carte est enregistré sous une forme que le jeu ne lit pas. Merci de signaler cette ligne :";

  // Eight literals but seven lines: the Ats entry is spread over two of them, and only the second
  // ends in "\n". Adding a break to the first would give the text an eighth line.
  t.info =
      "Att = Dégâts de base de l'attaque avec l'arme de ton héros\n"
      "Ats = Vitesse d'attaque : le délai entre attaques et compétences. Plus bas = plus "
      "d'attaques\n"
      "Pow = Dégâts de la compétence de ton héros\n"
      "HP = Points de vie. Les dégâts les font baisser et ton héros meurt à 0\n"
      "MP = Points de mana, utilisés par les compétences. À 0, plus aucune compétence\n"
      "Speed = Vitesse de ton héros et de ses compétences. Les améliorations l'augmentent\n"
      "Skill = Compétence spéciale de ton héros. Plus son niveau est haut, meilleure elle est\n";
  // Six roles, as in the other languages. The column holds 15 line breaks: 2 after the heading, 2
  // for each of the six roles and 1 at the end.
  t.creditosRolesText = creditsColumn("CRÉDITS", {"Chef de projet :", "Programmation :",
                                                  "Graphismes :", "Logique des niveaux :",
                                                  "Musique :", "Testeurs :"});
  // With six rows and a heading this column has the same 15 line breaks as the roles, so both are
  // equally tall and stay level when shown side by side. Adding a person to an existing role means
  // extending its row, not adding one.
  t.creditosPersonasText =
      creditsColumn("", {"L'équipe d'Ostrevia", "Équipe moteur et jeu",
                         "Atelier pixels  |  Atelier tuiles", "Atelier cartes", "Atelier son",
                         "Testeurs du jeu  |  Amis du projet"});

  // Three texts for three tiers; asking item() for tier 0 or 4 gives an empty string, not the
  // nearest tier.
  t.CronSkill = {"Compétence : Boule de feu - dégâts selon Pow",
                 "Compétence : Super Boule de feu - dégâts selon Pow + Att",
                 "Compétence : Super Boule de feu (x2) - dégâts selon Pow + Att"};
  t.SolSkill = {"Compétence : Iceberg - dégâts selon Pow",
                "Compétence : Iceberg (x2) - dégâts selon Pow",
                "Compétence : Iceberg (x3) - dégâts selon Pow"};
  // Tier 3 doubles the directions of tier 2, from two sides to four, and the text after the count
  // says so.
  t.ShadowManSkill = {
      "Compétence : Balle Noire - dégâts selon Pow",
      "Compétence : Balle Noire (x2) - dégâts selon Pow. Lancée des deux côtés",
      "Compétence : Balle Noire (x4) - dégâts selon Pow. Lancée des quatre côtés"};
  // The bonus is written with a decimal comma, "+0,5", where the other two tables have "+0.5". It
  // is display text, so the difference has no effect on the arrow's speed.
  t.GrenSkill = {"Compétence : Shurikens - dégâts selon Pow",
                 "Compétence : Flèche verte - dégâts selon Pow. \n\t\t\t\t\tPassif : +15 Pow, +0,5 vitesse de flèche",
                 "Compétence : Flèche verte - dégâts selon Pow. \n\t\t\t\t\tPassif : +30 Pow, +1 vitesse de flèche"};
  t.ForgottenKnightSkill = {"Compétence : Sabrer - dégâts selon Pow",
                            "Compétence : Sabrer (x3) - dégâts selon Pow",
                            "Compétence : Sabrer (x5) - dégâts selon Pow"};
  // Only tiers 2 and 3 have a second line; it starts after "\n" and five tabs and says how many
  // balls follow one another.
  t.ViraSkill = {"Compétence : Confusion Ball - dégâts selon Pow",
                 "Compétence : Confusion Ball (x2) - dégâts selon Pow\n\t\t\t\t\tDeux boules à la suite",
                 "Compétence : Confusion Ball (x3) - dégâts selon Pow\n\t\t\t\t\tTrois boules à la suite"};
  // Same hero order as the other tables, padded into two rows of three for reading only: item 4,
  // "Classe Chasseur", opens the second row.
  t.clase = {"Classe Guerrier", "Classe Mage",           "Classe Assassin",
             "Classe Chasseur", "Classe Colosse Sombre", "Classe Démon"};
  // Three tips, numbered from 1. The second tells the player to remove the clock in the options,
  // the choice that optionsText calls "Sans chrono".
  t.consejoGameOver = {
      "Améliore ton Héros dans Mes Héros pour monter ses stats et finir le niveau !",
      "Si tu n'aimes pas le chrono, tu peux l'enlever dans les Options !",
      "Obtiens le meilleur score en ligne à chaque étape et bats tes amis !"};
  // Item 1 is the heading, 2 and 3 the choices, 4 and 5 their explanations. The last explanation
  // is built from two literals without a comma, which keeps the list at five items.
  t.optionsText = {"Mode de jeu", "Sans chrono", "Normal",
                   "Sans contrôle du temps. Profite du jeu sans te presser !",
                   "Temps contrôlé. Obtiens le meilleur score en ligne à chaque étape et bats "
                   "tes amis !"};
  // The columns line up with the English and Spanish lists, which makes it easy to compare them:
  // the fourth row holds items 13 to 16, from "Score :" to "Vallée du Chasseur". The spaces used
  // for alignment lie outside the quotes and are not part of the texts.
  t.victoryText = {"Défi",              "Héros :",            "Ennemis :",         "Récompenses :",
                   "Soldats de Daz",    "Attaque Zombie",     "La Ferme",          "Cochons :",
                   "Nouveau record !",  "Victoire !",         "Reprises :",        "Temps :",
                   "Score :",           "Château Oublié",     "Chevalier Oublié",  "Vallée du Chasseur",
                   "ShadowMan",         "Ville Fantôme",      "La Peste",          "Le Temple du Feu",
                   "Tutoriel",          "Niveaux : ",         "Rez: Uro Derarud",  "Boss",
                   "tutoriel"};
  // Each element is one item, whether a plain literal or a lines() call, so the commas between the
  // strings inside lines() do not count. Item 8 is a single text of two lines, and item 18 one of
  // three. The dated lines keep their order, 1492, 1945, 476, 1095, at items 12 to 15.
  t.introText = {
      lines({"Le Cristal Primordial est l'objet le plus puissant du royaume d'Ostrevia.",
             "Celui qui le prend reçoit un pouvoir unique.", "Touche l'écran pour continuer"}),
      "Daz, un méchant cruel, s'est emparé du cristal.\n",
      "Ce fut le début de son royaume en Ostrevia.\n",
      "Dans sa colère, il a anéanti tous ceux qui se dressaient sur son chemin.",
      lines({"Le pouvoir du cristal lui a permis de conquérir",
             "les grandes villes et les châteaux d'Ostrevia."}),
      lines({"Daz règne maintenant sur le royaume par ses vassaux,", "un dans chaque château."}),
      "Il a le pouvoir d'anéantir la race humaine.",
      lines({"Seul un héros aux grands pouvoirs spéciaux peut le vaincre.",
             "Tu es ce héros. Bienvenue en Ostrevia !"}),
      lines({"Qui ose envahir mon château ?", "Tu ne sortiras jamais vivant d'ici !"}),
      lines({"Au secours ! Sortez-moi de là !", "Attention... ShadowMan est ici !"}),
      lines({"Je suis Vira, la peste d'Ostrevia.", "Bientôt, tu seras un zombie de plus !"}),
      "Colomb a découvert l'Amérique en 1492",
      "1945 marque la fin de la Seconde Guerre mondiale",
      "La chute de Rome est datée de 476",
      "La première croisade a eu lieu en 1095",
      lines({"Atteins le cristal bleu avant que le chrono n'arrive à 00:00.",
             "Si le compte à rebours se termine, la partie est perdue.",
             "Déplace ton héros avec le joystick",
             "(les flèches en bas à gauche).", "",
             "Note : tu peux enlever le chrono",
             "dans le menu Options."}),
      lines({"Le cristal vert te donne 60 secondes de plus.", "",
             "Touche l'écran pour continuer"}),
      lines({"Le bouton Action agit sur les objets.", "Appuie dessus près de l'interrupteur",
             "pour ouvrir la porte."}),
      "Utilise le bouton d'attaque pour tuer le monstre.",
      lines({"Bravo ! Tu as terminé l'étape", "et trouvé le cristal bleu.",
             "Prends le cristal pour voir ta récompense."}),
  };
  // The local table is built in place or moved out, so its strings and lists are not copied on the
  // way to the static in textsFr().
  return t;
}

}  // namespace ostrevia::lang
