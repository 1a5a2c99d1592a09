// ostrevia: the game. See README for the flags (headless runs for tests).
#include "app/game_app.h"

int main(int argc, char** argv) { return ostrevia::GameApp::main(argc, argv); }
