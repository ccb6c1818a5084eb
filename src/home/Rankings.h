#pragma once

class ReplyRoutes;
class StartScene;

// The rankings by power and those of activities, a tab of the record dialog.
namespace Rankings {

// Opens the dialog with the rankings alone.
void toRankCallBack(StartScene* scene);
// Asks for the row of rankings, if the dialog is open.
void displayTopRankCallBackWait(StartScene* scene);

void addRoutes(ReplyRoutes& routes);

}  // namespace Rankings
