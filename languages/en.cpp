// English text table.
#include "languages/text_builder.h"

namespace ostrevia::lang {

// Fills one table field by field and returns it by value; textsEn() keeps the result for the whole
// run. A field with no assignment here stays an empty string or list and gives no compile error,
// so a new key needs its line in makeSpanish() and makeFrench() too. List items are found by
// position alone, so their order and number must agree across the three languages.
Texts makeEnglish() {
  Texts t;
  t.loadingText = "Loading";
  // The two literals join into one string with nothing between them, so the space after "Please"
  // is what keeps it apart from "check".
  t.failConnection =
      "Error connecting to Internet, the game data maybe not load/save your progress. Please "
      "check your connection.";
  t.menuTittle = "World of Ostrevia";
  t.adventureMenuText = "Adventure";
  t.deathMatchMenuText = "Challenges";
  t.myHeroesMenuText = "My Heroes";
  t.myHeroesTittle = "My Heroes";
  // The closing space is part of the text: whatever is put after it, such as a price, would
  // otherwise touch the last word.
  t.compraPJ = "This Hero costs ";
  t.deathMatchTittle = "Challenges";
  t.dazSoldiersText = "Daz Soldiers";
  t.zombieAttackText = "Zombie Attack";
  t.theFarmText = "The Farm";
  // The three descriptions follow the order of the challenge names above: soldiers, zombies, farm.
  // The 5 gold per pig is plain wording that nothing here computes, so a change of that reward
  // means editing this text in each language.
  t.infoDM1 = "Beat group of soldiers and take the time crystal";
  t.infoDM2 = "Can you resist a ZOMBIE ATTACK ?!";
  t.infoDM3 = "The pigs try to escape! Get them back! 1 pig captured = 5 gold";
  t.playDMText = "Play !";
  t.volumenText = "Volume";
  t.googleONText = "User connected to Google Play Games";
  t.googleOFFText = "User NO connected to Google Play Games";
  t.sinGuardarText = "The game cannot save. It tries again at the next save.";
  t.mainMenuGameOver = "Main Menu";
  t.playWorldMapText = "Play";
  t.backWorldMapText = "Menu";
  t.worldMapText = "WorldMap";
  t.HeroText = "Hero:    ";
  t.level = "level";
  t.continueText = "Restart ?";
  t.continueSiText = "YES";
  t.continueNoText = "NO";
  t.mainMenuHUDText = "Restart";
  t.levelBoss = "Level Boss : ";
  t.mapaRotoText = "This room cannot be loaded";
  t.mapaMundoRotoText = "The world map cannot be loaded";
  // Ends in a colon because the loader's own line is shown below it. The next text does the same
  // for a valid map saved in an unsupported form.
  t.mapaRotoAyudaText = "Its map file is damaged or missing. Please report this line:";
  t.mapaNoAdmitidoAyudaText = "Its map file is saved in a form the game does not read. Please report this line:";

  // One string made of seven literals, each closed by its own "\n", the last included. Dropping a
  // "\n" would run two entries together on one line.
  t.info =
      "Att = Basic damage of your hero's weapon attack\n"
      "Ats = Attack speed: the cool-down between attacks and skills. Lower value, more attacks\n"
      "Pow = Damage of your hero's skill\n"
      "HP = Health points. Damage lowers them and your hero dies at 0\n"
      "MP = Mana points, used by the skills. No skill can be used at 0\n"
      "Speed = Speed of your hero and of his skills. Upgrades raise it\n"
      "Skill = Your hero's special skill. The higher the level, the better it gets\n";
  t.creditosRolesText = creditsColumn("CREDITS", {"Project Manager :", "Programmer :",
                                                  "Graphics design :", "Logic levels :",
                                                  "Music :", "Testers:"});
  // Needs the same six rows in the same order as the roles, since the two columns match only by
  // line number. Two groups that share a role are therefore kept in one row with "|"; a line break
  // inside a row would push all later names below their roles.
  t.creditosPersonasText =
      creditsColumn("", {"The Ostrevia team", "Engine and game crew",
                         "Pixel workshop  |  Tile workshop", "Map workshop", "Sound workshop",
                         "Play testers  |  Friends of the project"});

  // Item n describes tier n, so item(t.CronSkill, 2) reads index 1, the SuperFireBall text.
  t.CronSkill = {"Ability: FireBall - Pow based damage",
                 "Ability: SuperFireBall - Pow + Att based damage",
                 "Ability: SuperFireBall (x2) - Pow + Att based damage"};
  t.SolSkill = {"Ability: IceBall - Pow based damage", "Ability: IceBall (x2) - Pow based damage",
                "Ability: IceBall (x3) - Pow based damage"};
  t.ShadowManSkill = {"Ability: DarknessBall - Pow based damage",
                      "Ability: DarknessBall (x2)- Pow based damage. Thrown by two sides",
                      "Ability: DarknessBall (x4) - Pow based damage. Thrown by four sides"};
  // From tier 2 on, the passive bonus goes on a second line, pushed right by five tabs that stay
  // in the string. The bonus figures are wording only and do not set the hero's values.
  t.GrenSkill = {"Ability: Shurikens - Pow based damage",
                 "Ability: Green Arrow - Pow based damage. \n\t\t\t\t\tPassive: +15 Pow, +0.5 Arrow Speed",
                 "Ability: Green Arrow - Pow based damage. \n\t\t\t\t\tPassive: +30 Pow, +1 Arrow Speed"};
  t.ForgottenKnightSkill = {"Ability: Slash - Pow based damage",
                            "Ability: Slash (x3) - Pow based damage",
                            "Ability: Slash (x5) - Pow based damage"};
  t.ViraSkill = {"Ability: ConfusionBall - Pow based damage",
                 "Ability: ConfusionBall (x2) - Pow based damage\n\t\t\t\t\tTwo balls in a row",
                 "Ability: ConfusionBall (x3) - Pow based damage\n\t\t\t\t\tThree balls in a row"};
  t.clase = {"Warrior Class", "Mage Class",       "Assasin Class",
             "Hunter Class",  "Dark Heavy Class", "Demon Class"};
  t.consejoGameOver = {
      "Upgrade your Hero in My Heroes menu to improve the stats and beat the level !",
      "If you don't like the Timer, you can remove it from Options !",
      "Get the best online score in every stage and beat all your friends !"};
  // Items 2 and 3 are the two choices, and items 4 and 5 explain them in the same order: "No
  // Timer" goes with item 4, "Normal" with item 5.
  t.optionsText = {
      "Gameplay", "No Timer", "Normal", "Without time control. Enjoy the game without hurry !",
      "Time controlled. Get the best online score in every stage and beat your friends !"};
  // A mixed list of 25 labels, laid out four to a row, so row r starts at item 4r - 3: "New Record
  // !" opens row 3 and is item 9. Inserting a label in the middle would shift the number of each
  // one after it; items 21 and 25 differ only in their first letter.
  t.victoryText = {"Challenge",        "Hero :",           "Enemys :",        "Rewards :",
                   "Daz's Soldiers",   "Zombie Attack",    "The Farm",        "Pigs :",
                   "New Record !",     "Victory!",         "Continues :",     "Time :",
                   "Score :",          "Forgotten Castle", "Forgotten Knight", "Hunter's Valley",
                   "ShadowMan",        "Ghost Town",       "The Plague",      "The Fire Temple",
                   "Tutorial",         "Levels: ",         "Rez: Uro Derarud", "Boss",
                   "tutorial"};
  // Twenty items: 1 to 8 tell the story, 9 to 11 are spoken by characters, 12 to 15 are dated
  // history lines and 16 to 20 teach the controls. An empty entry in lines() makes a blank line,
  // so item 17 becomes "...seconds.", two line breaks, then "Touch the screen to continue". Items
  // 2 and 3 carry their own final "\n", which lines() would not add.
  t.introText = {
      lines({"The Prime Crystal is the most powerful object in the kingdom of Ostrevia.",
             "Whoever takes it receives a unique power.", "Touch the screen to continue"}),
      "Daz, a cruel villain, took the crystal for himself.\n",
      "It was the beginning of his kingdom in Ostrevia.\n",
      "In his anger he wiped out all who stood in his way.",
      lines({"The power of the crystal let him conquer",
             "the great cities and castles of Ostrevia."}),
      lines({"Now Daz rules the kingdom through his vassals,", "one in every castle."}),
      "He has the power to wipe out the human race.",
      lines({"Only a hero with great special abilities can defeat him.",
             "You are that hero. Welcome to Ostrevia!"}),
      lines({"Who dares to invade my castle?", "You will never leave this place alive!"}),
      lines({"Help! Somebody get me out of here!", "Careful... ShadowMan is here!"}),
      lines({"I am Vira, the plague of Ostrevia.", "Soon you will be one more of my zombies!"}),
      "Columbus discovered America in 1492",
      "1945 ends the Second World War",
      "The date of Rome's fall is given as 476",
      "The First Crusade was in 1095",
      lines({"Reach the blue crystal before the clock reaches 00:00.",
             "If the countdown ends, the game is over.",
             "Move your hero with the joystick",
             "(the arrow pad at the bottom left).", "",
             "Note: you can remove the clock",
             "in the Options menu."}),
      lines({"The green crystal gives you 60 more seconds.", "",
             "Touch the screen to continue"}),
      lines({"The Action button acts on objects.", "Press it near the switch",
             "to open the door."}),
      "Use the attack button to kill the monster.",
      lines({"Well done! You have beaten the stage", "and found the blue crystal.",
             "Take the crystal to see your reward."}),
  };
  return t;
}

}  // namespace ostrevia::lang
