#pragma once

struct TQMessage;

// Asking the alliance for troops, and sending troops to the allies who ask. All of it opens on the running scene.
namespace ReinforceEventHandler {

void processReinforceRequest();
// Tells the player; a refusal also gives back what the request has cost.
void onRequestAnswered(const TQMessage& reply);

// Fetches the open requests, and shows them when they come.
void refreshReinforceList();
// New requests have come: shows them if the list is open or awaited.
void onRequestsChanged();

}  // namespace ReinforceEventHandler
