#pragma once

// Who is asked first about a touch: the lower number. This alone stacks dialogs over panels over the map. A control
// that must just beat one of these layers says so: `TouchPriority::Panel - 1`.
namespace TouchPriority {
enum : int {
  Warning = -1511,
  LevelGate = -1000,
  Tip = -611,
  Tutorial = -600,
  DiamondOffer = -534,
  MissingResource = -531,
  Mail = -530,
  Widgets = -524,
  Wait = -515,
  Prize = -512,
  Confirm = -511,
  Result = -510,
  Page = -508,
  TroopChoice = -506,
  Popup = -505,
  DeployBar = -504,
  ServerTip = -504,
  Shell = -503,
  Hud = -502,
  Search = -501,
  Panel = -500,
  TutorialTrigger = -499,
  Map = -127,
};
}  // namespace TouchPriority
