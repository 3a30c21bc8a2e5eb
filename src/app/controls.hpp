#pragma once

#include <string>

#include "app/app.hpp"

// What a script may ask of the services directly, where a player has no control to tap.
namespace orlimar::controls {

// False during the splash.
bool ServicesAreRunning(App& app);
// Throws unless it is the name of a swappable scene.
void OpenScene(App& app, const std::string& name);
std::string ShownScene(App& app);
bool IsChangingScene(App& app);
// Starts without the splash, with the services running and nothing else on screen.
void StartEmpty(App& app);

int Coins(App& app);
int Xp(App& app);
// On the device only: the driver itself tells a server that runs inside.
void SetCoins(App& app, int coins);
void SetXp(App& app, int xp);

void SetOnline(App& app, bool online);

}  // namespace orlimar::controls
