#pragma once

class MyPriorityMenu;
class StartScene;

// A button for each feature of the home scene, in the order in which they are laid out.
MyPriorityMenu* createNavigationMenu(StartScene* scene);
